#include "game/PanelClick.h"

#include <cstdint>

#include "game/Game.h"
#include "game/LevelCompletion.h"
#include "game/LevelState.h"
#include "game/LoadLevel.h"
#include "game/MainMenu.h"
#include "rules/PuzzleState.h"
#include "screens/GameScreen.h"
#include "screens/InformationPage.h"
#include "screens/Layout.h"
#include "screens/Prompts.h"
#include "shell/Cp437.h"

namespace zx {

namespace {

enum ControlStone { kInformationStone = 1, kGiveUpStone, kQuitStone, kSignStone, kValueStone };

// The set stone in a panel box, or 0 for a control stone or no box.
int SetStoneAt(int column, int row) {
    if (row == 1 && (column == 6 || column == 7)) return column == 6 ? LockX : LockY;
    if (row == 2 && column >= 1 && column <= 7) return Einer + column - 1;
    return 0;
}

void ChooseSetStone(Game& game, int kind) {
    PuzzleState& p = game.puzzle;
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

void GiveUp(Game& game) {
    game.shell.mouse.MouseReset();
    if (AskYesNo(game.shell, "Level WIRKLICH abbrechen ?"_cp)) {
        ForgetLevelState(game);
        game.shell.mouse.MouseReset();
        ShowBlankScreen(game.shell.screen);
        // Given up, the level counts for nothing: the menu starts with no
        // player chosen, as at the start of the program.
        GoToNextLevel(game, AskNextStep(game), false);
        game.StoneChosen = false;
    }
    game.shell.mouse.MouseReset();
    ShowGameScreen(game);
}

void Quit(Game& game) {
    game.shell.mouse.MouseReset();
    // The main menu asks the same question; "Ja" ends the program there.
    ConfirmQuit(game);
    game.shell.mouse.MouseReset();
    ShowGameScreen(game);
}

void ToggleSign(Game& game) {
    PuzzleState& p = game.puzzle;
    game.shell.mouse.MouseReset();
    p.chosen.Sign = p.chosen.Sign == kSignPlus ? kSignMinus : kSignPlus;
    RedrawSignStone(game.shell.screen, p);
}

// One key per attempt until it is a digit 1..MaxValue; anything else
// reads as 0 and is not taken.
std::uint8_t TypeBaseValue(Game& game) {
    PuzzleState& p = game.puzzle;
    EraseBaseValue(game.shell.screen, p);
    game.shell.mouse.MouseHide();
    game.shell.FlushKeys();
    const Shell::KeyWantScope want(game.shell, {KeyWant::Kind::Digit, p.MaxValue < 9 ? p.MaxValue : 9});
    for (;;) {
        const int code = game.shell.ReadKeyCode();
        const int value = code >= '0' && code <= '9' ? code - '0' : 0;
        if (value >= 1 && value <= p.MaxValue) return static_cast<std::uint8_t>(value);
    }
}

void ChangeValue(Game& game) {
    PuzzleState& p = game.puzzle;
    const MouseStateRecord m = game.shell.mouse.MouseState;
    if (HitRect(m.X, m.Y, layout::kValueUpZone) && p.chosen.BaseValue < p.MaxValue) ++p.chosen.BaseValue;
    if (HitRect(m.X, m.Y, layout::kValueDownZone) && p.chosen.BaseValue > 1) --p.chosen.BaseValue;
    if (HitRect(m.X, m.Y, layout::kValueTypeZone)) p.chosen.BaseValue = TypeBaseValue(game);
    game.shell.mouse.MouseReset();
    RedrawValueStone(game.shell.screen, p);
}

}  // namespace

void PanelClick(Game& game) {
    const int column = game.puzzle.chosen.CenterColumn;
    const int row = game.puzzle.chosen.CenterRow;
    if (const int kind = SetStoneAt(column, row); kind != 0) {
        ChooseSetStone(game, kind);
        return;
    }
    if (row != 1) return;
    switch (column) {
        case kInformationStone: ShowInformationStone(game); break;
        case kGiveUpStone: GiveUp(game); break;
        case kQuitStone: Quit(game); break;
        case kSignStone: ToggleSign(game); break;
        case kValueStone: ChangeValue(game); break;
        default: break;
    }
}

}  // namespace zx
