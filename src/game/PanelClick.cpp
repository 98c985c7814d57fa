/*
 * Carries out a click on a panel box of the game screen. The box is taken from CenterColumn and
 * CenterRow, which must be set before PanelClick is called; the mouse record serves only to find
 * the field within the value stone. Boxes with set stones choose the stone to place, while the
 * others in row 1 run a control. An empty result means that the level goes on; a FlowStep comes
 * back only from a confirmed give-up.
 */
#include "game/PanelClick.h"

#include <cstdint>

#include "game/Game.h"
#include "game/LevelCompletion.h"
#include "game/LevelState.h"
#include "game/LoadLevel.h"
#include "game/MainMenu.h"
#include "rules/PuzzleState.h"
#include "screens/CompletionScreens.h"
#include "screens/GameScreen.h"
#include "screens/GameScreenInput.h"
#include "screens/InformationPage.h"
#include "screens/Prompts.h"
#include "shell/Cp437.h"

namespace zx {

namespace {

// The values are columns 1 to 5 of panel row 1, so reordering the names would move the controls to
// other boxes.
enum ControlStone { kInformationStone = 1, kGiveUpStone, kQuitStone, kSignStone, kValueStone };

// The set stone in a panel box, or 0 for a control stone or no box.
int SetStoneAt(int column, int row) {
    if (row == 1 && (column == 6 || column == 7)) return column == 6 ? LockX : LockY;
    // Row 2 follows the numbering of the stone kinds from Einer on: column 1 gives Einer, column 3
    // gives Einer + 2.
    if (row == 2 && column >= 1 && column <= 7) return Einer + column - 1;
    return 0;
}

void ChooseSetStone(Game& game, int kind) {
    PuzzleState& p = game.puzzle;
    // With none left in stock the click does nothing, and an earlier choice stays.
    if (p.StoneStock[kind] <= 0) return;
    game.shell.mouse.MouseReset();
    ShowChosenStone(game.shell.screen, kind);
    game.StoneChosen = true;
    p.chosen.SelectedStone = static_cast<std::uint8_t>(kind);
}

void ShowInformationStone(Game& game) {
    ShowInformation(game.shell);
    game.shell.mouse.MouseReset();
    ShowGameScreen(game);
}

std::optional<FlowStep> GiveUp(Game& game) {
    game.shell.mouse.MouseReset();
    if (AskYesNo(game.shell, N_("Level WIRKLICH abbrechen ?"))) {
        // Forgotten before the next question is asked, so that a program stopped there does not
        // bring the abandoned level back.
        ForgetLevelState(game);
        game.shell.mouse.MouseReset();
        ShowBlankScreen(game.shell.screen);
        // Given up, the level counts for nothing: the menu starts with no
        // player chosen, as at the start of the program.
        return LeaveLevel(game, AskNextStep(game.shell), /*playerChosen=*/false, /*givenUp=*/true);
    }
    game.shell.mouse.MouseReset();
    ShowGameScreen(game);
    return std::nullopt;
}

void Quit(Game& game) {
    game.shell.mouse.MouseReset();
    // The main menu asks the same question; "Ja" ends the program there.
    ConfirmQuit(game);
    // Reached only after a no; the game screen is then drawn anew in place of the question.
    game.shell.mouse.MouseReset();
    ShowGameScreen(game);
}

void ToggleSign(Game& game) {
    PuzzleState& p = game.puzzle;
    game.shell.mouse.MouseReset();
    p.chosen.Sign = p.chosen.Sign == kSignPlus ? kSignMinus : kSignPlus;
    RedrawSignStone(game.shell.screen, p);
}

void ChangeValue(Game& game, const MouseStateRecord& click) {
    PuzzleState& p = game.puzzle;
    switch (ValueFieldAt(click.X, click.Y)) {
        case ValueField::Up:
            // The arrows keep BaseValue between 1 and MaxValue: with a maximum of 9, up at 9 and
            // down at 1 change nothing.
            if (p.chosen.BaseValue < p.MaxValue) ++p.chosen.BaseValue;
            break;
        case ValueField::Down:
            if (p.chosen.BaseValue > 1) --p.chosen.BaseValue;
            break;
        case ValueField::Typed: p.chosen.BaseValue = AskBaseValue(game.shell, p); break;
        case ValueField::None: break;
    }
    game.shell.mouse.MouseReset();
    RedrawValueStone(game.shell.screen, p);
}

}  // namespace

std::optional<FlowStep> PanelClick(Game& game, const MouseStateRecord& click) {
    const int column = game.puzzle.chosen.CenterColumn;
    const int row = game.puzzle.chosen.CenterRow;
    if (const int kind = SetStoneAt(column, row); kind != 0) {
        ChooseSetStone(game, kind);
        return std::nullopt;
    }
    // The control stones lie in row 1 only; without this test a box in column 3 of another row
    // would ask to quit.
    if (row != 1) return std::nullopt;
    switch (column) {
        case kInformationStone: ShowInformationStone(game); break;
        case kGiveUpStone: return GiveUp(game);
        case kQuitStone: Quit(game); break;
        case kSignStone: ToggleSign(game); break;
        case kValueStone: ChangeValue(game, click); break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace zx
