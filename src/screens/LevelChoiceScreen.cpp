/*
 * Draws a player's block of levels as a grid and turns a left click into a cell number.
 * AskLevelCell readies the pointer, has DrawLevelChoice paint header, level texts and grid, then
 * hands the click's position to LevelChoiceCellAt. The lines drawn and the bands tested are
 * separate layout constants, so they must be changed together.
 */
#include "screens/LevelChoiceScreen.h"

#include <string>

#include "screens/Dialogs.h"
#include "screens/Layout.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"
#include "shell/Surface.h"

namespace zx {

namespace {

void DrawHeader(Surface& screen, const PlayerCaption& player) {
    using namespace layout;
    screen.SetPenColour(White);
    CenterLine(screen, 2, "Zomperix"_cp);
    screen.SetPenColour(Cyan);
    CenterLine(screen, 4, Tr(screen, "Wählen Sie den Level !!!"));
    screen.SetPenColour(LightRed);
    screen.DrawText(kChoiceCaptionX, kChoiceNameY, std::string(Tr(screen, "Name       : ")).append(player.name));
    screen.DrawText(kChoiceCaptionX, kChoiceBlockY, std::string(Tr(screen, "Level-Block: ")).append(player.levelBlock));
    screen.DrawText(kChoiceCaptionX, kChoiceCountY,
                    std::string(Tr(screen, "Levelumfang: ")) + std::to_string(player.levelCount));
}

void DrawLevelTexts(Surface& screen, const PlayerCaption& player, std::span<const std::uint8_t> done) {
    // Both bounds matter: the count comes from the caption, and done also holds the unused entry
    // 0, so a done of five entries shows levels 1 to 4 at most.
    for (int i = 1; i <= player.levelCount && static_cast<std::size_t>(i) < done.size(); ++i) {
        const bool solved = done[static_cast<std::size_t>(i)] == 1;
        screen.SetPenColour(solved ? LightRed : Green);
        const Point at = layout::LevelTextAt(i);
        screen.DrawText(at.x, at.y,
                        std::to_string(i).append(solved ? Tr(screen, ":Erledigt !") : Tr(screen, ":Noch offen")));
    }
}

void DrawGrid(Surface& screen) {
    using namespace layout;
    const Rect grid = kLevelGrid;
    screen.SetPenColour(White);
    DrawBoxOutline(screen, grid);
    // Inner lines only, one fewer than the rows; the outline already closes top and bottom.
    for (int k = 1; k < kLevelGridRows; ++k) {
        screen.DrawLine(grid.left, grid.top + kLevelRowHeight * k, grid.right, grid.top + kLevelRowHeight * k);
    }
    screen.DrawLine(kLevelColumnLines[0], grid.top, kLevelColumnLines[0], grid.bottom);
    screen.DrawLine(kLevelColumnLines[1], grid.top, kLevelColumnLines[1], grid.bottom);
    // The last row's third and fourth cells are one, for "Abbrechen".
    screen.DrawLine(kLevelColumnLines[2], grid.top, kLevelColumnLines[2], grid.bottom - kLevelRowHeight);
    screen.SetPenColour(Yellow);
    screen.DrawText(kLevelCancelText.x, kLevelCancelText.y, Tr(screen, "Abbrechen"));
}

}  // namespace

void DrawLevelChoice(Surface& screen, const PlayerCaption& player, std::span<const std::uint8_t> done) {
    DrawHeader(screen, player);
    DrawLevelTexts(screen, player, done);
    DrawGrid(screen);
}

int LevelChoiceCellAt(int mx, int my) {
    // Tested the way the screen always has: a column band, then a row
    // band, each strictly inside its borders; the later hit counts.
    int cell = 0;
    for (int j = 1; j <= layout::kLevelGridColumns; ++j) {
        if (HitRect(mx, my, layout::kLevelColumnBands[j - 1])) cell = j;
    }
    // The row adds four cells for each row above it: column 2 in row 3 gives 2 + 4 * 2 = 10.
    for (int k = 1; k <= layout::kLevelGridRows; ++k) {
        if (HitRect(mx, my, layout::LevelRowBand(k))) cell += 4 * (k - 1);
    }
    return cell;
}

int AskLevelCell(Shell& shell, const PlayerCaption& player, std::span<const std::uint8_t> done) {
    // Held in a local so that the wait area lasts until the click has come and the method returns.
    const Shell::WaitAreaScope waitArea(shell, layout::kLevelGrid, layout::kLevelRowHeight);
    shell.mouse.MouseReset();
    DrawLevelChoice(shell.screen, player, done);
    shell.mouse.MouseShow();
    shell.mouse.MouseSetArea(layout::kLevelChoicePointerArea);
    const MouseStateRecord click = WaitForLeftButton(shell);
    // The first click counts wherever it lands, so the caller must be ready for 0 and for numbers
    // past levelCount.
    return LevelChoiceCellAt(click.X, click.Y);
}

}  // namespace zx
