// Taking a placement back and putting it again while the game waits in
// the panel pass or the center loop: the state and the picture exactly as
// they were, and the keys refused where the game waits for something else.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "game/ProgramEntry.h"
#include "rules/Placement.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::CellAt;
using test::SetStoneAt;
using test::Tap;

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kCtrlY = 25;
constexpr std::uint8_t kCtrlZ = 26;

// Row 2 and column 2 hold 9s around an 8, so a plus stone on (2,2) is
// cut at the limit: taken back, it cannot be worked out from the grid.
// (1,1) is one below its targets, so only a stone there can solve it.
test::LevelValues NearTheLimit(std::vector<int> stock) {
    test::LevelValues level = test::SolvedLevel({{8, 9, -9}, {9, 8, 9}, {-8, 9, 7}}, std::move(stock));
    level.Cell(1, 1) = 7;
    return level;
}

// Everything a placement changes; the chosen move is the player's own.
void ExpectSameState(const PuzzleState& actual, const PuzzleState& expected, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(actual.Board, expected.Board);
    EXPECT_EQ(actual.RowSum, expected.RowSum);
    EXPECT_EQ(actual.ColumnSum, expected.ColumnSum);
    EXPECT_EQ(actual.RowDiff, expected.RowDiff);
    EXPECT_EQ(actual.ColumnDiff, expected.ColumnDiff);
    EXPECT_EQ(actual.RowLock, expected.RowLock);
    EXPECT_EQ(actual.ColumnLock, expected.ColumnLock);
    EXPECT_EQ(actual.StoneStock, expected.StoneStock);
    EXPECT_EQ(actual.Solved, expected.Solved);
}

Move MoveOf(int kind, int column, int row) {
    Move move;
    move.SelectedStone = static_cast<std::uint8_t>(kind);
    move.CenterColumn = static_cast<std::uint8_t>(column);
    move.CenterRow = static_cast<std::uint8_t>(row);
    move.Sign = kSignPlus;
    move.BaseValue = 1;
    return move;
}

class PlacementTakenBack : public test::PlayingTest {
protected:
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); });
    }
    std::vector<std::uint8_t> Screen(const char* name) { return test::Block(Shot(name), 0, 0, 639, 479); }
    // A key, and time for the game to answer it.
    void Press(std::uint8_t character, bool shift = false) { device.Key(character, shift).Pause(100); }
};

