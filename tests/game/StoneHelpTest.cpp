// The stone help pages: which open, what they show, and that they leave
// the game as it was.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "game/PlacementTurn.h"
#include "game/ProgramEntry.h"
#include "screens/StoneHelp.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::CenteredX;

using test::At;
using test::PanelBoxAt;
using test::Tap;

// The first two stock entries belong to the upper boxes 6 and 7, the other seven to the lower row
// from left to right. {0, 0, 1, 0, 1, 0, 0, 0, 1} thus stocks only the lower boxes 1, 3 and 7.
test::LevelValues LevelWithStock(std::vector<int> stock) { return test::SolvedLevel({{0, 1}, {2, 0}}, stock); }

class StoneHelp : public test::PlayingTest {
protected:
    // Taps, pauses and snapshots are queued on the device first; this call then plays them against
    // the placement step alone. Snapshots can therefore be read only afterwards, and scriptEnded
    // means the step was still running when the script ran out.
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); });
    }
};

TEST_F(StoneHelp, EveryBoxWithStockOpensItsPageWithThePictureInBothCorners) {
    // No stock may be zero here: a set stone without stock opens no page, and the loops below
    // visit all 14 boxes.
    WriteBlock({LevelWithStock({1, 2, 3, 4, 5, 6, 7, 8, 9})});
    StartOn(1);
    // Taken before the first click, because the box pictures are cut from it and each closed page
    // is compared with it.
    device.TakeSnapshot("panel");
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const std::string name = std::to_string(column) + "," + std::to_string(row);
            Tap(device, PanelBoxAt(column, row), MouseButton::Right).Pause(10).TakeSnapshot("page " + name);
            // The button that opened the page must not close it. The middle button on the next
            // line does, which also brings the panel back for the next box.
            Tap(device, test::kAnywhere, MouseButton::Right).Pause(10).TakeSnapshot("still " + name);
            Tap(device, test::kAnywhere, MouseButton::Middle).Pause(10).TakeSnapshot("closed " + name);
        }
    }
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    // The page of each box, upper row then lower row.
    const char* const titles[2][7] = {
        {"Hilfe zum INFO-STEIN", "Hilfe zum AUFGEBEN-STEIN", "Hilfe zum BEENDEN-STEIN", "Hilfe zum PLUS/MINUS-STEIN",
         "Hilfe zum WERT-STEIN", "Hilfe zum LOCK(X)-STEIN", "Hilfe zum LOCK(Y)-STEIN"},
        {"Hilfe zum EINER-STEIN", "Hilfe zum HORIZONTAL-STEIN", "Hilfe zum VERTIKAL-STEIN", "Hilfe zum KREUZ-STEIN",
         "Hilfe zum HORIZONTAL (A)-STEIN", "Hilfe zum VERTIKAL (A)-STEIN", "Hilfe zum KREUZ (A)-STEIN"},
    };
    const Snapshot& panel = Shot("panel");
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const std::string name = std::to_string(column) + "," + std::to_string(row);
            const std::string_view title = titles[row - 1][column - 1];
            const StoneHelpPage* page = FindStoneHelpPage(column, row);
            // An ASSERT, since the page is dereferenced on the next line.
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(test::German(page->title), title) << name;
            const Snapshot& shown = (column == 4 && row == 1) || (column == 3 && row == 2) || (column == 7 && row == 2)
                                        ? Keep("page " + name)
                                        : Shot("page " + name);
            SCOPED_TRACE(name);
            EXPECT_FALSE(shown.pointerVisible);
            EXPECT_TRUE(test::ShowsText(shown, CenteredX(title), 48, title, White));
            for (const HelpLine& line : page->body) {
                const std::string_view text = test::German(line.text);
                EXPECT_TRUE(test::ShowsText(shown, CenteredX(text), 16 * line.line, text, Yellow)) << line.line;
            }
            // Boxes repeat every 90 pixels and neighbours share their border column: column 1
            // spans x = 5 to 95, column 4 starts at 275 and column 7 ends at 635. The lower row
            // starts 72 pixels below the upper one.
            const int left = 5 + 90 * (column - 1);
            const int top = row == 1 ? 327 : 399;
            const auto picture = test::Block(panel, left, top, left + 90, top + 72);
            // Block takes inclusive corners, so both copies and the box itself are 91 by 73
            // pixels.
            EXPECT_EQ(test::Block(shown, 1, 1, 91, 73), picture);
            EXPECT_EQ(test::Block(shown, 541, 1, 631, 73), picture);
            EXPECT_TRUE(test::ShowsText(shown, 272, 448, "Maus-Taste !"_cp, White));
            EXPECT_TRUE(test::ShowsText(Shot("still " + name), CenteredX(title), 48, title, White))
                << "the right button does not close it";
            EXPECT_EQ(test::Block(Shot("closed " + name), 0, 0, 639, 479), test::Block(panel, 0, 0, 639, 479));
        }
    }
}

