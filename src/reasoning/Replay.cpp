/*
 * Plays a list of placements on a copy of a level and tells in words what stops it from being a
 * proper solution. ReplaySolution drives the rest: for each move it asks DescribeRefusal first,
 * plays the move only if the answer is empty, then tests whether the level is solved. An empty
 * string thus means "no objection" throughout. LevelProblem stands apart, as a check of the
 * level's own numbers that the replay does not call.
 */
#include "reasoning/Replay.h"

#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {

namespace {

// "row 2 differs by 3, column 1 by -3"
std::string Differences(PuzzleState& p) {
    // Refreshes RowDiff and ColumnDiff, which the text is built from; this is why the state is
    // taken by non-const reference.
    UpdateDifferences(p);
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

std::string LevelProblem(const PuzzleState& level) {
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            // Board is indexed column first, then row, both from 1.
            if (level.Board[c][r] < -9 || level.Board[c][r] > 9) {
                return "the cell of column " + std::to_string(c) + ", row " + std::to_string(r) + " holds " +
                       std::to_string(level.Board[c][r]) + ", outside -9..9";
            }
        }
    }
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (level.StoneStock[kind] < 0) return "the stock of " + std::string(StoneKindName(kind)) + " is below 0";
    }
    return {};
}

std::string DescribeRefusal(const PuzzleState& level, const Move& move) {
    // Works on a copy, so the sums can be recomputed without touching the caller's level.
    PuzzleState p = level;
    p.ComputeSums();
    const std::string name(StoneKindName(move.SelectedStone));
    const std::string center = "(" + std::to_string(move.CenterColumn) + "," + std::to_string(move.CenterRow) + ")";
    switch (PlacementRefusal(p, move)) {
        case Refusal::None: return {};
        case Refusal::NoSuchKind: return "no such stone kind";
        case Refusal::NoStock: return "no " + name + " stone is left in stock";
        case Refusal::BaseValueOutside:
            return "the base value " + std::to_string(move.BaseValue) + " is outside 1.." + std::to_string(p.MaxValue);
        case Refusal::CenterOutside:
            return "the center " + center + " is outside the " + std::to_string(p.Columns()) + " x " +
                   std::to_string(p.Rows()) + " grid";
        case Refusal::CenterLocked: return "the center " + center + " lies in a locked row or column";
        case Refusal::LockLineOff: {
            // LockX is judged by its center's row, any other kind here by the column. The
            // difference is target minus sum: a target of 5 with a sum of 3 reads as 2.
            const bool row = move.SelectedStone == LockX;
            const int difference = row ? p.RowTarget[move.CenterRow] - p.RowSum[move.CenterRow]
                                       : p.ColumnTarget[move.CenterColumn] - p.ColumnSum[move.CenterColumn];
            return name + " on " +
                   (row ? "row " + std::to_string(move.CenterRow) : "column " + std::to_string(move.CenterColumn)) +
                   ", whose difference is " + std::to_string(difference) + ", not 0";
        }
    }
    // A new Refusal needs its own case above, since the empty text returned here counts as
    // acceptance.
    return {};
}

ReplayOutcome ReplaySolution(PuzzleState puzzle, const std::vector<Move>& solution) {
    ReplayOutcome outcome;
    // Problems of the solution as a whole leave failedAt at 0.
    if (SolutionCheck(puzzle)) {
        outcome.problem = "the level is solved at its start";
        return outcome;
    }
    if (solution.empty()) {
        outcome.problem = "the solution has no placements";
        return outcome;
    }
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const Move& move = solution[i];
        // Asked before playing, so a refused third placement gives failedAt 3 but placementsPlayed
        // 2.
        const std::string refusal = DescribeRefusal(puzzle, move);
        if (!refusal.empty()) {
            outcome.failedAt = static_cast<int>(i + 1);
            outcome.problem =
                "placement " + std::to_string(i + 1) + " (" + FormatMove(move) + ") is refused: " + refusal;
            return outcome;
        }
        PlayMove(puzzle, move);
        outcome.placementsPlayed = static_cast<int>(i + 1);
        const bool solved = SolutionCheck(puzzle);
        const bool last = i + 1 == solution.size();
        // Solved after placement 2 of 3 is a failure too: the third would be superfluous.
        if (solved && !last) {
            outcome.failedAt = static_cast<int>(i + 1);
            outcome.problem = "the level is already solved after placement " + std::to_string(i + 1) + " of " +
                              std::to_string(solution.size());
            return outcome;
        }
        if (!solved && last) {
            outcome.failedAt = static_cast<int>(i + 1);
            outcome.problem = "the level is not solved after the last placement: " + Differences(puzzle);
            return outcome;
        }
    }
    // Reached only when the last placement, and none before it, solved the level.
    outcome.passed = true;
    return outcome;
}

}  // namespace zx::reasoning
