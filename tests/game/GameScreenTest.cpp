// The game screen drawn from a loaded level, and the placements that
// change it in place: preview, commit, cancel, the lock stones.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "game/LoadLevel.h"
#include "game/PlaceStone.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "rules/PuzzleState.h"
#include "rules/SolutionCheck.h"
#include "rules/StoneEffects.h"
#include "screens/GameScreen.h"
#include "screens/GridRedraw.h"
#include "screens/Layout.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

// Checks the drawn screen pixel by pixel against texts and colours at fixed positions, against
// stored pictures and against earlier copies of itself. A test writes a level file, loads it, aims
// a stone in the puzzle state, and then calls the preview functions directly or runs PlaceStone
// with scripted mouse input. The puzzle state and the drawing surface are shared between these
// steps, so a change to the state shows only after a drawing call. Partial redraws are proven by
// comparing them with a full ShowGameScreen of the same state.
std::string ExampleLevel() { return test::ReadFixture("Example.lvl"); }

// A level given by its cells; the targets are the sums plus the wanted
// differences.
struct TestLevel {
    // Also the length rowDiffs and columnDiffs must reach at least: LevelText reads one entry per
    // row and per column without checking.
    int columns;
    int rows;
    // Called with 1-based column and row, and more than once for a cell, so it must give the same
    // answer every time.
    int (*cell)(int column, int row);
    // Wanted target minus sum: a row summing to 4 with an entry of 3 gets the target 7, and the
    // screen then shows +3.
    std::vector<int> rowDiffs;
    std::vector<int> columnDiffs;
    // In the order of the stone kinds, which count from 1, so the first entry belongs to kind 1.
    std::vector<int> stocks;
    int maxValue;
};

// Walks the cells twice. The column pass fills the cell list and the column targets together; the
// row pass calls the cell function again, because the row sums are complete only after the last
// column.
std::string LevelText(const TestLevel& level) {
    test::LevelValues values{level.columns, level.rows, {}, {}, {}, level.stocks, level.maxValue};
    for (int c = 1; c <= level.columns; ++c) {
        int sum = 0;
        for (int r = 1; r <= level.rows; ++r) {
            // Columns are the outer loop because the list runs down one column before it starts
            // the next.
            values.cellsByColumn.push_back(level.cell(c, r));
            sum += level.cell(c, r);
        }
        values.columnTargets.push_back(sum + level.columnDiffs[c - 1]);
    }
    for (int r = 1; r <= level.rows; ++r) {
        int sum = 0;
        for (int c = 1; c <= level.columns; ++c) sum += level.cell(c, r);
        values.rowTargets.push_back(sum + level.rowDiffs[r - 1]);
    }
    return test::LevelFileText(values);
}

// Spreads values from -9 to 9 over the grid, since the remainder lies between 0 and 18. Cell (1,1)
// gives 10 % 19 - 9 = 1, and cell (7,6) gives 63 % 19 - 9 = -3.
int BigCell(int c, int r) { return (c * 3 + r * 7) % 19 - 9; }

// Row 6 and column 7 have the difference 0 because the lock tests need lines that can be locked,
// while row 2 and column 2 must keep a difference for the refusals. The other entries vary in sign
// and digit count. The row differences total -21 and the column differences 1290; a cell change
// moves both totals alike, so no board can solve this level.
const TestLevel kBigLevel = {
    10,
    10,
    BigCell,
    {0, 2, -3, 7, -12, 0, 1, -1, 25, -40},
    {0, -105, 100, 300, 1000, -7, 0, 3, -256, 255},
    {2, 1, 3, 4, 5, 6, 7, 8, 12},
    12,
};

// The all-black picture that "nothing drawn here" is measured against.
Snapshot Blank() {
    Snapshot s;
    s.pixels.assign(kScreenWidth * kScreenHeight, Black);
    return s;
}

// Sets up levels and aims for the tests below, which use game, the program state, and device, the
// scripted mouse.
class GameScreen : public test::ScenarioTest {
protected:
    // Puts the level where LoadLevel will look for it, then loads it, which also draws the screen.
    // The number must fit into 0 to 255, as it is narrowed to a byte for both the file name and
    // the game state.
    void StartLevel(const std::string& block, int number, const std::string& contents) {
        // A surface that is already open stays as it is, so a level can be started on it.
        if (!game.shell.GraphicsIsOpen()) game.shell.GraphicsOpen(9, 2, "");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before LoadLevel opens it. Binary mode keeps the line ends exactly as given.
        std::ofstream(LevelFileName(block, static_cast<std::uint8_t>(number)), std::ios::binary) << contents;
        // Name, block and number go in before loading: LoadLevel gets nothing but the game, and
        // the information area shows these three.
        game.CurrentPlayer.PlayerName = "Anna";
        game.CurrentPlayer.LevelBlockName = block;
        game.LevelNumber = static_cast<std::uint8_t>(number);
        LoadLevel(game);
    }

