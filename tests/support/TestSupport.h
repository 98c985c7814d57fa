// Shared pieces of the tests of the game's flow: a game on a scripted
// device, whole-program runs, and everything the tests below it share.
#pragma once

#include <gtest/gtest.h>

#include "Files.h"
#include "LevelFixture.h"
#include "Places.h"
#include "ShellTestSupport.h"
#include "game/Game.h"

namespace zx::test {

inline void OpenShell(Game& game) { OpenShell(game.shell); }

// Runs the whole program, as main() does, on the game's device: how it
// stopped, and what it wrote to the error stream.
RunOutcome RunWholeProgram(Game& game);

// The main menu entered as the flow enters it (PlayerChosen as given),
// until a level has been chosen; the level is not loaded.
void EnterMainMenu(Game& game, bool playerChosen);

// A test with a device, a game on it and a scratch folder; when the test
// fails it writes the last shown screen as a PNG and says where.
class ScenarioTest : public DeviceTest {
protected:
    ScenarioTest() : game(device) {}
    RunOutcome RunWholeProgram() { return test::RunWholeProgram(game); }

    void OpenShell() { test::OpenShell(game); }

    Game game;
};

}  // namespace zx::test
