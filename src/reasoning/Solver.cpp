#include "reasoning/Solver.h"

#include <algorithm>
#include <functional>

#include "reasoning/Bounds.h"
#include "reasoning/Replay.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {

std::vector<Move> AcceptedPlacements(PuzzleState& puzzle) { return AcceptedPlacements(puzzle, nullptr); }

std::vector<Move> AcceptedPlacements(PuzzleState& puzzle, const std::function<bool(const Move&)>& keepCenter) {
    std::vector<Move> moves;
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (puzzle.StoneStock[kind] <= 0) continue;
        if (IsLockStone(kind)) {
            const bool row = kind == LockX;
            const int lines = row ? puzzle.Rows() : puzzle.Columns();
            const int across = row ? puzzle.Columns() : puzzle.Rows();
            for (int line = 1; line <= lines; ++line) {
                for (int other = 1; other <= across; ++other) {
                    const Move m = MakeMove(kind, true, 1, row ? other : line, row ? line : other);
                    if (keepCenter && !keepCenter(m)) break;
                    if (!DescribeRefusal(puzzle, m).empty()) continue;
                    moves.push_back(m);
                    break;
                }
            }
            continue;
        }
        // Grouped by center: the variants of one center touch the same cells.
        for (int c = 1; c <= puzzle.Columns(); ++c) {
            for (int r = 1; r <= puzzle.Rows(); ++r) {
                if (puzzle.CellLocked(c, r)) continue;
                if (keepCenter && !keepCenter(MakeMove(kind, true, 1, c, r))) continue;
                for (int sign = 0; sign < 2; ++sign) {
                    for (int value = 1; value <= puzzle.MaxValue; ++value) {
                        moves.push_back(MakeMove(kind, sign == 0, value, c, r));
                    }
                }
            }
        }
    }
    return moves;
}

namespace {

// The last placement must reach every row and column that is still off
// its target. Which cells a stone writes is seen from the game's own
// effect (its changed marks); it depends on the kind and the center only,
// not on the sign, the base value or the cells, so it is looked at once
// per kind and center. A lock stone writes no cell, so it never comes last.
class LastStoneFilter {
public:
    explicit LastStoneFilter(const PuzzleState& start) : start_(start) {}

    void Prepare(PuzzleState& p) {
        p.ComputeSums();
        rowsOff_ = 0;
        columnsOff_ = 0;
        for (int r = 1; r <= p.Rows(); ++r) {
            if (p.RowSum[r] != p.RowTarget[r]) rowsOff_ |= 1u << r;
        }
        for (int c = 1; c <= p.Columns(); ++c) {
            if (p.ColumnSum[c] != p.ColumnTarget[c]) columnsOff_ |= 1u << c;
        }
    }

    bool Reaches(const Move& m) {
        if (IsLockStone(m.SelectedStone)) return false;
        const Footprint& f = FootprintOf(m);
        return (rowsOff_ & ~f.rows) == 0 && (columnsOff_ & ~f.columns) == 0;
    }

private:
    struct Footprint {
        bool known = false;
        unsigned rows = 0;
        unsigned columns = 0;
    };

    const Footprint& FootprintOf(const Move& m) {
        Footprint& f = footprints_[static_cast<std::size_t>(m.SelectedStone)][static_cast<std::size_t>(m.CenterColumn)]
                                  [static_cast<std::size_t>(m.CenterRow)];
        if (f.known) return f;
        PuzzleState probe = start_;
        probe.RowLock = {};
        probe.ColumnLock = {};
        const Preview preview = PreparePreview(probe, MakeMove(m.SelectedStone, true, 1, m.CenterColumn, m.CenterRow));
        for (int c = 1; c <= probe.Columns(); ++c) {
            for (int r = 1; r <= probe.Rows(); ++r) {
                if (preview.ChangedMarks[c][r] == 0) continue;
                f.rows |= 1u << r;
                f.columns |= 1u << c;
            }
        }
        f.known = true;
        return f;
    }

    PuzzleState start_;
    unsigned rowsOff_ = 0;
    unsigned columnsOff_ = 0;
    Footprint footprints_[kStoneKinds + 1][kMaxColumns + 1][kMaxRows + 1]{};
};

struct Search {
    const SolveLimits& limits;
    long positions = 0;
    bool cutOff = false;  // some position had stones left at the bound
    std::vector<Move> path;
    LastStoneFilter last;

    // True when a solution of exactly `left` more placements (or fewer,
    // ending solved) was found; throws nothing, stops at the budget.
    bool Try(PuzzleState& p, int left) {
        if (left == 0) {
            for (int kind = 1; kind <= kStoneKinds; ++kind) cutOff = cutOff || p.StoneStock[kind] > 0;
            return false;
        }
        if (left == 1) {
            last.Prepare(p);
            // Stones filtered out here could still have led on beyond the bound.
            int stones = 0;
            for (int kind = 1; kind <= kStoneKinds; ++kind) stones += std::max<int>(p.StoneStock[kind], 0);
            cutOff = cutOff || stones > 1;
        }
        const std::vector<Move> moves =
            left == 1 ? AcceptedPlacements(p, [&](const Move& m) { return last.Reaches(m); }) : AcceptedPlacements(p);
        for (const Move& m : moves) {
            if (++positions > limits.maxPositions) return false;
            PuzzleState next = p;
            PlayMove(next, m);
            path.push_back(m);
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
    result.beyond = BeyondBounds(start, limits.maxPositions);
    if (!result.beyond.empty()) {
        result.outcome = SolveResult::Outcome::GaveUp;
        return result;
    }
    Search search{limits, 0, false, {}, LastStoneFilter(start)};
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

}  // namespace zx::reasoning
