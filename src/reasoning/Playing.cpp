#include "reasoning/Playing.h"

#include <algorithm>
#include <tuple>

#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Every order and combination of alike placements, played: enough for the
// largest stocks, and a bound on a level made by hand.
constexpr long kMaxOrders = 400'000;

// Any fixed order of moves, for walking through their permutations.
bool MoveBefore(const Move& a, const Move& b) {
    return std::tie(a.SelectedStone, a.CenterColumn, a.CenterRow, a.BaseValue, a.Sign) <
           std::tie(b.SelectedStone, b.CenterColumn, b.CenterRow, b.BaseValue, b.Sign);
}

struct Stone {
    Move move;
    int phase = 0;
    CellDelta raw{};  // what it would do to each cell uncut, the locked lines left out
    bool hot = false;
};

// The lock of a phase on its line's first free cell.
Move LockMove(const LineModel& model, int index) {
    std::array<bool, kMaxRows + 1> rowLocked{};
    std::array<bool, kMaxColumns + 1> columnLocked{};
    for (int i = 0; i < index; ++i) {
        const LockChoice& lock = model.locks[At(i)];
        (lock.kind == LockX ? rowLocked[At(lock.line)] : columnLocked[At(lock.line)]) = true;
    }
    const LockChoice& lock = model.locks[At(index)];
    const bool row = lock.kind == LockX;
    for (int i = 1; i <= (row ? model.columns : model.rows); ++i) {
        if (row ? columnLocked[At(i)] : rowLocked[At(i)]) continue;
        return MakeMove(lock.kind, true, 1, row ? i : lock.line, row ? lock.line : i);
    }
    return MakeMove(lock.kind, true, 1, row ? 1 : lock.line, row ? lock.line : 1);
}

// Marks the stones that meet others on a cell where some order of them
// passes -9..9; only their order among themselves can change the grid.
void MarkHot(const PuzzleState& start, std::vector<Stone>& stones) {
    for (int c = 1; c <= start.Columns(); ++c) {
        for (int r = 1; r <= start.Rows(); ++r) {
            int touching = 0, up = 0, down = 0;
            for (const Stone& s : stones) {
                const int d = s.raw[At(c)][At(r)];
                if (d == 0) continue;
                ++touching;
                (d > 0 ? up : down) += d;
            }
            const int v = start.Board[c][r];
            if (touching < 2 || (v + up <= 9 && v + down >= -9)) continue;
            for (Stone& s : stones) s.hot = s.hot || s.raw[At(c)][At(r)] != 0;
        }
    }
}

}  // namespace

bool SameGrid(const PuzzleState& level, const CellGrid& a, const CellGrid& b) {
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            if (a[At(c)][At(r)] != b[At(c)][At(r)]) return false;
        }
    }
    return true;
}

PlayOutcome PlaySolution(const LineModel& model, const std::vector<StoneOption>& chosen, std::size_t enough,
                         std::vector<PlayedSolution>& known) {
    PlayOutcome outcome;
    const PuzzleState& start = model.moves->start;
    // One odometer over the alike placements of every stone.
    std::vector<std::size_t> pick(chosen.size(), 0);
    for (;;) {
        std::vector<Stone> stones;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            const StoneOption& o = chosen[i];
            if (o.move.SelectedStone == 0) continue;
            const Variant& v = pick[i] == 0 ? o.variant : o.alike[pick[i] - 1];
            Stone s;
            s.move = model.moves->byKind[o.move.SelectedStone][At(v.placement)].move;
            s.phase = v.phase;
            Variant raw = v;
            raw.raw = true;
            s.raw = CellsOf(model, o.move.SelectedStone, raw);
            stones.push_back(s);
        }
        MarkHot(start, stones);

        // Per phase, the stones that keep their place and the hot ones whose
        // order is tried in full.
        const int phases = static_cast<int>(model.locks.size()) + 1;
        std::vector<std::vector<Move>> settled(At(phases));
        std::vector<std::vector<Move>> hot(At(phases));
        for (const Stone& s : stones) (s.hot ? hot : settled)[At(s.phase)].push_back(s.move);
        for (std::vector<Move>& h : hot) std::sort(h.begin(), h.end(), MoveBefore);
        for (;;) {
            if (++outcome.orders > kMaxOrders) {
                outcome.complete = false;
                return outcome;
            }
            std::vector<Move> order;
            PuzzleState p = start;
            bool refused = false;
            for (int phase = 0; phase < phases && !refused; ++phase) {
                if (phase > 0) {
                    const Move lock = LockMove(model, phase - 1);
                    refused = PlacementRefusal(p, lock) != Refusal::None;
                    if (refused) break;
                    PlayMove(p, lock);
                    order.push_back(lock);
                }
                for (const std::vector<Move>* group : {&settled[At(phase)], &hot[At(phase)]}) {
                    for (const Move& m : *group) {
                        if (PlacementRefusal(p, m) != Refusal::None) {
                            refused = true;
                            break;
                        }
                        PlayMove(p, m);
                        order.push_back(m);
                    }
                }
            }
            if (refused || !SolutionCheck(p)) {
                ++outcome.failed;
            } else {
                const bool seen = std::any_of(known.begin(), known.end(), [&](const PlayedSolution& k) {
                    return k.order.size() == order.size() && SameGrid(start, k.board, p.Board);
                });
                if (!seen) {
                    PlayedSolution solution;
                    solution.order = order;
                    solution.board = p.Board;
                    // Cut somewhere: the grid is not the start plus every stone's uncut change.
                    CellGrid uncut = start.Board;
                    for (const Stone& s : stones) {
                        for (int c = 1; c <= start.Columns(); ++c) {
                            for (int r = 1; r <= start.Rows(); ++r)
                                uncut[At(c)][At(r)] =
                                    static_cast<std::int16_t>(uncut[At(c)][At(r)] + s.raw[At(c)][At(r)]);
                        }
                    }
                    solution.cut = !SameGrid(start, uncut, p.Board);
                    known.push_back(std::move(solution));
                    ++outcome.found;
                    if (known.size() >= enough) return outcome;
                }
            }
            // The next order of the hot stones: the last phase turns fastest.
            int phase = phases - 1;
            while (phase >= 0 && !std::next_permutation(hot[At(phase)].begin(), hot[At(phase)].end(), MoveBefore))
                --phase;
            if (phase < 0) break;
        }
        // The next combination of alike placements.
        std::size_t i = 0;
        while (i < chosen.size() && ++pick[i] > chosen[i].alike.size()) pick[i++] = 0;
        if (i == chosen.size()) break;
    }
    return outcome;
}

}  // namespace zx::reasoning
