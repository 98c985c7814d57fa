// The program entry: start-up, the opening screens, the flow's top loop
// and every stop.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "game/FlowStep.h"

namespace zx {

struct Game;
struct ErrorReport;

// Shows a run-time error to the player (its message box), after its line
// went to err and the exit steps ran.
using ShowRunTimeError = std::function<void(const ErrorReport&)>;

// Runs the whole program on the game's device and returns its exit code:
// 0 for every orderly stop, the error number after a run-time error
// (whose report, in German and naming its file in game.gameFolder, goes to
// err as one line and to show). The exit steps run at every stop.
int RunProgram(Game& game, std::ostream& err, const ShowRunTimeError& show = {});

// The program from its opening on; it ends only by a stop.
void PlayProgram(Game& game);

// Runs body the way the program runs: every stop (an orderly exit, a
// run-time error, an exhausted heap) becomes the exit code, the error's
// message line goes to err, and the exit steps run on the way out.
int RunWithStops(Game& game, std::ostream& err, const std::function<void()>& body, const ShowRunTimeError& show = {});

// The opening: services, graphics, the mouse check, the dedication and
// the intro prompt. Returns the prompt's answer (true for "Ja").
bool ShowOpening(Game& game);

// The message and the key wait when no mouse driver answers; it stops the
// program with exit code 0.
[[noreturn]] void NoMouseExit(Game& game);

// Takes one step of the flow and returns the next.
FlowStep TakeStep(Game& game, FlowStep step);

// The top loop: takes steps from the one given until the flow comes to a
// step of kind `until` (returned, not taken), or for ever: the program
// stops from inside a step.
FlowStep RunFlow(Game& game, FlowStep from, std::optional<FlowStep::Kind> until = std::nullopt);

}  // namespace zx