struct KindCase {
    const char* name;
    int kind;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class EachStone : public PlacementTakenBack, public ::testing::WithParamInterface<KindCase> {};

// A lock on column 3 first, then the stone on (2,2), its last one: back
// twice to the level's start, once more for nothing, then forward again.
TEST_P(EachStone, GoesBackToTheStartAndForwardAgainPictureAndStateExactly) {
    const int kind = GetParam().kind;
    std::vector<int> stock(kStoneKinds, 0);
    stock[kind - 1] += 1;
    stock[LockY - 1] += 1;
    WriteBlock({NearTheLimit(stock)});
    StartOn(1);
    const PuzzleState start = game.puzzle;
    PuzzleState locked = start;
    PlayMove(locked, MoveOf(LockY, 3, 2));
    PuzzleState placed = locked;
    PlayMove(placed, MoveOf(kind, 2, 2));
    ASSERT_FALSE(placed.Board == locked.Board && placed.RowLock == locked.RowLock &&
                 placed.ColumnLock == locked.ColumnLock)
        << "the stone changes the grid or its locks";

    device.Pause(100).TakeSnapshot("start");
    Tap(device, SetStoneAt(LockY));
    Tap(device, CellAt(3, 2));
    Tap(device, CellAt(3, 2));
    device.Pause(400).TakeSnapshot("locked");
    // With a second lock left the center loop goes on with it.
    if (kind != LockY) Tap(device, SetStoneAt(kind));
    Tap(device, CellAt(2, 2));
    Tap(device, CellAt(2, 2));
    device.Pause(400).TakeSnapshot("placed");
    Press(kBackspace);
    device.TakeSnapshot("back once");
    Press(kCtrlZ);
    device.TakeSnapshot("back twice");
    Press(kBackspace);
    device.TakeSnapshot("back at the start");
    Press(kCtrlY);
    device.TakeSnapshot("forward once");
    Press(kCtrlZ, /*shift=*/true);
    device.TakeSnapshot("forward twice");
    Press(kCtrlY);
    device.TakeSnapshot("forward at the end");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    ExpectSameState(game.puzzle, placed, "put again");
    EXPECT_EQ(game.puzzle.chosen.SelectedStone, kind) << "the chosen stone stays";
    EXPECT_TRUE(game.redoList.empty());
    ASSERT_EQ(game.undoList.size(), 2u);
    ExpectSameState(game.undoList[0], start, "kept before the lock");
    ExpectSameState(game.undoList[1], locked, "kept before the stone");

    EXPECT_NE(Screen("placed"), Screen("locked"));
    if (kind != LockY) {
        // The lock's stone was used up and left the panel; the stone
        // returns with the lock taken back.
        EXPECT_EQ(Screen("back once"), Screen("locked"));
    }
    EXPECT_EQ(Screen("back twice"), Screen("start"));
    EXPECT_EQ(Screen("back at the start"), Screen("start"));
    EXPECT_EQ(Screen("forward twice"), Screen("placed"));
    EXPECT_EQ(Screen("forward at the end"), Screen("placed"));
    if (kind != LockY) {
        EXPECT_EQ(Screen("forward once"), Screen("locked"));
    }
    EXPECT_TRUE(Shot("back twice").pointerVisible);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachStone,
                         ::testing::Values(KindCase{"LockX", LockX}, KindCase{"LockY", LockY}, KindCase{"Einer", Einer},
                                           KindCase{"Horizontal", Horizontal}, KindCase{"Vertikal", Vertikal},
                                           KindCase{"Kreuz", Kreuz}, KindCase{"HorizontalA", HorizontalA},
                                           KindCase{"VertikalA", VertikalA}, KindCase{"KreuzA", KreuzA}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PlacementTakenBack, InTheCenterLoopTheStoneStaysChosenAndANewPlacementEndsWhatCouldBePutAgain) {
    WriteBlock({NearTheLimit({0, 0, 3, 0, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(3, 3));
    Tap(device, CellAt(3, 3));
    device.Pause(400).TakeSnapshot("one placed");
    Tap(device, CellAt(1, 3));
    Tap(device, CellAt(1, 3));
    device.Pause(400);
    Press(kBackspace);
    device.TakeSnapshot("second taken back");
    Tap(device, CellAt(3, 1));
    Tap(device, CellAt(3, 1));
    device.Pause(400).TakeSnapshot("new placement");
    Press(kCtrlY);
    device.TakeSnapshot("after a redo");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    EXPECT_EQ(Screen("second taken back"), Screen("one placed")) << "legend, chosen box and its count included";
    EXPECT_EQ(Screen("after a redo"), Screen("new placement")) << "nothing to put again";
    EXPECT_EQ(game.puzzle.Board[3][3], 8);
    EXPECT_EQ(game.puzzle.Board[3][1], -8);
    EXPECT_EQ(game.puzzle.Board[1][3], -8) << "the placement taken back stays off";
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 1);
    EXPECT_TRUE(game.redoList.empty());
}

TEST_F(PlacementTakenBack, PuttingAgainTheChosenStonesLastOneEndsTheCenterLoop) {
    WriteBlock({NearTheLimit({0, 0, 1, 0, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(3, 3));
    Tap(device, CellAt(3, 3));
    device.Pause(400).TakeSnapshot("used up");
    Press(kBackspace);
    Tap(device, SetStoneAt(Einer));
    device.Pause(400);
    Press(kCtrlY);
    device.Pause(400).TakeSnapshot("put again");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(Screen("put again"), Screen("used up")) << "the panel pass, the stone gone from the panel";
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 0);
}

TEST_F(PlacementTakenBack, IsNotTakenDuringAPreviewsDecisionOrTheTypedValue) {
    WriteBlock({NearTheLimit({0, 0, 3, 0, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(3, 3));
    Tap(device, CellAt(3, 3));
    device.Pause(400);
    Tap(device, CellAt(1, 3)).Pause(100).TakeSnapshot("preview");
    Press(kBackspace);
    Press(kCtrlZ);
    device.TakeSnapshot("preview after the keys");
    Tap(device, CellAt(1, 3));  // placed
    device.Pause(400);
    Tap(device, CellAt(2, 2), MouseButton::Right);  // back to the panel
    Tap(device, test::kNumberField).Pause(100);
    Press(kBackspace);
    device.Type("3"_cp).Pause(400);
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    EXPECT_EQ(Screen("preview after the keys"), Screen("preview"));
    EXPECT_EQ(game.puzzle.Board[3][3], 8);
    EXPECT_EQ(game.puzzle.Board[1][3], -7) << "the keys during the preview were not kept for later";
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 1);
    EXPECT_EQ(game.puzzle.chosen.BaseValue, 3) << "the typed entry took its digit";
    EXPECT_EQ(game.undoList.size(), 2u);
}

TEST_F(PlacementTakenBack, ANewLevelStartsWithNothingToTakeBack) {
    WriteBlock({NearTheLimit({0, 0, 2, 0, 0, 0, 0, 0, 0}), NearTheLimit({0, 0, 2, 0, 0, 0, 0, 0, 0})});
    StartOn(1);
    game.undoList.push_back(game.puzzle);
    game.redoList.push_back(game.puzzle);
    game.LevelNumber = 2;
    LoadLevel(game);
    EXPECT_TRUE(game.undoList.empty());
    EXPECT_TRUE(game.redoList.empty());
}

}  // namespace
}  // namespace zx