TEST_F(StoneHelp, SetStonesWithoutStockHaveNoPageButControlStonesAlwaysDo) {
    // Zero and a negative stock both count as none; the -1 belongs to the lower box 7.
    WriteBlock({LevelWithStock({0, 0, 0, 0, 0, 0, 0, 0, -1})});
    StartOn(1);
    device.TakeSnapshot("panel");
    // Only columns 6 and 7 of the upper row hold set stones; columns 1 to 5 are control stones,
    // which have no stock.
    for (int column = 6; column <= 7; ++column) {
        Tap(device, PanelBoxAt(column, 1), MouseButton::Right)
            .Pause(10)
            .TakeSnapshot("upper " + std::to_string(column));
    }
    // No closing taps are queued in between. A page that opened by mistake would stay up through
    // the right clicks that follow and spoil the later snapshots too.
    for (int column = 1; column <= 7; ++column) {
        Tap(device, PanelBoxAt(column, 2), MouseButton::Right)
            .Pause(10)
            .TakeSnapshot("lower " + std::to_string(column));
    }
    // The counterpart to the nine clicks without effect: it shows that right clicks still reach
    // the panel and that a control stone ignores the empty stock.
    Tap(device, PanelBoxAt(3, 1), MouseButton::Right).Pause(10).TakeSnapshot("quit stone");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    const auto panel = test::Block(Shot("panel"), 0, 0, 639, 479);
    for (const std::string name :
         {"upper 6", "upper 7", "lower 1", "lower 2", "lower 3", "lower 4", "lower 5", "lower 6", "lower 7"}) {
        EXPECT_EQ(test::Block(Shot(name), 0, 0, 639, 479), panel) << name;
        // An open page hides the pointer, so a visible one rules out that a page was begun.
        EXPECT_TRUE(Shot(name).pointerVisible) << name << ": not even a mouse reset";
    }
    EXPECT_TRUE(test::ShowsText(Shot("quit stone"), CenteredX("Hilfe zum BEENDEN-STEIN"), 48,
                                "Hilfe zum BEENDEN-STEIN"_cp, White));
}

TEST_F(StoneHelp, PagesOpenedAndClosedManyTimesLeaveTheGameAsItWas) {
    WriteBlock({LevelWithStock({1, 1, 1, 1, 1, 1, 1, 1, 1})});
    StartOn(1);
    // A copy by value, so that changes made during play don't reach it.
    const PuzzleState before = game.puzzle;
    device.TakeSnapshot("panel");
    // Column and row step with periods 7 and 2, which share no factor, so 14 rounds visit every
    // box once: i = 0 is box 1,1 and i = 7 is box 1,2. Sixty rounds open each box at least four
    // times.
    for (int i = 0; i < 60; ++i) {
        Tap(device, PanelBoxAt(i % 7 + 1, i % 2 + 1), MouseButton::Right);
        Tap(device, test::kAnywhere);
    }
    device.Pause(10).TakeSnapshot("after");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(test::Block(Shot("after"), 0, 0, 639, 479), test::Block(Shot("panel"), 0, 0, 639, 479));
    EXPECT_EQ(game.puzzle.Board, before.Board);
    EXPECT_EQ(game.puzzle.StoneStock, before.StoneStock);
    // The example on the lower pages is worked with plus and 3. Neither may end up in the player's
    // own choice.
    EXPECT_EQ(game.puzzle.chosen.Sign, before.chosen.Sign);
    EXPECT_EQ(game.puzzle.chosen.BaseValue, before.chosen.BaseValue);
}

TEST(StoneHelpPages, NoBoxOutsideThePanelHasAPage) {
    // One case lies beyond the corner and one beyond each side of the 7 by 2 panel. Rows and
    // columns count from 1, so 0 is already outside.
    for (auto [column, row] : {std::pair{0, 0}, {0, 1}, {8, 1}, {1, 0}, {1, 3}}) {
        EXPECT_EQ(FindStoneHelpPage(column, row), nullptr) << column << "," << row;
    }
}

