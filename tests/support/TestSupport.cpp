/*
 * Runs a whole game, or just its main menu, on a scripted device and reports how the program
 * stopped.
 */
#include "TestSupport.h"

#include <sstream>

#include "game/ProgramEntry.h"

namespace zx::test {

RunOutcome RunWholeProgram(Game& game) {
    RunOutcome outcome;
    std::ostringstream err;
    try {
        outcome.exitCode = RunProgram(game, err);
    } catch (const ScriptEnded&) {
        outcome.scriptEnded = true;
    }
    // Read after the try, so text written before the script ran out is kept too.
    outcome.errorOutput = err.str();
    return outcome;
}

void EnterMainMenu(Game& game, bool playerChosen) {
    game.PlayerChosen = playerChosen;
    RunFlow(game, {FlowStep::MainMenu}, FlowStep::StartLevel);
}

}  // namespace zx::test
