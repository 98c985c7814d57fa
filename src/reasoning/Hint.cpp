#include "reasoning/Hint.h"

#include "reasoning/Grader.h"
#include "reasoning/Solver.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {

namespace {

bool AnyLock(const PuzzleState& p) {
    for (int r = 1; r <= p.Rows(); ++r) {
        if (p.RowLock[r] != 0) return true;
    }
    for (int c = 1; c <= p.Columns(); ++c) {
        if (p.ColumnLock[c] != 0) return true;
    }
    return false;
}

int StonesLeft(const PuzzleState& p) {
    int stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += p.StoneStock[kind] > 0 ? p.StoneStock[kind] : 0;
    return stones;
}

// The order is played under the game's rules from the position: the
// reading does not know the locks already down, so only what plays to
// solved here counts.
bool PlaysToSolved(const PuzzleState& position, const std::vector<Move>& order) {
    if (order.empty()) return false;
    PuzzleState p = position;
    for (const Move& m : order) {
        if (PlacementRefusal(p, m) != Refusal::None) return false;
        PlayMove(p, m);
    }
    return SolutionCheck(p);
}

std::vector<LineNeed> LinesChanged(const PuzzleState& position, const Move& move) {
    PuzzleState p = position;
    UpdateDifferences(p);
    std::vector<LineNeed> lines;
    if (IsLockStone(move.SelectedStone)) {
        // A lock changes no cell: the line it holds is the one that tells.
        if (move.SelectedStone == LockX) lines.push_back({true, move.CenterRow, p.RowDiff[move.CenterRow]});
        else lines.push_back({false, move.CenterColumn, p.ColumnDiff[move.CenterColumn]});
        return lines;
    }
    // The preview shows its own differences: those of now are kept apart.
    PuzzleState probe = p;
    const Preview preview = PreparePreview(probe, move);
    for (int r = 1; r <= p.Rows(); ++r) {
        if (preview.PreviewRowSum[r] != p.RowSum[r]) lines.push_back({true, r, p.RowDiff[r]});
    }
    for (int c = 1; c <= p.Columns(); ++c) {
        if (preview.PreviewColumnSum[c] != p.ColumnSum[c]) lines.push_back({false, c, p.ColumnDiff[c]});
    }
    return lines;
}

Hint StepOf(const PuzzleState& position, const Move& move) {
    Hint hint;
    hint.what = Hint::What::Step;
    hint.move = move;
    hint.lines = LinesChanged(position, move);
    return hint;
}

}  // namespace

Hint NextHint(const PuzzleState& position, const HintBounds& bounds) {
    PuzzleState p = position;
    UpdateDifferences(p);
    Hint hint;
    if (SolutionCheck(p)) {
        hint.what = Hint::What::Solved;
        return hint;
    }
    if (StonesLeft(p) == 0) {
        hint.what = Hint::What::NoSolution;
        return hint;
    }
    GradeSettings settings;
    settings.maxPositions = bounds.maxPositions;
    settings.maxWork = bounds.maxWork;
    const GradeReport report = GradeLevel(p, settings);
    if (report.solved && PlaysToSolved(p, report.solution)) return StepOf(p, report.solution.front());
    // Without a lock down the reading is the grader's own and its "none"
    // is sure; with one, the game's rules are searched within bounds.
    if (!report.solved && !report.gaveUp && !AnyLock(p)) {
        hint.what = Hint::What::NoSolution;
        return hint;
    }
    SolveLimits limits;
    limits.maxPlacements = StonesLeft(p);
    limits.maxPositions = bounds.maxPositions;
    const SolveResult search = Solve(p, limits);
    if (search.outcome == SolveResult::Outcome::Found && PlaysToSolved(p, search.solution))
        return StepOf(p, search.solution.front());
    if (search.outcome == SolveResult::Outcome::NoneAtAll) hint.what = Hint::What::NoSolution;
    return hint;
}

}  // namespace zx::reasoning
