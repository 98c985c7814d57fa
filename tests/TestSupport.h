// Shared pieces of the tests: a scratch folder as the current directory,
// whole-program runs on a scripted device, and a PNG of the screen a
// failing scenario stopped on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "platform/ScriptedDevice.h"
#include "screens/Layout.h"
#include "shell/Catalogue.h"
#include "shell/ProgramStop.h"

namespace zx::test {

// Where to click, in pixels: strictly inside after rounding down to 8.
using At = Point;
// The places a player clicks, by the layout's names. kAnywhere is a place
// that is no button on any screen: it ends a page or "Maus-Taste !".
inline constexpr At kAnywhere{320, 300};
inline constexpr At kYes = layout::Middle(layout::kYesBox);
inline constexpr At kNo = layout::Middle(layout::kNoBox);
inline constexpr At kMenuQuit = layout::Middle(layout::kMenuQuitBox);
inline constexpr At kMenuInstructions = layout::Middle(layout::kMenuInstructionsBox);
inline constexpr At kMenuStory = layout::Middle(layout::kMenuStoryBox);
inline constexpr At kMenuLoad = layout::Middle(layout::kMenuLoadBox);
inline constexpr At kMenuNew = layout::Middle(layout::kMenuNewBox);
inline constexpr At kLoadYes = layout::Middle(layout::kLoadYesBox);
inline constexpr At kLoadNo = layout::Middle(layout::kLoadNoBox);
inline constexpr At kLoadCancel = layout::Middle(layout::kLoadCancelBox);
inline constexpr At kChooseLevel = layout::Middle(layout::kNextLevelBox);
inline constexpr At kGoToMenu = layout::Middle(layout::kNextMenuBox);
// The level choice's cell of level n (n < 50).
constexpr At LevelCellAt(int n) { return layout::LevelCellMiddle(n); }

// The script of the opening, from the dedication to the main menu: the
// dedication's "Maus-Taste !", "Nein" to the intro, the title screen.
inline ScriptedDevice& SkipOpening(ScriptedDevice& device) {
    return device.Click(kAnywhere.x, kAnywhere.y).Click(kNo.x, kNo.y).Click(kAnywhere.x, kAnywhere.y);
}

// As the program starts its services: the mouse unit, graphics, and the
// mouse reset once.
void OpenShell(Game& game);

// Where CenterLine puts a text.
constexpr int CenteredX(std::string_view cp437) { return 8 * (40 - static_cast<int>(cp437.size()) / 2); }

// Where tests write their pictures: build/test-output, or /tmp.
std::filesystem::path OutputDir();

// Writes a snapshot (with the pointer) as OutputDir()/name.png; returns the path.
std::filesystem::path WriteSnapshot(const Snapshot& snapshot, const std::string& name);

// Compares the picture (with the pointer, as a player sees it) exactly
// with tests/golden/name.png. With ZX_UPDATE_GOLDEN=1 it writes that file
// instead. On a difference it writes name.actual.png and name.diff.png
// into OutputDir() and names the count and the first differing pixel.
::testing::AssertionResult MatchesGolden(const Snapshot& picture, const std::string& name);

// A file's bytes, written whole (its folder made first) and read back.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// The text of a level file: the counts, the cells column by column, the
// row and column targets, the nine stock counts and MaxValue, one value
// a line.
struct LevelValues {
    int columns = 0;
    int rows = 0;
    std::vector<int> cellsByColumn;
    std::vector<int> rowTargets;
    std::vector<int> columnTargets;
    std::vector<int> stock;  // LockX .. KreuzA
    int maxValue = 9;
};
std::string LevelFileText(const LevelValues& level, std::string_view lineEnd = "\r\n");

// Makes a fresh folder the current directory for the lifetime of the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A text of the game as the German game shows it (CP437).
inline std::string_view German(const GermanText& text) { return Tr(Catalogue::Of(Language::German), text); }

// True when the picture shows exactly the text's glyphs at (x, y): set
// pixels in the colour, the rest of each 8 x 8 cell in the background.
::testing::AssertionResult ShowsText(const Snapshot& picture, int x, int y, std::string_view cp437, int colour,
                                     int background = 0);

struct RunOutcome {
    std::optional<int> exitCode;  // set when the program stopped by itself
    bool scriptEnded = false;     // the game waited for more input than scripted
    std::string errorOutput;
};

// Runs fn() and records how it stopped: an orderly exit, a run-time
// error, the script running out, or fn returning (exitCode unset).
template <class Fn>
RunOutcome RunUntilStop(Fn&& fn) {
    RunOutcome outcome;
    try {
        fn();
    } catch (const ProgramExit& stop) {
        outcome.exitCode = stop.exitCode;
    } catch (const RunTimeError& error) {
        outcome.exitCode = error.code();
        outcome.errorOutput = error.what();
    } catch (const ScriptEnded&) {
        outcome.scriptEnded = true;
    }
    return outcome;
}

// The main menu entered as the flow enters it (PlayerChosen as given),
// until a level has been chosen; the level is not loaded.
void EnterMainMenu(Game& game, bool playerChosen);

// A test with a device, a game on it and a scratch folder; when the test
// fails it writes the last shown screen as a PNG and says where.
class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest() : game(device) {}
    void TearDown() override;
    RunOutcome RunWholeProgram();

    void OpenShell() { test::OpenShell(game); }

    // A snapshot taken by name (a failure when there is none); Keep also
    // writes it as a PNG named after the test, to be looked at.
    const Snapshot& Shot(const std::string& name);
    const Snapshot& Keep(const std::string& name);

    ScratchDir scratch;
    ScriptedDevice device;
    Game game;
};

}  // namespace zx::test
