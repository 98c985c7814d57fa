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
    outcome.errorOutput = err.str();
    return outcome;
}

}  // namespace zx::test
