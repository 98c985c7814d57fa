#include "game/ProgramEntry.h"

#include <new>
#include <optional>
#include <ostream>

#include "game/Game.h"
#include "game/LoadLevel.h"
#include "game/MainMenu.h"
#include "game/PlacementTurn.h"
#include "rules/LevelFile.h"
#include "screens/Credits.h"
#include "screens/Intro.h"
#include "screens/Question.h"
#include "screens/TitleScreen.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/ScreenHelpers.h"

namespace zx {

namespace {

void ShowDedication(Game& game) {
    game.mouse.MouseShow();
    game.gfx.ClearScreen();
    game.gfx.SetPenColour(Yellow);
    CenterLine(game.gfx, 10, "Dieses Spiel ist Herrn"_cp);
    CenterLine(game.gfx, 12, kDedicatee);
    CenterLine(game.gfx, 14, "gewidmet."_cp);
    WaitMouseKey(game);
}

bool AskForIntro(Game& game) {
    game.gfx.SetPenColour(Cyan);
    game.gfx.ClearScreen();
    game.mouse.MouseReset();
    game.mouse.MouseShow();
    CenterLine(game.gfx, 10, "Intro zeigen ?"_cp);
    game.gfx.SetPenColour(White);
    DrawYesNoBoxes(game.gfx);
    CenterLine(game.gfx, 20, "Hinweis : Das Intro kann nicht abgebrochen werden."_cp);
    CenterLine(game.gfx, 21, "(Dauer ca. 1-2 Minuten)"_cp);
    const bool yes = WaitYesNo(game);
    game.mouse.MouseHide();
    game.mouse.MouseReset();
    game.gfx.ClearScreen();
    return yes;
}

}  // namespace

void NoMouseExit(Game& game) {
    game.gfx.SetPenColour(LightGrey);
    game.gfx.DrawText(1, 1, "Sie benötigen eine Maus, um dieses Programm zu benutzen !"_cp);
    game.gfx.DrawText(1, 9, "Bitte laden Sie ihren Maustreiber !"_cp);
    game.gfx.DrawText(1, 17, "Bitte eine Taste drücken, um zu DOS zurückzukehren !"_cp);
    game.sys.ReadKeyCode();
    game.gfx.ClearScreen();
    game.sys.GraphicsClose();
    game.sys.ClearTextScreen();
    throw ProgramExit{0};
}

bool ShowOpening(Game& game) {
    // The keyboard service needs no start; the graphics service and the
    // mouse unit start in this order.
    game.mouse.StartUp();
    game.sys.GraphicsOpen(9, 2, "");
    game.sys.SetBreakCheck(false);
    game.mouse.MouseReset();
    if (!game.mouse.MousePresent) NoMouseExit(game);
    ShowDedication(game);
    return AskForIntro(game);
}

int RunWithStops(Game& game, std::ostream& err, const std::function<void()>& body, const ShowRunTimeError& show) {
    std::optional<RunTimeError> failure;
    int code = 0;
    {
        struct ExitSteps {
            Services& sys;
            ~ExitSteps() { sys.RunExitSteps(); }
        } exitSteps{game.sys};
        try {
            body();
        } catch (const ProgramExit& stop) {
            code = stop.exitCode;
        } catch (const RunTimeError& error) {
            failure = error;
        } catch (const std::bad_alloc&) {
            failure = RunTimeError(kHeapOverflow, "", 0, "out of memory");
        }
        if (failure) {
            err << failure->what() << '\n';
            code = failure->code();
        }
    }
    if (failure && show) show(*failure);
    return code;
}

int RunProgram(Game& game, std::ostream& err, const ShowRunTimeError& show) {
    return RunWithStops(
        game, err,
        [&] {
            if (ShowOpening(game)) {
                PlayIntro(game);
                ShowTitleScreen(game, 1500);
            } else {
                ShowPresenters(game);
                ShowTitleScreen(game, 0);
            }
            game.mouse.MouseReset();
            MainMenu(game, false);
            LoadLevel(game);
            PlacementLoop(game);
        },
        show);
}

}  // namespace zx