    // What the surface holds now (the device sees it only at a wait).
    Snapshot Screen() const {
        Snapshot s;
        // Copies the pixels, so a picture taken earlier stays unchanged while the surface is drawn
        // on.
        s.pixels.assign(game.shell.screen.Pixels(), game.shell.screen.Pixels() + kScreenWidth * kScreenHeight);
        return s;
    }

    // The legend of the center phase, as the placement turn leaves it.
    void EnterCenterPhase() {
        // Each call names the old text and the new one, so the legend must still be that of a
        // fresh full draw. Without this step the cancel tests would start from a legend that
        // cancelling does not bring back.
        ReplaceLegendText(game.shell.screen, layout::kLegendLeftY, kLegendChooseStone, kLegendPlaceStone);
        ReplaceLegendText(game.shell.screen, layout::kLegendRightY, kLegendHelp, kLegendOtherStone);
    }

    // What the placement turn does before a placement.
    void Aim(int kind, const char* sign, int baseValue, int column, int row) {
        // Changes the state alone; nothing is drawn until a preview or PlaceStone runs.
        PuzzleState& p = game.puzzle;
        p.chosen.SelectedStone = static_cast<std::uint8_t>(kind);
        p.chosen.Sign = sign;
        p.chosen.BaseValue = static_cast<std::uint8_t>(baseValue);
        p.chosen.CenterColumn = static_cast<std::uint8_t>(column);
        p.chosen.CenterRow = static_cast<std::uint8_t>(row);
    }

    // Holds buttons down before the next decision wait.
    void HoldButtons(bool left, bool right) {
        // Presses are queued in the device and reach the mouse state only through polling, hence
        // the loop below.
        if (left) device.Press(MouseButton::Left);
        if (right) device.Press(MouseButton::Right);
        for (int i = 0; i < 100; ++i) {
            const MouseStateRecord& m = game.shell.mouse.MousePoll();
            // Compares both buttons, so a single button that arrives first does not end the loop
            // when both are wanted.
            if (m.Left == left && m.Right == right) return;
        }
        // Ends this helper only; the calling test goes on with the failure recorded.
        FAIL() << "buttons not held";
    }
};

// The first pixel where two pictures differ inside a rectangle, or "".
std::string FirstDifference(const Snapshot& a, const Snapshot& b, int left, int top, int right, int bottom) {
    // Goes row by row from the top with all four borders included. An empty rectangle, with top
    // below bottom, counts as equal. Returning text instead of a bool makes a failed comparison
    // name the pixel and both colours.
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return "(" + std::to_string(x) + "," + std::to_string(y) + "): " + std::to_string(a.At(x, y)) +
                       " against " + std::to_string(b.At(x, y));
            }
        }
    }
    return "";
}

// The grid with its differences: everything left of the separator line and above the bar.
std::string GridRegionDifference(const Snapshot& a, const Snapshot& b) { return FirstDifference(a, b, 0, 0, 399, 319); }