TEST(StoneHelpPages, TextsFitTheirLinesAndContinuationsAlign) {
    // Both languages are measured, because a translation can be longer than the text it replaces.
    for (const Language language : {Language::German, Language::English}) {
        const Catalogue& texts = Catalogue::Of(language);
        SCOPED_TRACE(std::string(LanguageName(language)));
        for (int row = 1; row <= 2; ++row) {
            for (int column = 1; column <= 7; ++column) {
                const StoneHelpPage& page = *FindStoneHelpPage(column, row);
                SCOPED_TRACE(std::string(page.title.utf8));
                // 80 characters of 8 pixels fill the 640 pixel screen.
                EXPECT_LE(Tr(texts, page.title).size(), 80u);
                int previous = 0;
                for (const HelpLine& line : page.body) {
                    EXPECT_LE(Tr(texts, line.text).size(), 80u) << line.line;
                    EXPECT_GT(line.line, previous) << "lines in order, one text per line";
                    previous = line.line;
                }
                for (std::size_t i = 0; i < page.closing.size(); ++i) {
                    const std::string_view text = Tr(texts, page.closing[i]);
                    // Closing lines start at closingX instead of being centred, so the margin
                    // counts: from x = 24 there is room for 77 characters, from x = 8 for 79.
                    EXPECT_LE(page.closingX + 8 * static_cast<int>(text.size()), 640) << i;
                    // The first line's label may be padded with spaces.
                    const std::string_view first = Tr(texts, page.closing[0]);
                    // Finds the column where the text after the label begins: the search starts at
                    // the first space, which ends the label, and skips the padding. "Hinweis:
                    // Diesen" has its space at index 8 and gives 9. closing[0] exists here, as the
                    // loop body runs only for a page with closing lines.
                    const std::size_t lead = first.find_first_not_of(' ', first.find(' '));
                    if (i > 0) {
                        EXPECT_EQ(text.find_first_not_of(' '), lead)
                            << "line " << i << " starts under the first one's text";
                    }
                }
            }
        }
    }
}

