/*
 * Shows the help page for one stone of the panel, chosen by column and row. ShowStoneHelp looks
 * the page up in kPages, refuses it when a stocked stone has run out, then draws picture, title
 * and body and waits for a mouse press. Pages with an example go through DrawExample, which gets
 * its grids from MakeHelpExample, where the game's own rules work them out. Label widths, pixel
 * constants and the example's move depend on one another and must change together.
 */
#include "screens/StoneHelp.h"

#include <cstdint>
#include <vector>

#include "rules/Move.h"
#include "rules/Preview.h"
#include "rules/PuzzleState.h"
#include "rules/StoneEffects.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "screens/Prompts.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

namespace zx {

namespace {

// ---- The texts -------------------------------------------------------

constexpr GermanText kStockLine = N_("Die Zahl in der Ecke gibt die Anzahl der verfügbaren Steine an.");
// Must agree with the move in MakeHelpExample, which adds with value 3.
constexpr GermanText kExampleHeading = N_("Beispiel : +/- = + ; Wert = 3");

constexpr HelpLine kInfoBody[] = {
    {6, N_("Wenn Sie diesen Stein anklicken, erscheint eine Seite mit")},
    {8, N_("allgemeinen Informationen über dieses Spiel.")},
};
constexpr HelpLine kGiveUpBody[] = {
    {6, N_("Mit diesem Stein brechen Sie den Level ab, den Sie gerade spielen.")},
    {8, N_("Danach können Sie ihn von vorn beginnen oder einen anderen wählen.")},
};
constexpr HelpLine kQuitBody[] = {
    {6, N_("Mit diesem Stein beenden Sie das Programm.")},
};
constexpr HelpLine kSignBody[] = {
    {6, N_("Dieser Stein legt fest, ob der Wert aus dem Feld \"WERT:\"")},
    {8, N_("zu den Zahlen addiert oder von ihnen abgezogen wird.")},
};
constexpr HelpLine kValueBody[] = {
    {6, N_("Mit diesem Stein stellen Sie den Wert ein, mit dem die Steine rechnen.")},
    {8, N_("Ein Klick auf das Plus-Feld erhöht ihn um 1,")},
    {10, N_("ein Klick auf das Minus-Feld verringert ihn um 1.")},
    {12, N_("Klicken Sie auf die Zahl, so können Sie eine Ziffer von 1 bis 9 eintippen.")},
    {14, N_("Er muß mindestens 1 betragen und darf höchstens so groß sein")},
    {16, N_("wie die Zahl, die neben \"Max:\" steht.")},
};
constexpr HelpLine kLockXBody[] = {
    {6, N_("Mit diesem Stein sperren Sie eine Reihe.")},
    {8, N_("Die Zahlen einer gesperrten Reihe lassen sich nicht mehr verändern.")},
    {10, N_("Deshalb können Sie nur eine Reihe sperren, deren Summe schon stimmt,")},
    {12, N_("deren Differenz also 0 ist.")},
    {14, kStockLine},
};
constexpr HelpLine kLockYBody[] = {
    {6, N_("Mit diesem Stein sperren Sie eine Spalte.")},
    {8, N_("Die Zahlen einer gesperrten Spalte lassen sich nicht mehr verändern.")},
    {10, N_("Deshalb können Sie nur eine Spalte sperren, deren Summe schon stimmt,")},
    {12, N_("deren Differenz also 0 ist.")},
    {14, kStockLine},
};
constexpr HelpLine kEinerBody[] = {
    {6, N_("Dieser Stein verändert nur das Feld, auf das Sie ihn setzen.")},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kHorizontalBody[] = {
    {6, N_("Dieser Stein verändert eine ganze Reihe.")},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kVertikalBody[] = {
    {6, N_("Dieser Stein verändert eine ganze Spalte.")},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kKreuzBody[] = {
    {6, N_("Dieser Stein verändert eine ganze Reihe und eine ganze Spalte.")},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kHorizontalABody[] = {
    {6, N_("Dieser Stein verändert eine ganze Reihe, aber nicht überall gleich viel:")},
    {8, N_("Mit jedem Feld Abstand von dem Feld, auf das Sie ihn setzen, wird 1 weniger")},
    {10, N_("addiert (bei \"minus\": 1 mehr abgezogen).")},
    {12, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kVertikalABody[] = {
    {6, N_("Dieser Stein verändert eine ganze Spalte, aber nicht überall gleich viel:")},
    {8, N_("Mit jedem Feld Abstand von dem Feld, auf das Sie ihn setzen, wird 1 weniger")},
    {10, N_("addiert (bei \"minus\": 1 mehr abgezogen).")},
    {12, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kKreuzABody[] = {
    {6, N_("Dieser Stein verändert eine Reihe und eine Spalte, aber nicht überall gleich")},
    {8, N_("viel: Mit jedem Feld Abstand von dem Feld, auf das Sie ihn setzen, wird")},
    {10, N_("1 weniger addiert (bei \"minus\": 1 mehr abgezogen).")},
    {12, kStockLine},
    {14, kExampleHeading},
};

// By this rule the example's row of five grows by 3 * 5 = 15 and each column by 3. The blanks that
// open the second line set it under the text after "Folgerung: ", as both lines start at the same
// x.
constexpr GermanText kHorizontalClosing[] = {
    N_("Folgerung: Die Summe dieser Reihe ändert sich um den Wert mal die Anzahl"),
    N_("           ihrer Felder, die Summe jeder Spalte um den Wert."),
};
constexpr GermanText kVertikalClosing[] = {
    N_("Folgerung: Die Summe dieser Spalte ändert sich um den Wert mal die Anzahl"),
    N_("           ihrer Felder, die Summe jeder Reihe um den Wert."),
};
constexpr GermanText kKreuzClosing[] = {
    N_("Folgerung: Die Summe der Reihe ändert sich um den Wert mal die Anzahl ihrer"),
    N_("           Felder, ebenso die Summe der Spalte; jede andere Reihe und"),
    N_("           jede andere Spalte ändert ihre Summe um den Wert."),
};
// By the rule in kHorizontalABody, value 3 on five cells adds 1 + 2 + 3 + 2 + 1 = 9 from the
// middle, but 3 + 2 + 1 + 0 - 1 = 5 from an end.
constexpr GermanText kHorizontalAClosing[] = {
    N_("Folgerung: Je näher das gesetzte Feld an der Mitte der Reihe"),
    N_("           liegt, desto größer wird die Summe dieser Reihe, denn um so"),
    N_("           weniger ihrer Felder liegen weit von ihm entfernt."),
};
constexpr GermanText kVertikalAClosing[] = {
    N_("Folgerung: Je näher das gesetzte Feld an der Mitte der Spalte"),
    N_("           liegt, desto größer wird die Summe dieser Spalte, denn um so"),
    N_("           weniger ihrer Felder liegen weit von ihm entfernt."),
};
constexpr GermanText kKreuzAClosing[] = {
    N_("Hinweis: Diesen Stein sollten Sie immer als ersten setzen, denn"),
    N_("         wenn schon andere Steine liegen, läßt er sich nur noch"),
    N_("         sehr schwer passend unterbringen."),
};

// In panel order: the upper row, then the lower row.
const StoneHelpPage kPages[2][7] = {
    {
        {N_("Hilfe zum INFO-STEIN"), 0, kInfoBody, false, 0, {}},
        {N_("Hilfe zum AUFGEBEN-STEIN"), 0, kGiveUpBody, false, 0, {}},
        {N_("Hilfe zum BEENDEN-STEIN"), 0, kQuitBody, false, 0, {}},
        {N_("Hilfe zum PLUS/MINUS-STEIN"), 0, kSignBody, false, 0, {}},
        {N_("Hilfe zum WERT-STEIN"), 0, kValueBody, false, 0, {}},
        {N_("Hilfe zum LOCK(X)-STEIN"), LockX, kLockXBody, false, 0, {}},
        {N_("Hilfe zum LOCK(Y)-STEIN"), LockY, kLockYBody, false, 0, {}},
    },
    {
        {N_("Hilfe zum EINER-STEIN"), Einer, kEinerBody, true, 8, {}},
        {N_("Hilfe zum HORIZONTAL-STEIN"), Horizontal, kHorizontalBody, true, 8, kHorizontalClosing},
        {N_("Hilfe zum VERTIKAL-STEIN"), Vertikal, kVertikalBody, true, 8, kVertikalClosing},
        {N_("Hilfe zum KREUZ-STEIN"), Kreuz, kKreuzBody, true, 8, kKreuzClosing},
        {N_("Hilfe zum HORIZONTAL (A)-STEIN"), HorizontalA, kHorizontalABody, true, 8, kHorizontalAClosing},
        {N_("Hilfe zum VERTIKAL (A)-STEIN"), VertikalA, kVertikalABody, true, 8, kVertikalAClosing},
        {N_("Hilfe zum KREUZ (A)-STEIN"), KreuzA, kKreuzABody, true, 24, kKreuzAClosing},
    },
};

// ---- The worked example ----------------------------------------------

constexpr int kExampleX = 168;
// The five grid rows stand 16 pixels apart, from 256 to 320; the closing text starts at 352, one
// free row below.
constexpr int kExampleTop = 256;
// Follows from kBeforeX with 13 characters of digits and 10 of label, 8 pixels each: 216 + 104 +
// 80 = 400.
constexpr int kAfterX = 400;  // the first digit of the "Wird" grid
// Six characters of label after kExampleX: 168 + 6 * 8 = 216.
constexpr int kBeforeX = 216;

// Puts two blanks between digits, so a column is three characters or 24 pixels wide. This holds
// for one-digit values; a longer one would shift the rest of the row away from the magenta digits.
// The grid is indexed column first, from 1.
std::string DigitRow(const int (&grid)[6][6], int row) {
    std::string text;
    for (int c = 1; c <= 5; ++c) {
        if (c > 1) text += "  ";
        text += std::to_string(grid[c][row]);
    }
    return text;
}

// Writes the closing lines and both grids in the caller's pen, then draws the changed digits again
// in magenta on the same spots. The pen is left magenta.
void DrawExample(Shell& shell, const StoneHelpPage& page) {
    Surface& screen = shell.screen;
    for (std::size_t i = 0; i < page.closing.size(); ++i) {
        screen.DrawText(page.closingX, 352 + 16 * static_cast<int>(i), Tr(screen, page.closing[i]));
    }
    const HelpExample example = MakeHelpExample(page.stoneKind, screen.Texts());
    for (int r = 0; r < 5; ++r) screen.DrawText(kExampleX, kExampleTop + 16 * r, example.lines[r]);

    // The chosen cell and what the stone changed, in magenta.
    screen.SetPenColour(Magenta);
    // Column 3, row 3 of the "Aus" grid: two columns of 24 pixels to the right, two rows of 16
    // down.
    screen.DrawText(kBeforeX + 48, kExampleTop + 32, "1");
    bool wholeRow = true;
    // Each cell started as 1, so another value means it was changed. If all five in row 3 were,
    // the row is drawn as one string and skipped in the loop below.
    for (int c = 1; c <= 5; ++c) wholeRow = wholeRow && example.after[c][3] != 1;
    if (wholeRow) screen.DrawText(kAfterX, kExampleTop + 32, DigitRow(example.after, 3));
    for (int r = 1; r <= 5; ++r) {
        if (wholeRow && r == 3) continue;
        for (int c = 1; c <= 5; ++c) {
            if (example.after[c][r] == 1) continue;
            // Cell (3, 3) lands at x 400 + 24 * 2 = 448 and y 256 + 16 * 2 = 288.
            screen.DrawText(kAfterX + 24 * (c - 1), kExampleTop + 16 * (r - 1), std::to_string(example.after[c][r]));
        }
    }
}

}  // namespace

// Columns run from 1 to 7 and rows from 1 to 2; anything else gives null. Column 3 in row 2 reads
// kPages[1][2], the VERTIKAL page. The pointer leads into a constant table, so the caller must not
// free it.
const StoneHelpPage* FindStoneHelpPage(int column, int row) {
    if (column < 1 || column > 7 || row < 1 || row > 2) return nullptr;
    return &kPages[row - 1][column - 1];
}

HelpExample MakeHelpExample(int stoneKind, const Catalogue& texts) {
    // The stone's own effect on a 5 x 5 grid of ones, so that the page
    // always says what the stone does.
    PuzzleState p;
    p.ColumnCount = 5;
    p.RowCount = 5;
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) p.Board[c][r] = 1;
    }
    Preview preview;
    // Starts as a copy, so a cell the effect leaves alone shows its 1 in the "Wird" grid too.
    preview.PreviewBoard = p.Board;
    // Plus, value 3, on cell (3, 3): DrawExample relies on that cell for its magenta "1" and for
    // its test of row 3.
    ApplyStoneEffect(p, MakeMove(stoneKind, true, 3, 3, 3), preview);

    HelpExample example{};
    int before[6][6];
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            before[c][r] = p.Board[c][r];
            example.after[c][r] = preview.PreviewBoard[c][r];
        }
    }
    // The labels stand in the first row; the other rows get 6 and 10 blanks in their place, which
    // keeps the digits in columns.
    for (int r = 1; r <= 5; ++r) {
        std::string& line = example.lines[r - 1];
        // The labels keep their widths in every language: the grids stand
        // where the magenta digits are drawn over them.
        line = r == 1 ? Tr(texts, "Aus : ") : "      ";
        line += DigitRow(before, r);
        line += r == 1 ? Tr(texts, "  Wird :  ") : "          ";
        line += DigitRow(example.after, r);
    }
    return example;
}

bool ShowStoneHelp(Shell& shell, const PuzzleState& puzzle, int column, int row) {
    const StoneHelpPage* page = FindStoneHelpPage(column, row);
    if (!page) return false;
    // Kind 0 marks a page that depends on no stock; the others need at least one stone left.
    if (page->stoneKind != 0 && puzzle.StoneStock[page->stoneKind] <= 0) return false;

    shell.mouse.MouseReset();
    const Rect box = layout::PanelBox(column, row);
    std::vector<std::uint8_t> picture(Surface::RectImageSize(box.left, box.top, box.right, box.bottom));
    // Must come before ClearScreen: the stone's picture is taken from the panel as it stands on
    // the screen, then set in both top corners of the page.
    shell.screen.SaveRect(box.left, box.top, box.right, box.bottom, picture);
    shell.screen.ClearScreen();
    shell.screen.RestoreRect(1, 1, picture, 0);
    shell.screen.RestoreRect(541, 1, picture, 0);

    shell.screen.SetPenColour(White);
    CenterLine(shell.screen, 3, Tr(shell, page->title));
    shell.screen.SetPenColour(Yellow);
    for (const HelpLine& line : page->body) CenterLine(shell.screen, line.line, Tr(shell, line.text));
    if (page->example) DrawExample(shell, *page);

    shell.screen.SetPenColour(White);
    WaitMouseKey(shell);
    // The page is still on the screen, so after true the caller has to draw its own screen again;
    // false means that neither screen nor pointer was touched.
    return true;
}

// Reads the button state as last stored and does not poll. ShowStoneHelp runs only if Right is
// set, so false can mean no press, no page or no stock.
bool ShowStoneHelpOnRightButton(Shell& shell, const PuzzleState& puzzle, int column, int row) {
    return shell.mouse.MouseState.Right && ShowStoneHelp(shell, puzzle, column, row);
}

}  // namespace zx
