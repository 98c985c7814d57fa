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
        if (move.SelectedStone == LockX)
            lines.push_back({true, move.CenterRow, p.RowDiff[move.CenterRow]});
        else
            lines.push_back({false, move.CenterColumn, p.ColumnDiff[move.CenterColumn]});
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

Hint StepOf(const PuzzleState& position, const std::vector<Move>& order) {
    Hint hint;
    hint.what = Hint::What::Step;
    hint.move = order.front();
    hint.lines = LinesChanged(position, hint.move);
    hint.rest.assign(order.begin() + 1, order.end());
    return hint;
}

// The reading knows no lock already down: it reads the position with
// those locks back in stock, and a solution that puts them where they
// lie is one from here once they are left out.
std::vector<Move> ReadWithLocksInStock(const PuzzleState& p, const GradeSettings& settings, GradeReport& report) {
    PuzzleState q = p;
    for (int r = 1; r <= q.Rows(); ++r) {
        if (q.RowLock[r] != 0) ++q.StoneStock[LockX];
    }
    for (int c = 1; c <= q.Columns(); ++c) {
        if (q.ColumnLock[c] != 0) ++q.StoneStock[LockY];
    }
    q.RowLock = {};
    q.ColumnLock = {};
    report = GradeLevel(q, settings);
    std::vector<Move> rest;
    for (const Move& m : report.solution) {
        const bool down = (m.SelectedStone == LockX && p.RowLock[m.CenterRow] != 0) ||
                          (m.SelectedStone == LockY && p.ColumnLock[m.CenterColumn] != 0);
        if (!down) rest.push_back(m);
    }
    return rest;
}

}  // namespace

Hint NextHint(const PuzzleState& position, const std::vector<Move>& known, const HintBounds& bounds) {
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
    GradeReport report;
    const std::vector<Move> order =
        AnyLock(p) ? ReadWithLocksInStock(p, settings, report) : (report = GradeLevel(p, settings)).solution;
    if (report.solved && PlaysToSolved(p, order)) return StepOf(p, order);
    // The reading can lose its way where the limit cuts stones in play: a
    // way known to solve from here still holds.
    if (PlaysToSolved(p, known)) return StepOf(p, known);
    // "No solution" only where the game's rules, searched to the end, say so.
    SolveLimits limits;
    limits.maxPlacements = StonesLeft(p);
    limits.maxPositions = bounds.maxPositions;
    const SolveResult search = Solve(p, limits);
    if (search.outcome == SolveResult::Outcome::Found && PlaysToSolved(p, search.solution))
        return StepOf(p, search.solution);
    if (search.outcome == SolveResult::Outcome::NoneAtAll) hint.what = Hint::What::NoSolution;
    return hint;
}

}  // namespace zx::reasoning