TEST(StoneHelpPages, TheLineNumbersOfEachPage) {
    struct Case {
        int column, row;
        std::vector<int> lines;
        int stockLine;  // 0: none
        std::size_t closingLines;
        int closingX;
    };
    // The table fixes the layout of all 14 pages. The (A) stones need two more lines of
    // description, which moves their stock line from 8 to 12, while the example's heading stays on
    // 14.
    const Case cases[] = {
        {1, 1, {6, 8}, 0, 0, 0},
        {2, 1, {6, 8}, 0, 0, 0},
        {3, 1, {6}, 0, 0, 0},
        {4, 1, {6, 8}, 0, 0, 0},
        {5, 1, {6, 8, 10, 12, 14, 16}, 0, 0, 0},
        {6, 1, {6, 8, 10, 12, 14}, 14, 0, 0},
        {7, 1, {6, 8, 10, 12, 14}, 14, 0, 0},
        {1, 2, {6, 8, 14}, 8, 0, 8},
        {2, 2, {6, 8, 14}, 8, 2, 8},
        {3, 2, {6, 8, 14}, 8, 2, 8},
        {4, 2, {6, 8, 14}, 8, 3, 8},
        {5, 2, {6, 8, 10, 12, 14}, 12, 3, 8},
        {6, 2, {6, 8, 10, 12, 14}, 12, 3, 8},
        {7, 2, {6, 8, 10, 12, 14}, 12, 3, 24},
    };
    const std::string_view stockLine = "Die Zahl in der Ecke gibt die Anzahl der verfügbaren Steine an."_cp;
    for (const Case& c : cases) {
        const StoneHelpPage& page = *FindStoneHelpPage(c.column, c.row);
        SCOPED_TRACE(std::string(page.title.utf8));
        std::vector<int> lines;
        for (const HelpLine& line : page.body) {
            lines.push_back(line.line);
            // Comparing two truth values checks both directions: the sentence stands on the
            // expected line and on no other. With stockLine 0 it may not appear at all, as no body
            // line has that number.
            EXPECT_EQ(test::German(line.text) == stockLine, line.line == c.stockLine) << line.line;
            if (page.example) {
                EXPECT_EQ(line.text.utf8 == "Beispiel : +/- = + ; Wert = 3", line.line == 14);
            }
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(page.example, c.row == 2);
        EXPECT_EQ(page.closing.size(), c.closingLines);
        // Without closing lines closingX goes unchecked, so the 8 in the table for box 1,2 has no
        // effect.
        if (c.closingLines > 0) {
            EXPECT_EQ(page.closingX, c.closingX);
            // The start position tells the two labels apart: "Folgerung:" has 10 characters and
            // starts at x = 8, "Hinweis:" has 8 and starts at 24.
            EXPECT_EQ(page.closing[0].utf8.substr(0, c.closingX == 8 ? 10 : 8),
                      c.closingX == 8 ? "Folgerung:" : "Hinweis:");
        }
    }
}

TEST(StoneHelpPages, TheExampleShowsWhatEachStoneDoesToAGridOfOnes) {
    struct Case {
        int kind;
        const char* row3;     // the third line's right grid
        const char* column3;  // column 3 of the right grid, top to bottom
    };
    // The stone has value +3 and sits on the middle cell of a 5 by 5 grid of ones. Plain stones
    // make each cell they reach 1 + 3 = 4. The (A) stones lose one per step from the centre,
    // adding 3, 2 and 1, which gives 2 3 4 3 2 along a line.
    const Case cases[] = {
        {Einer, "1  1  4  1  1", "11411"},       {Horizontal, "4  4  4  4  4", "11411"},
        {Vertikal, "1  1  4  1  1", "44444"},    {Kreuz, "4  4  4  4  4", "44444"},
        {HorizontalA, "2  3  4  3  2", "11411"}, {VertikalA, "1  1  4  1  1", "23432"},
        {KreuzA, "2  3  4  3  2", "23432"},
    };
    for (const Case& c : cases) {
        const HelpExample example = MakeHelpExample(c.kind);
        SCOPED_TRACE(c.kind);
        // The 6 leading blanks and the 10 in the middle take the place of "Aus : " and "  Wird :
        // " in the first line, so the grids stay aligned below it.
        EXPECT_EQ(example.lines[2], std::string("      1  1  1  1  1          ") + c.row3);
        std::string column;
        // The grid is indexed by column first, then row, both from 1.
        for (int r = 1; r <= 5; ++r) column += std::to_string(example.after[3][r]);
        EXPECT_EQ(column, c.column3);
    }
    EXPECT_EQ(MakeHelpExample(Einer).lines[0], "Aus : 1  1  1  1  1  Wird :  1  1  1  1  1");
}

TEST_F(StoneHelp, TheExampleMarksTheChosenAndTheChangedCellsInMagenta) {
    // Stock only for the three stones whose pages are opened below.
    WriteBlock({LevelWithStock({0, 0, 1, 0, 1, 0, 0, 0, 1})});
    StartOn(1);
    Tap(device, PanelBoxAt(1, 2), MouseButton::Right).Pause(10).TakeSnapshot("EINER");
    Tap(device, test::kAnywhere);
    Tap(device, PanelBoxAt(3, 2), MouseButton::Right).Pause(10).TakeSnapshot("VERTIKAL");
    Tap(device, test::kAnywhere);
    Tap(device, PanelBoxAt(7, 2), MouseButton::Right).Pause(10).TakeSnapshot("KREUZ (A)");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& einer = Keep("EINER");
    EXPECT_TRUE(test::ShowsText(einer, 168, 256, "Aus : 1  1  1  1  1  Wird :  1  1  1  1  1", Yellow));
    // The text starts at x = 168. Its left grid begins 6 characters later at 216 and the right one
    // 29 characters later at 400. Numbers stand 3 characters apart, so the middle ones are at 264
    // and 448; the third row is at 256 + 2 * 16 = 288.
    EXPECT_TRUE(test::ShowsText(einer, 264, 288, "1", Magenta));
    EXPECT_TRUE(test::ShowsText(einer, 448, 288, "4", Magenta));
    EXPECT_TRUE(test::ShowsText(einer, 424, 288, "1", Yellow));
    // The rows above and below the centre, where this stone changes nothing; 288 is left out
    // because its 4 is magenta.
    for (int y : {256, 272, 304, 320}) EXPECT_TRUE(test::ShowsText(einer, 448, y, "1", Yellow)) << y;
    // Closing lines would start at y = 352, as on the last page below.
    EXPECT_EQ(test::CountColour(test::Block(einer, 0, 352, 639, 400), Yellow), 0) << "no closing lines";

    const Snapshot& vertikal = Keep("VERTIKAL");
    for (int y : {256, 272, 288, 304, 320}) EXPECT_TRUE(test::ShowsText(vertikal, 448, y, "4", Magenta)) << y;
    // The left end of the middle row, outside the column this stone changes.
    EXPECT_TRUE(test::ShowsText(vertikal, 400, 288, "1", Yellow));

    const Snapshot& kreuzA = Keep("KREUZ (A)");
    EXPECT_TRUE(test::ShowsText(kreuzA, 400, 288, "2  3  4  3  2", Magenta));
    // The row at 288 is missing because the check of the whole middle row already covers it.
    const std::pair<int, const char*> column[] = {{256, "2"}, {272, "3"}, {304, "3"}, {320, "2"}};
    for (auto [y, digit] : column) EXPECT_TRUE(test::ShowsText(kreuzA, 448, y, digit, Magenta)) << y;
    EXPECT_TRUE(
        test::ShowsText(kreuzA, 24, 352, "Hinweis: Diesen Stein sollten Sie immer als ersten setzen, denn", Yellow));
}

}  // namespace
}  // namespace zx
