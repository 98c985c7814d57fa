// Pictures of the intro and the title screen at chosen moments, written
// as PNGs to look at; the checks are in the other intro tests.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "pages/Intro.h"
#include "pages/TitleScreen.h"

namespace zx {
namespace {

class IntroLook : public test::ScenarioTest {};

TEST_F(IntroLook, Frames) {
    game.sys.GraphicsOpen(9, 2, "");
    const std::pair<TimeMs, const char*> moments[] = {
        {1000, "words"}, {9500, "words-all"}, {11200, "star1"}, {15000, "blink1"}, {20000, "blink4"},
        {29000, "zett"}, {33000, "row1"}, {50000, "row2"}, {65000, "row3"}, {120000, "row8"},
        {147700 + 650, "fall-y60"}, {147700 + 1550, "fall-y150"}, {155000, "row12"}, {170000, "row13"},
        {181000, "landed"}, {194000, "typing"}, {206000 + 100, "intro-end"}, {206000 + 15000, "title-letters"},
        {206000 + 24000, "title-bar"}, {206000 + 32000, "title-subtitle"},
    };
    TimeMs last = 0;
    for (auto [t, name] : moments) {
        device.Pause(t - last).TakeSnapshot(name);
        last = t;
    }
    test::RunUntilStop([&] {
        PlayIntro(game);
        ShowTitleScreen(game, 1500);
    });
    for (const Snapshot& s : device.Snapshots()) test::WriteSnapshot(s, "IntroLook." + s.name);
    test::WriteSnapshot(device.LastFrame(), "IntroLook.title-final");
}

}  // namespace
}  // namespace zx
