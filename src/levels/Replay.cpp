/*
 * Plays a level's solution move by move and reports the first thing that goes wrong.
 * ReplaySolution asks PlacementRefusal about each placement, lets PlayPlacement carry it out and
 * then runs SolutionCheck; the solver builds on the same two functions. PlacementRefusal judges
 * the state before the move and PlayPlacement checks nothing itself, so the order of the two calls
 * matters. Problems come back as text, and an empty string means none.
 */
#include "levels/Replay.h"

#include "core/SolutionCheck.h"
#include "core/StoneEffects.h"

namespace zx::levels {

namespace {

void Aim(PuzzleState& p, const Placement& placement) {
    p.SelectedStone = static_cast<std::uint8_t>(placement.kind);
    p.Sign = placement.plus ? kSignPlus : kSignMinus;
    p.BaseValue = static_cast<std::uint8_t>(placement.baseValue);
    p.CenterColumn = static_cast<std::uint8_t>(placement.column);
    p.CenterRow = static_cast<std::uint8_t>(placement.row);
}

// The differences the screen shows for the committed board.
void ComputeDifferences(PuzzleState& p) {
    // Target minus sum: a row with target 10 and sum 7 gets 3, one with sum 12 gets -2. The sums
    // are recomputed first so that the differences match the current board.
    p.ComputeSums();
    for (int r = 1; r <= p.Rows(); ++r) p.RowDiff[r] = p.RowTarget[r] - p.RowSum[r];
    for (int c = 1; c <= p.Columns(); ++c) p.ColumnDiff[c] = p.ColumnTarget[c] - p.ColumnSum[c];
}

// "row 2 differs by 3, column 1 by -3"
std::string Differences(PuzzleState& p) {
    ComputeDifferences(p);
    std::string text;
    const auto add = [&](const char* what, int index, int difference) {
        if (difference == 0) return;
        text += (text.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(index) + " differs by " +
                std::to_string(difference);
    };
    for (int r = 1; r <= p.Rows(); ++r) add("row", r, p.RowDiff[r]);
    for (int c = 1; c <= p.Columns(); ++c) add("column", c, p.ColumnDiff[c]);
    return text;
}

}  // namespace

// Stops at the first fault, going down each column in turn and only then through the stock.
std::string LevelProblem(const PuzzleState& p) {
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) {
            if (p.Board[c][r] < -9 || p.Board[c][r] > 9) {
                return "the cell of column " + std::to_string(c) + ", row " + std::to_string(r) + " holds " +
                       std::to_string(p.Board[c][r]) + ", outside -9..9";
            }
        }
    }
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (p.StoneStock[kind] < 0) return "the stock of " + std::string(StoneKindName(kind)) + " is below 0";
    }
    return {};
}

std::string PlacementRefusal(PuzzleState& p, const Placement& placement) {
    const std::string name(StoneKindName(placement.kind));
    if (placement.kind < 1 || placement.kind > kStoneKinds) return "no such stone kind";
    if (p.StoneStock[placement.kind] <= 0) return "no " + name + " stone is left in stock";
    if (placement.baseValue < 1 || placement.baseValue > p.MaxValue) {
        return "the base value " + std::to_string(placement.baseValue) + " is outside 1.." +
               std::to_string(p.MaxValue);
    }
    // Must come before the tests below, which use the centre to look up locks and differences.
    if (placement.column < 1 || placement.column > p.Columns() || placement.row < 1 || placement.row > p.Rows()) {
        return "the centre (" + std::to_string(placement.column) + "," + std::to_string(placement.row) +
               ") is outside the " + std::to_string(p.Columns()) + " x " + std::to_string(p.Rows()) + " grid";
    }
    if (p.CellLocked(placement.column, placement.row)) {
        return "the centre (" + std::to_string(placement.column) + "," + std::to_string(placement.row) +
               ") lies in a locked row or column";
    }
    if (IsLockStone(placement.kind)) {
        ComputeDifferences(p);
        // LockX closes the row and LockY the column through the centre, and only a line that
        // already meets its target may be closed: target 10 with sum 7 leaves 3 and is refused.
        const bool row = placement.kind == LockX;
        const int difference = row ? p.RowDiff[placement.row] : p.ColumnDiff[placement.column];
        if (difference != 0) {
            return name + " on " + (row ? "row " + std::to_string(placement.row) : "column " + std::to_string(placement.column)) +
                   ", whose difference is " + std::to_string(difference) + ", not 0";
        }
    }
    return {};
}

// Expects a placement that PlacementRefusal let through: Aim narrows the values to bytes, and the
// stock is taken down without a test, so a kind with none left would drop below 0.
void PlayPlacement(PuzzleState& p, const Placement& placement) {
    Aim(p, placement);
    if (placement.kind == LockX) {
        p.RowLock[placement.row] = 1;
    } else if (placement.kind == LockY) {
        p.ColumnLock[placement.column] = 1;
    } else {
        // The effect works on the preview, so that starts as a copy of the board, without marks
        // from an earlier stone, and is then copied back as the committed board.
        p.PreviewBoard = p.Board;
        p.ChangedMarks = {};
        ApplyStoneEffect(p);
        p.Board = p.PreviewBoard;
    }
    --p.StoneStock[placement.kind];
    p.ComputeSums();
}

// Works on its own copy of the state. The level must be solved by the last placement and not
// sooner: of three placements, a board solved after the second fails as "after placement 2 of 3",
// and one still open after the third fails with its remaining differences.
ReplayOutcome ReplaySolution(PuzzleState p, const std::vector<Placement>& solution) {
    ReplayOutcome outcome;
    if (SolutionCheck(p)) {
        outcome.problem = "the level is solved at its start";
        return outcome;
    }
    if (solution.empty()) {
        outcome.problem = "the solution has no placements";
        return outcome;
    }
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const Placement& placement = solution[i];
        const std::string refusal = PlacementRefusal(p, placement);
        if (!refusal.empty()) {
            outcome.line = placement.line;
            outcome.problem = "placement " + std::to_string(i + 1) + " (" + FormatPlacement(placement) +
                              ") is refused: " + refusal;
            return outcome;
        }
        PlayPlacement(p, placement);
        // Counted before the solved test, so a failure there includes this placement, while a
        // refusal of the third leaves 2.
        outcome.placementsPlayed = static_cast<int>(i + 1);
        const bool solved = SolutionCheck(p);
        const bool last = i + 1 == solution.size();
        if (solved && !last) {
            outcome.line = placement.line;
            outcome.problem = "the level is already solved after placement " + std::to_string(i + 1) + " of " +
                              std::to_string(solution.size());
            return outcome;
        }
        if (!solved && last) {
            outcome.line = placement.line;
            outcome.problem = "the level is not solved after the last placement: " + Differences(p);
            return outcome;
        }
    }
    outcome.passed = true;
    return outcome;
}

}  // namespace zx::levels
