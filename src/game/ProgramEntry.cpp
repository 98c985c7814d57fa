/*
 * Runs the program from the opening to its exit code. PlayProgram shows the opening and then hands
 * over to RunFlow, which feeds each step's result back into TakeStep as the next step. Quitting
 * has no return path of its own: ProgramExit and RunTimeError unwind to RunWithStops, which runs
 * the shell's exit steps and turns the stop into a code.
 */
#include "game/ProgramEntry.h"

#include <new>
#include <optional>
#include <ostream>

#include "game/Game.h"
#include "game/LevelCompletion.h"
#include "game/LevelSelection.h"
#include "game/LoadLevel.h"
#include "game/MainMenu.h"
#include "game/PlacementTurn.h"
#include "screens/Intro.h"
#include "screens/Opening.h"
#include "screens/TitleScreen.h"
#include "shell/ProgramStop.h"

namespace zx {

// Does not return: the throw unwinds to RunWithStops, which ends with code 0.
void NoMouseExit(Game& game) {
    ShowNoMouseMessage(game.shell);
    game.shell.GraphicsClose();
    game.shell.ClearTextScreen();
    throw ProgramExit{0};
}

bool ShowOpening(Game& game) {
    // The keyboard service needs no start; the graphics service and the
    // mouse unit start in this order.
    game.shell.mouse.StartUp();
    game.shell.GraphicsOpen(9, 2, "");
    game.shell.SetBreakCheck(false);
    game.shell.mouse.MouseReset();
    // Tested once graphics are open, because the message is shown before NoMouseExit closes them.
    if (!game.shell.mouse.MousePresent) NoMouseExit(game);
    ShowDedication(game.shell);
    return AskForIntro(game.shell);
}

FlowStep TakeStep(Game& game, FlowStep step) {
    switch (step.kind) {
        // givenUp travels through the menu and choice steps until StartLevel takes it; the
        // Placement step after that starts without it.
        case FlowStep::MainMenu: return {MainMenuPass(game), step.givenUp};
        case FlowStep::MenuLevelChoice: return {MenuLevelChoice(game), step.givenUp};
        case FlowStep::LevelChoice: return {ChooseNextLevel(game), step.givenUp};
        case FlowStep::StartLevel: StartLevel(game, step.givenUp); return {FlowStep::Placement};
        case FlowStep::Placement: return PlacementCycle(game);
        case FlowStep::Completion: return CompleteLevel(game);
        case FlowStep::Finale: return BlockFinale(game);
    }
    return step;
}

// until is tested before each step, so a from of that kind runs nothing. Without until the
// comparison never matches, and only an exception ends the loop.
FlowStep RunFlow(Game& game, FlowStep from, std::optional<FlowStep::Kind> until) {
    FlowStep step = from;
    while (step.kind != until) step = TakeStep(game, step);
    return step;
}

int RunWithStops(Game& game, std::ostream& err, const std::function<void()>& body, const ShowRunTimeError& show) {
    // Declared outside the inner block, so that show runs after the exit steps at its closing
    // brace, while err is written before them.
    std::optional<RunTimeError> failure;
    int code = 0;
    {
        struct ExitSteps {
            Shell& shell;
            ~ExitSteps() { shell.RunExitSteps(); }
        } exitSteps{game.shell};
        try {
            body();
        } catch (const ProgramExit& stop) {
            code = stop.exitCode;
        } catch (const RunTimeError& error) {
            failure = error;
        } catch (const std::bad_alloc&) {
            failure =
                RunTimeError(kHeapOverflow, "", 0, Reason{"der Arbeitsspeicher reicht nicht aus", "out of memory", {}});
        }
        if (failure) {
            err << TerminalLine(ReportOf(*failure, game.gameFolder, game.shell.language())) << '\n';
            code = failure->code();
        }
    }
    if (failure && show) show(ReportOf(*failure, game.gameFolder, game.shell.language()));
    return code;
}

void PlayProgram(Game& game) {
    if (ShowOpening(game)) {
        PlayIntro(game.shell);
        ShowTitleScreen(game.shell, 1500);
    } else {
        ShowPresenters(game.shell);
        ShowTitleScreen(game.shell, 0);
    }
    game.shell.mouse.MouseReset();
    game.PlayerChosen = false;
    RunFlow(game, {FlowStep::MainMenu});
}

int RunProgram(Game& game, std::ostream& err, const ShowRunTimeError& show) {
    return RunWithStops(
        game, err, [&] { PlayProgram(game); }, show);
}

}  // namespace zx
