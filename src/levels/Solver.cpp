/*
 * Finds a solution with the fewest placements by searching depth first under a bound that grows
 * from 1 to maxPlacements. Solve starts each round from the same position, Try copies the state
 * for each move it plays, and AcceptedPlacements supplies the moves. The position count runs on
 * across the rounds, so maxPositions limits the whole search.
 */
#include "levels/Solver.h"

#include "core/SolutionCheck.h"
#include "levels/Replay.h"

namespace zx::levels {

std::vector<Placement> AcceptedPlacements(PuzzleState& p) {
    std::vector<Placement> moves;
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (p.StoneStock[kind] <= 0) continue;
        if (IsLockStone(kind)) {
            const bool row = kind == LockX;
            const int lines = row ? p.Rows() : p.Columns();
            const int across = row ? p.Columns() : p.Rows();
            // A lock acts on a whole line, so the first accepted centre is enough. With column 1
            // locked, LockX on row 2 is refused at (1,2) and taken at (2,2).
            for (int line = 1; line <= lines; ++line) {
                for (int other = 1; other <= across; ++other) {
                    Placement m{kind, true, 1, row ? other : line, row ? line : other, 0};
                    if (!PlacementRefusal(p, m).empty()) continue;
                    moves.push_back(m);
                    break;
                }
            }
            continue;
        }
        for (int sign = 0; sign < 2; ++sign) {
            for (int value = 1; value <= p.MaxValue; ++value) {
                for (int c = 1; c <= p.Columns(); ++c) {
                    for (int r = 1; r <= p.Rows(); ++r) {
                        // The loops already keep to stock, base value and grid, so the lock is the
                        // one test of PlacementRefusal still to make.
                        if (p.CellLocked(c, r)) continue;
                        moves.push_back(Placement{kind, sign == 0, value, c, r, 0});
                    }
                }
            }
        }
    }
    return moves;
}

namespace {

struct Search {
    const SolveLimits& limits;
    long positions = 0;
    bool cutOff = false;  // some position had stones left at the bound
    std::vector<Placement> path;

    // True when a solution of exactly `left` more placements (or fewer,
    // ending solved) was found; throws nothing, stops at the budget.
    bool Try(PuzzleState& p, int left) {
        if (left == 0) {
            // Stones left here mean a deeper round could still succeed; if no position at the
            // bound has any, Solve ends with NoneAtAll.
            for (int kind = 1; kind <= kStoneKinds; ++kind) cutOff = cutOff || p.StoneStock[kind] > 0;
            return false;
        }
        for (const Placement& m : AcceptedPlacements(p)) {
            // The count stays above the budget, so the callers up the recursion give up at their
            // next move too.
            if (++positions > limits.maxPositions) return false;
            PuzzleState next = p;
            PlayPlacement(next, m);
            path.push_back(m);
            // On success the path is not popped, so it holds the solution in playing order.
            if (SolutionCheck(next)) return true;
            if (Try(next, left - 1)) return true;
            path.pop_back();
        }
        return false;
    }
};

}  // namespace

SolveResult Solve(const PuzzleState& start, const SolveLimits& limits) {
    SolveResult result;
    PuzzleState p = start;
    if (SolutionCheck(p)) {
        result.outcome = SolveResult::Outcome::Found;
        return result;
    }
    Search search{limits, 0, false, {}};
    for (int depth = 1; depth <= limits.maxPlacements; ++depth) {
        search.path.clear();
        search.cutOff = false;
        const bool found = search.Try(p, depth);
        if (found) {
            result.outcome = SolveResult::Outcome::Found;
            result.solution = search.path;
            result.positions = search.positions;
            return result;
        }
        // Tested before cutOff, because a round broken off by the budget may have missed positions
        // with stones left.
        if (search.positions > limits.maxPositions) {
            result.outcome = SolveResult::Outcome::GaveUp;
            result.positions = search.positions;
            return result;
        }
        if (!search.cutOff) {
            result.outcome = SolveResult::Outcome::NoneAtAll;
            break;
        }
    }
    result.positions = search.positions;
    return result;
}

}  // namespace zx::levels
