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

constexpr std::string_view kStockLine = "Die Zahl in der Ecke gibt die Anzahl der verfügbaren Steine an."_cp;
constexpr std::string_view kExampleHeading = "Beispiel : +/- = + ; Wert = 3"_cp;

constexpr HelpLine kInfoBody[] = {
    {6, "Wenn Sie diesen Stein anklicken, erscheint eine Seite mit"_cp},
    {8, "allgemeinen Informationen über dieses Spiel."_cp},
};
constexpr HelpLine kGiveUpBody[] = {
    {6, "Mit diesem Stein brechen Sie den Level ab, den Sie gerade spielen."_cp},
    {8, "Danach können Sie ihn von vorn beginnen oder einen anderen wählen."_cp},
};
constexpr HelpLine kQuitBody[] = {
    {6, "Mit diesem Stein beenden Sie das Programm."_cp},
};
constexpr HelpLine kSignBody[] = {
    {6, "Dieser Stein legt fest, ob der Wert aus dem Feld \"WERT:\""_cp},
    {8, "zu den Zahlen addiert oder von ihnen abgezogen wird."_cp},
};
constexpr HelpLine kValueBody[] = {
    {6, "Mit diesem Stein stellen Sie den Wert ein, mit dem die Steine rechnen."_cp},
    {8, "Ein Klick auf das Plus-Feld erhöht ihn um 1,"_cp},
    {10, "ein Klick auf das Minus-Feld verringert ihn um 1."_cp},
    {12, "Klicken Sie auf die Zahl, so können Sie eine Ziffer von 1 bis 9 eintippen."_cp},
    {14, "Er muß mindestens 1 betragen und darf höchstens so groß sein"_cp},
    {16, "wie die Zahl, die neben \"Max:\" steht."_cp},
};
constexpr HelpLine kLockXBody[] = {
    {6, "Mit diesem Stein sperren Sie eine Reihe."_cp},
    {8, "Die Zahlen einer gesperrten Reihe lassen sich nicht mehr verändern."_cp},
    {10, "Deshalb können Sie nur eine Reihe sperren, deren Summe schon stimmt,"_cp},
    {12, "deren Differenz also 0 ist."_cp},
    {14, kStockLine},
};
constexpr HelpLine kLockYBody[] = {
    {6, "Mit diesem Stein sperren Sie eine Spalte."_cp},
    {8, "Die Zahlen einer gesperrten Spalte lassen sich nicht mehr verändern."_cp},
    {10, "Deshalb können Sie nur eine Spalte sperren, deren Summe schon stimmt,"_cp},
    {12, "deren Differenz also 0 ist."_cp},
    {14, kStockLine},
};
constexpr HelpLine kEinerBody[] = {
    {6, "Dieser Stein verändert nur das Feld, auf das Sie ihn setzen."_cp},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kHorizontalBody[] = {
    {6, "Dieser Stein verändert eine ganze Reihe."_cp},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kVertikalBody[] = {
    {6, "Dieser Stein verändert eine ganze Spalte."_cp},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kKreuzBody[] = {
    {6, "Dieser Stein verändert eine ganze Reihe und eine ganze Spalte."_cp},
    {8, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kHorizontalABody[] = {
    {6, "Dieser Stein verändert eine ganze Reihe, aber nicht überall gleich viel:"_cp},
    {8, "Mit jedem Feld Abstand von dem Feld, auf das Sie ihn setzen, wird 1 weniger"_cp},
    {10, "addiert (bei \"minus\": 1 mehr abgezogen)."_cp},
    {12, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kVertikalABody[] = {
    {6, "Dieser Stein verändert eine ganze Spalte, aber nicht überall gleich viel:"_cp},
    {8, "Mit jedem Feld Abstand von dem Feld, auf das Sie ihn setzen, wird 1 weniger"_cp},
    {10, "addiert (bei \"minus\": 1 mehr abgezogen)."_cp},
    {12, kStockLine},
    {14, kExampleHeading},
};
constexpr HelpLine kKreuzABody[] = {
    {6, "Dieser Stein verändert eine Reihe und eine Spalte, aber nicht überall gleich"_cp},
    {8, "viel: Mit jedem Feld Abstand von dem Feld, auf das Sie ihn setzen, wird"_cp},
    {10, "1 weniger addiert (bei \"minus\": 1 mehr abgezogen)."_cp},
    {12, kStockLine},
    {14, kExampleHeading},
};

constexpr std::string_view kHorizontalClosing[] = {
    "Folgerung: Die Summe dieser Reihe ändert sich um den Wert mal die Anzahl"_cp,
    "           ihrer Felder, die Summe jeder Spalte um den Wert."_cp,
};
constexpr std::string_view kVertikalClosing[] = {
    "Folgerung: Die Summe dieser Spalte ändert sich um den Wert mal die Anzahl"_cp,
    "           ihrer Felder, die Summe jeder Reihe um den Wert."_cp,
};
constexpr std::string_view kKreuzClosing[] = {
    "Folgerung: Die Summe der Reihe ändert sich um den Wert mal die Anzahl ihrer"_cp,
    "           Felder, ebenso die Summe der Spalte; jede andere Reihe und"_cp,
    "           jede andere Spalte ändert ihre Summe um den Wert."_cp,
};
constexpr std::string_view kHorizontalAClosing[] = {
    "Folgerung: Je näher das gesetzte Feld an der Mitte der Reihe"_cp,
    "           liegt, desto größer wird die Summe dieser Reihe, denn um so"_cp,
    "           weniger ihrer Felder liegen weit von ihm entfernt."_cp,
};
constexpr std::string_view kVertikalAClosing[] = {
    "Folgerung: Je näher das gesetzte Feld an der Mitte der Spalte"_cp,
    "           liegt, desto größer wird die Summe dieser Spalte, denn um so"_cp,
    "           weniger ihrer Felder liegen weit von ihm entfernt."_cp,
};
constexpr std::string_view kKreuzAClosing[] = {
    "Hinweis: Diesen Stein sollten Sie immer als ersten setzen, denn"_cp,
    "         wenn schon andere Steine liegen, läßt er sich nur noch"_cp,
    "         sehr schwer passend unterbringen."_cp,
};

// In panel order: the upper row, then the lower row.
const StoneHelpPage kPages[2][7] = {
    {
        {"Hilfe zum INFO-STEIN"_cp, 0, kInfoBody, false, 0, {}},
        {"Hilfe zum AUFGEBEN-STEIN"_cp, 0, kGiveUpBody, false, 0, {}},
        {"Hilfe zum BEENDEN-STEIN"_cp, 0, kQuitBody, false, 0, {}},
        {"Hilfe zum PLUS/MINUS-STEIN"_cp, 0, kSignBody, false, 0, {}},
        {"Hilfe zum WERT-STEIN"_cp, 0, kValueBody, false, 0, {}},
        {"Hilfe zum LOCK(X)-STEIN"_cp, LockX, kLockXBody, false, 0, {}},
        {"Hilfe zum LOCK(Y)-STEIN"_cp, LockY, kLockYBody, false, 0, {}},
    },
    {
        {"Hilfe zum EINER-STEIN"_cp, Einer, kEinerBody, true, 8, {}},
        {"Hilfe zum HORIZONTAL-STEIN"_cp, Horizontal, kHorizontalBody, true, 8, kHorizontalClosing},
        {"Hilfe zum VERTIKAL-STEIN"_cp, Vertikal, kVertikalBody, true, 8, kVertikalClosing},
        {"Hilfe zum KREUZ-STEIN"_cp, Kreuz, kKreuzBody, true, 8, kKreuzClosing},
        {"Hilfe zum HORIZONTAL (A)-STEIN"_cp, HorizontalA, kHorizontalABody, true, 8, kHorizontalAClosing},
        {"Hilfe zum VERTIKAL (A)-STEIN"_cp, VertikalA, kVertikalABody, true, 8, kVertikalAClosing},
        {"Hilfe zum KREUZ (A)-STEIN"_cp, KreuzA, kKreuzABody, true, 24, kKreuzAClosing},
    },
};

// ---- The worked example ----------------------------------------------

constexpr int kExampleX = 168;
constexpr int kExampleTop = 256;
constexpr int kAfterX = 400;  // the first digit of the "Wird" grid
constexpr int kBeforeX = 216;

std::string DigitRow(const int (&grid)[6][6], int row) {
    std::string text;
    for (int c = 1; c <= 5; ++c) {
        if (c > 1) text += "  ";
        text += std::to_string(grid[c][row]);
    }
    return text;
}

void DrawExample(Shell& shell, const StoneHelpPage& page) {
    Surface& screen = shell.screen;
    for (std::size_t i = 0; i < page.closing.size(); ++i) {
        screen.DrawText(page.closingX, 352 + 16 * static_cast<int>(i), page.closing[i]);
    }
    const HelpExample example = MakeHelpExample(page.stoneKind);
    for (int r = 0; r < 5; ++r) screen.DrawText(kExampleX, kExampleTop + 16 * r, example.lines[r]);

    // The chosen cell and what the stone changed, in magenta.
    screen.SetPenColour(Magenta);
    screen.DrawText(kBeforeX + 48, kExampleTop + 32, "1");
    bool wholeRow = true;
    for (int c = 1; c <= 5; ++c) wholeRow = wholeRow && example.after[c][3] != 1;
    if (wholeRow) screen.DrawText(kAfterX, kExampleTop + 32, DigitRow(example.after, 3));
    for (int r = 1; r <= 5; ++r) {
        if (wholeRow && r == 3) continue;
        for (int c = 1; c <= 5; ++c) {
            if (example.after[c][r] == 1) continue;
            screen.DrawText(kAfterX + 24 * (c - 1), kExampleTop + 16 * (r - 1), std::to_string(example.after[c][r]));
        }
    }
}

}  // namespace

const StoneHelpPage* FindStoneHelpPage(int column, int row) {
    if (column < 1 || column > 7 || row < 1 || row > 2) return nullptr;
    return &kPages[row - 1][column - 1];
}

HelpExample MakeHelpExample(int stoneKind) {
    // The stone's own effect on a 5 x 5 grid of ones, so that the page
    // always says what the stone does.
    PuzzleState p;
    p.ColumnCount = 5;
    p.RowCount = 5;
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) p.Board[c][r] = 1;
    }
    Preview preview;
    preview.PreviewBoard = p.Board;
    ApplyStoneEffect(p, MakeMove(stoneKind, true, 3, 3, 3), preview);

    HelpExample example{};
    int before[6][6];
    for (int c = 1; c <= 5; ++c) {
        for (int r = 1; r <= 5; ++r) {
            before[c][r] = p.Board[c][r];
            example.after[c][r] = preview.PreviewBoard[c][r];
        }
    }
    for (int r = 1; r <= 5; ++r) {
        std::string& line = example.lines[r - 1];
        line = r == 1 ? "Aus : " : "      ";
        line += DigitRow(before, r);
        line += r == 1 ? "  Wird :  " : "          ";
        line += DigitRow(example.after, r);
    }
    return example;
}

bool ShowStoneHelp(Shell& shell, const PuzzleState& puzzle, int column, int row) {
    const StoneHelpPage* page = FindStoneHelpPage(column, row);
    if (!page) return false;
    if (page->stoneKind != 0 && puzzle.StoneStock[page->stoneKind] <= 0) return false;

    shell.mouse.MouseReset();
    const Rect box = layout::PanelBox(column, row);
    std::vector<std::uint8_t> picture(Surface::RectImageSize(box.left, box.top, box.right, box.bottom));
    shell.screen.SaveRect(box.left, box.top, box.right, box.bottom, picture);
    shell.screen.ClearScreen();
    shell.screen.RestoreRect(1, 1, picture, 0);
    shell.screen.RestoreRect(541, 1, picture, 0);

    shell.screen.SetPenColour(White);
    CenterLine(shell.screen, 3, page->title);
    shell.screen.SetPenColour(Yellow);
    for (const HelpLine& line : page->body) CenterLine(shell.screen, line.line, line.text);
    if (page->example) DrawExample(shell, *page);

    shell.screen.SetPenColour(White);
    WaitMouseKey(shell);
    return true;
}

}  // namespace zx