// The level is 3 columns by 2 rows. Cells are 30 wide and 25 high from (5,5), so the grid ends at
// x 95 and y 55, and the differences begin 2 pixels beyond, at x 97 and y 57.
TEST_F(GameScreen, ShowsTheExampleLevel) {
    StartLevel("Test", 12, ExampleLevel());
    const Snapshot s = Screen();
    test::WriteSnapshot(s, "GameScreen.example");

    // Differences 3 and 0 beside the rows, 1, 1, 1 with "+" below the columns.
    EXPECT_TRUE(test::ShowsText(s, 97, 14, "+3", Magenta));
    EXPECT_TRUE(test::ShowsText(s, 97, 39, "+0", Yellow));
    for (int x : {20, 50, 80}) {
        EXPECT_TRUE(test::ShowsText(s, x, 57, "+", Magenta)) << x;
        EXPECT_TRUE(test::ShowsText(s, x, 66, "1", Magenta)) << x;
        // The digit at y 66 is 8 pixels high, so a second character would show from y 74 on.
        EXPECT_EQ(FirstDifference(s, Blank(), x, 74, x + 7, 319), "") << "one digit only";
    }
    // The drawn numbers could be right while the state is wrong, so the state is checked too. Its
    // arrays count from 1.
    EXPECT_EQ(game.puzzle.RowDiff[1], 3);
    EXPECT_EQ(game.puzzle.ColumnDiff[2], 1);

    // Values, negatives one character further left.
    EXPECT_TRUE(test::ShowsText(s, 20, 14, "1", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 12, 39, "-2", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 50, 14, "0", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 50, 39, "3", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 80, 14, "4", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 72, 39, "-1", Yellow));

    // Red grid lines: frame, the row line at y 30, column lines at x 35 and 65.
    for (auto [x, y] : {std::pair{5, 5}, {95, 5}, {95, 55}, {5, 55}, {50, 30}, {35, 20}, {65, 45}, {95, 30}}) {
        EXPECT_EQ(s.At(x, y), Red) << x << "," << y;
    }
    // The frame's right edge is x 95, so this pixel catches a row line drawn one too long.
    EXPECT_EQ(s.At(96, 30), Black) << "nothing right of the grid";

    // Information area and separator.
    EXPECT_TRUE(test::ShowsText(s, 410, 30, "Spielername :"_cp, White));
    EXPECT_TRUE(test::ShowsText(s, 522, 30, "Anna", White));
    EXPECT_TRUE(test::ShowsText(s, 410, 60, "Level-Block :"_cp, White));
    EXPECT_TRUE(test::ShowsText(s, 522, 60, "Test", White));
    EXPECT_TRUE(test::ShowsText(s, 410, 90, "Level-Nummer:"_cp, White));
    EXPECT_TRUE(test::ShowsText(s, 522, 90, "12", White));
    EXPECT_TRUE(test::ShowsText(s, 410, 300, "Linke Taste :"_cp, White));
    EXPECT_TRUE(test::ShowsText(s, 410, 310, "Rechte Taste:"_cp, White));
    EXPECT_TRUE(test::ShowsText(s, 514, 300, "Stein wählen"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(s, 514, 310, "Hilfe aufrufen"_cp, Yellow));
    // A freshly loaded level has no chosen stone yet, so its heading must be absent.
    EXPECT_FALSE(test::ShowsText(s, 460, 150, "Gewählter Stein"_cp, White));
    for (auto [x, y] : {std::pair{1, 320}, {640 - 1, 321}, {400, 0}, {400, 160}, {400, 319}}) {
        EXPECT_EQ(s.At(x, y), White) << x << "," << y;
    }
    // The bar starts at x 1, not 0, and the separator checked next is a single pixel wide.
    EXPECT_EQ(s.At(0, 320), Black);
    EXPECT_EQ(s.At(401, 160), Black);

    // Panel: frame, control stones, the one stone in stock, empty boxes for the rest.
    for (auto [x, y] : {std::pair{5, 327}, {635, 471}, {95, 350}, {545, 420}, {320, 399}}) {
        EXPECT_EQ(s.At(x, y), Red) << x << "," << y;
    }
    EXPECT_EQ(s.At(49, 370), Cyan) << "the i";
    EXPECT_EQ(s.At(49, 339), Cyan) << "its dot";
    EXPECT_EQ(s.At(115, 384), Cyan) << "the A";
    EXPECT_EQ(s.At(139, 353), Black) << "the A's inner square";
    EXPECT_EQ(s.At(139, 383), Black) << "between the A's legs";
    EXPECT_EQ(s.At(230, 340), Cyan) << "the E";
    EXPECT_EQ(s.At(240, 351), Black) << "the E's gap";
    EXPECT_EQ(s.At(319, 343), Cyan) << "a plus";
    EXPECT_EQ(s.At(300, 363), Cyan);
    EXPECT_TRUE(test::ShowsText(s, 390, 330, "WERT:", Cyan));
    EXPECT_TRUE(test::ShowsText(s, 406, 356, "1", Cyan));
    EXPECT_TRUE(test::ShowsText(s, 388, 390, "Max:", Brown));
    EXPECT_TRUE(test::ShowsText(s, 428, 390, "1", Brown));
    for (auto [x, y] : {std::pair{370, 350}, {450, 370}, {396, 360}, {424, 365}, {383, 360}, {383, 355}, {437, 360}}) {
        EXPECT_EQ(s.At(x, y), Yellow) << x << "," << y;
    }
    // The count of the Horizontal stone, the one kind in stock here; the loop below therefore
    // leaves that kind out.
    EXPECT_TRUE(test::ShowsText(s, 97, 401, "1", Brown));
    EXPECT_EQ(s.At(109, 426), Yellow);
    EXPECT_EQ(s.At(129, 440), Yellow);
    EXPECT_EQ(s.At(169, 446), Yellow);
    for (int kind : {LockX, LockY, Einer, Vertikal, Kreuz, HorizontalA, VertikalA, KreuzA}) {
        const Rect b = SetStoneBox(kind);
        // Stays strictly inside the box, because its border belongs to the red frame. The
        // assertion is fatal so that a stone drawn by mistake reports one pixel and not hundreds.
        for (int y = b.top + 1; y < b.bottom; ++y) {
            for (int x = b.left + 1; x < b.right; ++x) ASSERT_EQ(s.At(x, y), Black) << kind << " at " << x << "," << y;
        }
    }
}

TEST_F(GameScreen, ShowsATenByTenLevelWithLocksAndLongDifferences) {
    StartLevel("Zahlengarten", 50, LevelText(kBigLevel));
    PuzzleState& p = game.puzzle;
    // Locks and stone settings are written straight into the state, so the full draw below is
    // needed to make them visible.
    p.RowLock[6] = 1;
    p.ColumnLock[7] = 1;
    p.chosen.Sign = "minus";
    p.chosen.BaseValue = 5;
    ShowGameScreen(game);
    const Snapshot s = Screen();
    test::WriteSnapshot(s, "GameScreen.10x10");

    EXPECT_TRUE(test::ShowsText(s, 522, 60, "Zahlengarten", White));
    EXPECT_TRUE(test::ShowsText(s, 522, 90, "50", White));
    // Row differences from x 307.
    EXPECT_TRUE(test::ShowsText(s, 307, 14, "+0", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 307, 39, "+2", Magenta));
    EXPECT_TRUE(test::ShowsText(s, 307, 64, "-3", Magenta));
    EXPECT_TRUE(test::ShowsText(s, 307, 114, "-12", Magenta));
    EXPECT_TRUE(test::ShowsText(s, 307, 239, "-40", Magenta));
    // Column differences from y 257, their digits downwards at 266, 275, 284, ...
    const auto column = [&](int c, const std::string& downwards, int colour) {
        const int x = (c - 1) * 30 + 20;
        for (std::size_t i = 0; i < downwards.size(); ++i) {
            const int y = i == 0 ? 257 : 257 + 9 * static_cast<int>(i);
            EXPECT_TRUE(test::ShowsText(s, x, y, downwards.substr(i, 1), colour)) << "column " << c << " line " << i;
        }
        EXPECT_EQ(FirstDifference(s, Blank(), x, 257 + 9 * static_cast<int>(downwards.size()), x + 7, 319), "")
            << "nothing below column " << c;
    };
    column(1, "+0", Yellow);
    column(2, "-105", Magenta);
    column(3, "+100", Magenta);
    column(4, "+300", Magenta);
    column(5, "+1000", Magenta);
    column(6, "-7", Magenta);
    column(7, "+0", Yellow);
    column(9, "-256", Magenta);
    column(10, "+255", Magenta);

    // Locked row 6 and column 7 green, the rest yellow.
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
            const int v = BigCell(c, r);
            // A minus sign takes one 8-pixel character to the left, so digits stay aligned. Cell
            // (7,6) holds -3 and starts at 180 + 12 = 192.
            const int x = (c - 1) * 30 + (v < 0 ? 12 : 20);
            EXPECT_TRUE(test::ShowsText(s, x, (r - 1) * 25 + 14, std::to_string(v), r == 6 || c == 7 ? Green : Yellow))
                << c << "," << r;
        }
    }
    // The sign stone shows a minus, the value stone 5 and 12; every set stone with its count.
    EXPECT_EQ(s.At(319, 343), Black);
    // The horizontal bar remains while the pixel above it, part of the plus's upright, is black:
    // together they tell a minus from a plus.
    EXPECT_EQ(s.At(319, 363), Cyan);
    EXPECT_TRUE(test::ShowsText(s, 406, 356, "5", Cyan));
    EXPECT_TRUE(test::ShowsText(s, 428, 390, "12", Brown));
    // Entry 0 is a filler, so that a kind, counted from 1, can be used as the index.
    const int stocks[] = {0, 2, 1, 3, 4, 5, 6, 7, 8, 12};
    for (int kind = 1; kind <= 9; ++kind) {
        const Rect b = SetStoneBox(kind);
        EXPECT_TRUE(test::ShowsText(s, b.left + 2, b.top + 2, std::to_string(stocks[kind]), Brown)) << kind;
    }
    EXPECT_EQ(s.At(495, 340), Yellow) << "the filled L of LockX";
    EXPECT_EQ(s.At(570, 370), Yellow) << "the filled L of LockY";
    EXPECT_EQ(s.At(505, 340), Black) << "beside the L";
    EXPECT_EQ(s.At(609, 353), Yellow);
    EXPECT_EQ(s.At(589, 416), Yellow) << "KreuzA's minus marks";
    EXPECT_EQ(s.At(569, 436), Yellow);
}

// One placement, previewed, then cancelled or committed.
struct RedrawCase {
    // Serves as the test's name suffix and as part of the stored picture's name. It must be unique
    // and made of letters and digits, and renaming a case means renaming its picture.
    const char* name;
    int kind;
    const char* sign;
    int baseValue;
    int column;
    int row;
    // Line numbers counted from 1. The empty defaults let a case without locks leave both lists
    // out.
    std::vector<int> lockedRows = {};
    std::vector<int> lockedColumns = {};
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RedrawCase;
// otherwise failures print the raw bytes of the parameter.
void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

// The trailing lists are locked rows first, then locked columns, so a case with only a locked
// column needs an empty list before it. In the first case cell (5,2) goes from 1 to 6, which takes
// 5 from both its row and its column difference.
const std::vector<RedrawCase> kRedraws = {
    // Row 2's difference +2 becomes -3, and column 5's +1000 becomes +995.
    {"EinerTurnsPlusTwoIntoMinusThree", Einer, "plus", 5, 5, 2},
    // Row 2's difference +2 becomes -8; column 5's four digits become three.
    {"HorizontalTurnsADifferenceNegative", Horizontal, "plus", 1, 3, 2},
    {"VertikalMinusInALockedRow", Vertikal, "minus", 4, 5, 3, {6}},
    {"KreuzAWithLockedLines", KreuzA, "plus", 9, 4, 4, {6}, {7}},
    {"EinerToANegativeValue", Einer, "minus", 9, 10, 10},
    {"HorizontalAMinusWholeRow", HorizontalA, "minus", 12, 1, 9, {}, {7}},
};

// Joining the parameter interface to GameScreen lets these tests reuse its helpers while each runs
// once per case.
class GridRedraw : public GameScreen, public ::testing::WithParamInterface<RedrawCase> {
protected:
    void SetUp() override {
        StartLevel("Zahlengarten", 50, LevelText(kBigLevel));
        // The locks must be set before the full draw, which colours them, and the legend must
        // change after it, because the draw brings back the opening legend.
        for (int r : GetParam().lockedRows) game.puzzle.RowLock[r] = 1;
        for (int c : GetParam().lockedColumns) game.puzzle.ColumnLock[c] = 1;
        ShowGameScreen(game);
        EnterCenterPhase();
    }
    void AimAndPreview() {
        const RedrawCase& t = GetParam();
        Aim(t.kind, t.sign, t.baseValue, t.column, t.row);
        // The preview carries its own board, while the differences it leads to are written into
        // the puzzle. Both are needed for drawing, and the puzzle must later be either committed
        // or withdrawn.
        preview = PreparePreview(game.puzzle, game.puzzle.chosen);
        DrawPreview(game.shell.screen, game.puzzle, preview);
    }
    // Kept between the steps because committing and cancelling need the preview that was drawn.
    Preview preview;
};

// The preview board in its colours (locked green, changed light blue)
// and the differences it leaves, as pictures checked by eye.
TEST_P(GridRedraw, PreviewMatchesItsPicture) {
    AimAndPreview();
    const Snapshot s = Screen();
    // Depends on the stored picture, so an intended change of layout or colour needs a new picture
    // for each case.
    EXPECT_TRUE(test::MatchesGolden(s, std::string("PreviewOf") + GetParam().name));
    EXPECT_TRUE(test::ShowsText(s, 514, 300, "Stein setzen"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(s, 514, 310, "NICHT setzen"_cp, Yellow));
}

TEST_P(GridRedraw, CancelLeavesTheGridAsTheFullDrawShowsIt) {
    const Snapshot before = Screen();
    const CellGrid board = game.puzzle.Board;
    AimAndPreview();
    // Without this guard a preview that drew nothing would pass the comparisons below.
    ASSERT_NE(GridRegionDifference(Screen(), before), "") << "the preview shows something";
    // The state goes back first, because CancelPreview repaints from the puzzle.
    WithdrawPreview(game.puzzle);
    CancelPreview(game.shell.screen, game.puzzle, preview);
    EXPECT_EQ(game.puzzle.Board, board);
    EXPECT_EQ(FirstDifference(Screen(), before, 0, 0, 639, 479), "") << "the whole screen as before the preview";
    const Snapshot cancelled = Screen();
    // A second, independent check: the cancelled grid must also equal one drawn from scratch. Only
    // the grid region is compared, as the full draw resets the legend.
    ShowGameScreen(game);
    EXPECT_EQ(GridRegionDifference(cancelled, Screen()), "");
    // The state counts lines from 1 and the level's lists from 0.
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(game.puzzle.RowDiff[r], kBigLevel.rowDiffs[r - 1]) << r;
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(game.puzzle.ColumnDiff[c], kBigLevel.columnDiffs[c - 1]) << c;
}

TEST_P(GridRedraw, CommitLeavesTheGridAsTheFullDrawShowsIt) {
    AimAndPreview();
    // Board and differences are copied before the commit, to show that the player gets exactly
    // what the preview promised.
    const CellGrid previewBoard = preview.PreviewBoard;
    const auto previewDiffs = game.puzzle.RowDiff;
    // The state is committed before the drawing, which receives only the puzzle and no preview.
    CommitPlacement(game.puzzle, game.puzzle.chosen, preview);
    CommitPreview(game.shell.screen, game.puzzle);
    EXPECT_EQ(game.puzzle.Board, previewBoard);
    EXPECT_EQ(game.puzzle.RowDiff, previewDiffs);
    const Snapshot committed = Screen();
    EXPECT_TRUE(test::ShowsText(committed, 514, 300, "Stein setzen"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(committed, 514, 310, "Anderer Stein"_cp, Yellow));
    ShowGameScreen(game);
    EXPECT_EQ(GridRegionDifference(committed, Screen()), "");

    // Both buttons: the commit, then a cancel that redraws the same state.
    EnterCenterPhase();
    AimAndPreview();
    CommitPlacement(game.puzzle, game.puzzle.chosen, preview);
    CommitPreview(game.shell.screen, game.puzzle);
    const Snapshot again = Screen();
    // After a commit the withdrawal must land on the committed state, not on the one before it, so
    // the repaint may not alter a single pixel.
    WithdrawPreview(game.puzzle);
    CancelPreview(game.shell.screen, game.puzzle, preview);
    EXPECT_EQ(FirstDifference(Screen(), again, 0, 0, 639, 479), "");
}

// Takes the test names from the cases in place of running numbers, so a failure names its
// placement.
INSTANTIATE_TEST_SUITE_P(Placements, GridRedraw, ::testing::ValuesIn(kRedraws),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(GameScreen, PreviewColoursFollowTheMarksNotTheValues) {
    // A 9 raised and held at 9 is still shown as touched.
    StartLevel("Neun", 1, "2\n1\n9\n0\n9\n9\n0\n0\n0\n1\n0\n0\n0\n0\n0\n0\n9\n");
    EnterCenterPhase();
    // Adds 3 to a row of 9 and 0 whose target is 9. The 9 would become 12 and is held at 9, the 0
    // becomes 3, so the sum is 12 and the difference -3. Colouring by comparing old and new values
    // would miss the 9.
    Aim(Horizontal, "plus", 3, 2, 1);
    const Preview preview = PreparePreview(game.puzzle, game.puzzle.chosen);
    DrawPreview(game.shell.screen, game.puzzle, preview);
    const Snapshot s = Screen();
    EXPECT_TRUE(test::ShowsText(s, 20, 14, "9", LightBlue));
    EXPECT_TRUE(test::ShowsText(s, 50, 14, "3", LightBlue));
    EXPECT_TRUE(test::ShowsText(s, 67, 14, "-3", Magenta));
}

// Row 1 holds 1, 0, 4 with the difference 3, and each column lacks 1. Adding 1 along the row
// therefore clears every difference at once.
TEST_F(GameScreen, PlacingAndCommittingSolvesTheExample) {
    StartLevel("Test", 12, ExampleLevel());
    EnterCenterPhase();
    Aim(Horizontal, "plus", 1, 2, 1);
    // The click is scripted before PlaceStone starts, because the call blocks until a decision
    // comes.
    device.Press().Release();
    const auto outcome = test::RunUntilStop([&] { PlaceStone(game); });
    // A script that ran out would mean PlaceStone was still waiting for input instead of returning
    // by itself.
    ASSERT_FALSE(outcome.scriptEnded);
    const PuzzleState& p = game.puzzle;
    EXPECT_EQ(p.StoneStock[Horizontal], 0);
    // The board is indexed by column first, then row.
    EXPECT_EQ(p.Board[1][1], 2);
    EXPECT_EQ(p.Board[2][1], 1);
    EXPECT_EQ(p.Board[3][1], 5);
    EXPECT_TRUE(SolutionCheck(game.puzzle));
    const Snapshot s = Screen();
    test::WriteSnapshot(s, "GameScreen.exampleSolved");
    // The stock is shown in two places, in the panel and beside the chosen stone, and both must
    // follow the state.
    EXPECT_TRUE(test::ShowsText(s, 97, 401, "0", Brown)) << "the counter, the 1 erased";
    EXPECT_TRUE(test::ShowsText(s, 477, 182, "0", Brown)) << "the chosen stone's counter";
    EXPECT_TRUE(test::ShowsText(s, 97, 14, "+0", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 50, 57, "+", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 50, 66, "0", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 80, 14, "5", Yellow));
    EXPECT_TRUE(test::ShowsText(s, 514, 310, "Anderer Stein"_cp, Yellow));
    EXPECT_FALSE(s.pointerVisible);
}

TEST_F(GameScreen, TheRightButtonRefusesAndBothButtonsPlace) {
    StartLevel("Test", 12, ExampleLevel());
    EnterCenterPhase();
    const Snapshot before = Screen();
    Aim(Horizontal, "plus", 1, 2, 1);
    // Refusing costs nothing: stock, board and the whole screen stay as they were, so the same
    // stone can be tried again below.
    device.Click(200, 200, MouseButton::Right);
    ASSERT_FALSE(test::RunUntilStop([&] { PlaceStone(game); }).scriptEnded);
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 1);
    EXPECT_EQ(game.puzzle.Board[1][1], 1);
    EXPECT_EQ(FirstDifference(Screen(), before, 0, 0, 639, 479), "");

    Aim(Horizontal, "plus", 1, 2, 1);
    // Both buttons must already be down when PlaceStone begins to wait; pressed one after the
    // other, the first could decide alone.
    HoldButtons(true, true);
    ASSERT_FALSE(test::RunUntilStop([&] { PlaceStone(game); }).scriptEnded);
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 0);
    EXPECT_EQ(game.puzzle.Board[3][1], 5);
    const Snapshot placed = Screen();
    ShowGameScreen(game);
    EXPECT_EQ(GridRegionDifference(placed, Screen()), "");
}

TEST_F(GameScreen, LockXAcceptedTurnsTheRowGreen) {
    StartLevel("Zahlengarten", 50, LevelText(kBigLevel));
    EnterCenterPhase();
    // Row 6 has the difference 0, which a lock requires. Locking uses up one stone, so the stock
    // drops from 2 to 1.
    Aim(LockX, "plus", 1, 3, 6);
    device.Press().Release();
    ASSERT_FALSE(test::RunUntilStop([&] { PlaceStone(game); }).scriptEnded);
    const PuzzleState& p = game.puzzle;
    EXPECT_EQ(p.RowLock[6], 1);
    EXPECT_EQ(p.StoneStock[LockX], 1);
    const Snapshot s = Screen();
    test::WriteSnapshot(s, "GameScreen.lockedRow");
    for (int c = 1; c <= 10; ++c) {
        const int v = BigCell(c, 6);
        // Row 6 is written at y 5 * 25 + 14 = 139.
        EXPECT_TRUE(test::ShowsText(s, (c - 1) * 30 + (v < 0 ? 12 : 20), 139, std::to_string(v), Green)) << c;
    }
    EXPECT_TRUE(test::ShowsText(s, 457, 329, "1", Brown));
    EXPECT_TRUE(test::ShowsText(s, 477, 182, "1", Brown));
    EXPECT_TRUE(test::ShowsText(s, 514, 310, "Anderer Stein"_cp, Yellow));
    const Snapshot locked = Screen();
    // The green row must come out the same from the partial redraw and from a full one.
    ShowGameScreen(game);
    EXPECT_EQ(GridRegionDifference(locked, Screen()), "");
}

TEST_F(GameScreen, ALevelThatCannotBeReadStopsOnACleanedScreen) {
    // A good level is drawn first, so that there is something on the screen to clean.
    StartLevel("Test", 12, ExampleLevel());
    for (const char* block : {"Fehlt", "../Test"}) {
        game.CurrentPlayer.LevelBlockName = block;
        const auto outcome = test::RunUntilStop([&] { LoadLevel(game); });
        // LoadLevel does not return here but ends the program, with the file name in the error
        // text and a black screen.
        ASSERT_TRUE(outcome.exitCode.has_value()) << block;
        EXPECT_NE(outcome.errorOutput.find(LevelFileName(game)), std::string::npos) << outcome.errorOutput;
        EXPECT_EQ(FirstDifference(Screen(), Blank(), 0, 0, 639, 479), "") << block;
    }
}

TEST_F(GameScreen, LockStonesOnALineWithADifferenceDoNothing) {
    StartLevel("Zahlengarten", 50, LevelText(kBigLevel));
    EnterCenterPhase();
    const Snapshot before = Screen();
    // Row 2 has the difference +2 and column 2 has -105. No button is scripted, so PlaceStone must
    // return without asking; if it waited, the script would end.
    for (auto [kind, column, row] : {std::tuple{LockX, 1, 2}, {LockY, 2, 1}}) {
        Aim(kind, "plus", 1, column, row);
        const auto outcome = test::RunUntilStop([&] { PlaceStone(game); });
        EXPECT_FALSE(outcome.scriptEnded) << "no wait for a decision";
        EXPECT_EQ(FirstDifference(Screen(), before, 0, 0, 639, 479), "");
    }
    EXPECT_EQ(game.puzzle.StoneStock[LockX], 2);
    EXPECT_EQ(game.puzzle.StoneStock[LockY], 1);
    EXPECT_EQ(game.puzzle.RowLock[2], 0);
    EXPECT_EQ(game.puzzle.ColumnLock[2], 0);
}

TEST_F(GameScreen, LockYRefusedChangesNothingAndKeepsCrossingLocksGreen) {
    StartLevel("Zahlengarten", 50, LevelText(kBigLevel));
    game.puzzle.RowLock[6] = 1;
    // Redraws so that row 6 is green in the reference picture, and only then switches the legend,
    // which the full draw resets.
    ShowGameScreen(game);
    EnterCenterPhase();
    const Snapshot before = Screen();
    Aim(LockY, "plus", 1, 7, 2);
    // The snapshot comes before the press, so it catches the preview while PlaceStone waits for
    // the decision.
    device.TakeSnapshot("lock preview").Press(MouseButton::Right).Release(MouseButton::Right);
    ASSERT_FALSE(test::RunUntilStop([&] { PlaceStone(game); }).scriptEnded);
    const Snapshot* preview = device.FindSnapshot("lock preview");
    // The lookup gives null when the wait was never reached, so this must stop the test before the
    // pointer is used.
    ASSERT_NE(preview, nullptr);
    test::WriteSnapshot(*preview, "GameScreen.lockPreview");
    // The previewed column is light blue throughout, even at (7,6), where it crosses the locked
    // row. Refusing must turn that cell back to green and the others to yellow.
    for (int r = 1; r <= 10; ++r) {
        const int v = BigCell(7, r);
        EXPECT_TRUE(test::ShowsText(*preview, v < 0 ? 192 : 200, (r - 1) * 25 + 14, std::to_string(v), LightBlue)) << r;
    }
    EXPECT_TRUE(test::ShowsText(*preview, 514, 310, "NICHT setzen"_cp, Yellow));
    EXPECT_EQ(game.puzzle.ColumnLock[7], 0);
    EXPECT_EQ(game.puzzle.StoneStock[LockY], 1);
    EXPECT_EQ(FirstDifference(Screen(), before, 0, 0, 639, 479), "") << "the cell of locked row 6 green again";
}

}  // namespace
}  // namespace zx
