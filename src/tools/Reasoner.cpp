#include "tools/Reasoner.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "rules/Placement.h"
#include "tools/Replay.h"

namespace zx::tools {

// ---------------------------------------------------------------------
// The effects of the stones

namespace {

using CellDelta = StoneDeltas::CellDelta;

struct EffectHash {
    std::size_t operator()(const Effect& e) const {
        std::uint64_t h = 1469598103934665603ull;
        for (const std::int16_t v : e) h = (h ^ static_cast<std::uint16_t>(v)) * 1099511628211ull;
        return static_cast<std::size_t>(h);
    }
};

// What one placement does to every cell, unclamped, through the rules'
// own preview of it. The effect clamps to -9..9, so it runs on three
// boards: all 0 (exact while the change stays within -8..8), all 9 (exact
// for a fall of up to 18) and all -9 (a rise of up to 18).
CellDelta RawDelta(const PuzzleState& level, const Move& m) {
    CellDelta delta{};
    std::array<PuzzleState, 3> probes;
    const int start[3] = {0, 9, -9};
    for (int i = 0; i < 3; ++i) {
        PuzzleState& p = probes[static_cast<std::size_t>(i)];
        p.ColumnCount = level.ColumnCount;
        p.RowCount = level.RowCount;
        p.MaxValue = level.MaxValue;
        for (int c = 1; c <= p.Columns(); ++c) {
            for (int r = 1; r <= p.Rows(); ++r) p.Board[c][r] = static_cast<std::int16_t>(start[i]);
        }
        p.chosen = m;
        PreparePreview(p);
    }
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            int d = probes[0].PreviewBoard[c][r];
            if (d == -9) d = probes[1].PreviewBoard[c][r] - 9;
            if (d == 9) d = probes[2].PreviewBoard[c][r] + 9;
            delta[c][r] = static_cast<std::int8_t>(d);
        }
    }
    return delta;
}

}  // namespace

StoneDeltas::StoneDeltas(const PuzzleState& level) {
    for (int kind = Einer; kind <= KreuzA; ++kind) {
        if (level.StoneStock[kind] <= 0) continue;
        for (int c = 1; c <= level.Columns(); ++c) {
            for (int r = 1; r <= level.Rows(); ++r) {
                for (int sign = 0; sign < 2; ++sign) {
                    for (int value = 1; value <= level.MaxValue; ++value) {
                        const Move m = MakeMove(kind, sign == 0, value, c, r);
                        byKind[static_cast<std::size_t>(kind)].emplace_back(m, RawDelta(level, m));
                    }
                }
            }
        }
    }
}

LineModel BuildLineModel(const PuzzleState& level, const std::vector<LockChoice>& locks, bool unplaced) {
    return BuildLineModel(level, StoneDeltas(level), locks, unplaced);
}

LineModel BuildLineModel(const PuzzleState& level, const StoneDeltas& deltas, const std::vector<LockChoice>& locks,
                         bool unplaced) {
    LineModel model;
    model.columns = level.Columns();
    model.rows = level.Rows();
    model.locks = locks;
    PuzzleState sums = level;
    sums.ComputeSums();
    for (int r = 1; r <= model.rows; ++r)
        model.need[RowLine(r)] = static_cast<std::int16_t>(level.RowTarget[r] - sums.RowSum[r]);
    for (int c = 1; c <= model.columns; ++c) {
        model.need[ColumnLine(c)] = static_cast<std::int16_t>(level.ColumnTarget[c] - sums.ColumnSum[c]);
    }

    // Each lock needs a free center on its line when it goes down.
    std::array<bool, kMaxRows + 1> rowLocked{};
    std::array<bool, kMaxColumns + 1> columnLocked{};
    for (const LockChoice& lock : locks) {
        const bool row = lock.kind == LockX;
        if (row ? rowLocked[static_cast<std::size_t>(lock.line)] : columnLocked[static_cast<std::size_t>(lock.line)]) {
            model.valid = false;
        }
        bool free = false;
        for (int i = 1; i <= (row ? model.columns : model.rows); ++i) {
            free = free || !(row ? columnLocked[static_cast<std::size_t>(i)] : rowLocked[static_cast<std::size_t>(i)]);
        }
        model.valid = model.valid && free;
        (row ? rowLocked[static_cast<std::size_t>(lock.line)] : columnLocked[static_cast<std::size_t>(lock.line)]) =
            true;
    }

    for (int kind = Einer; kind <= KreuzA; ++kind) {
        if (level.StoneStock[kind] <= 0) continue;
        StoneKindOptions k;
        k.kind = kind;
        if (unplaced) k.options.push_back(StoneOption{});
        std::unordered_set<Effect, EffectHash> seen;
        for (const auto& [m, delta] : deltas.byKind[static_cast<std::size_t>(kind)]) {
            // A cell of a locked line gets its value back; a center on a
            // locked line is refused.
            std::array<bool, kMaxRows + 1> rowOff{};
            std::array<bool, kMaxColumns + 1> columnOff{};
            for (int phase = 0; phase <= static_cast<int>(locks.size()); ++phase) {
                if (phase > 0) {
                    const LockChoice& lock = locks[static_cast<std::size_t>(phase - 1)];
                    (lock.kind == LockX ? rowOff[static_cast<std::size_t>(lock.line)]
                                        : columnOff[static_cast<std::size_t>(lock.line)]) = true;
                }
                if (rowOff[static_cast<std::size_t>(m.CenterRow)] ||
                    columnOff[static_cast<std::size_t>(m.CenterColumn)])
                    break;
                StoneOption option;
                option.move = m;
                option.phase = phase;
                for (int c = 1; c <= model.columns; ++c) {
                    for (int r = 1; r <= model.rows; ++r) {
                        if (rowOff[static_cast<std::size_t>(r)] || columnOff[static_cast<std::size_t>(c)]) continue;
                        const int d = delta[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
                        option.effect[RowLine(r)] = static_cast<std::int16_t>(option.effect[RowLine(r)] + d);
                        option.effect[ColumnLine(c)] = static_cast<std::int16_t>(option.effect[ColumnLine(c)] + d);
                    }
                }
                if (seen.insert(option.effect).second) k.options.push_back(option);
            }
        }
        const int index = static_cast<int>(model.kinds.size());
        model.kinds.push_back(std::move(k));
        for (int i = 0; i < level.StoneStock[kind]; ++i) model.stoneKind.push_back(index);
    }
    return model;
}

std::vector<std::vector<LockChoice>> LockChoices(const PuzzleState& level, bool unplaced) {
    std::vector<int> stones;
    for (int kind : {LockX, LockY}) {
        for (int i = 0; i < level.StoneStock[kind]; ++i) stones.push_back(kind);
    }
    std::vector<std::vector<LockChoice>> choices;
    std::vector<LockChoice> current;
    std::vector<bool> used(stones.size(), false);
    // Stones of one kind are alike: the first unused one of a kind goes next.
    const auto extend = [&](auto& self) -> void {
        if (unplaced || current.size() == stones.size()) choices.push_back(current);
        if (current.size() == stones.size()) return;
        for (std::size_t i = 0; i < stones.size(); ++i) {
            if (used[i] || (i > 0 && stones[i - 1] == stones[i] && !used[i - 1])) continue;
            const int lines = stones[i] == LockX ? level.Rows() : level.Columns();
            used[i] = true;
            for (int line = 1; line <= lines; ++line) {
                const LockChoice lock{stones[i], line};
                if (std::find(current.begin(), current.end(), lock) != current.end()) continue;
                current.push_back(lock);
                self(self);
                current.pop_back();
            }
            used[i] = false;
        }
    };
    extend(extend);
    return choices;
}

const char* DeductionName(Deduction deduction) {
    switch (deduction) {
        case Deduction::Line: return "line";
        case Deduction::Counting: return "counting";
        case Deduction::Subset: return "subset";
        case Deduction::Offset: return "offset";
        case Deduction::Tent: return "tent";
    }
    return "?";
}

// ---------------------------------------------------------------------
// Bit sets of sums

namespace {

using Bits = std::vector<std::uint64_t>;

// A bit outside the set reads as not set, so a sum can be tested without checking its range first.
bool Test(const Bits& b, int i) {
    return i >= 0 && i < static_cast<int>(b.size()) * 64 && ((b[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1u);
}
void Set(Bits& b, int i) {
    if (i >= 0 && i < static_cast<int>(b.size()) * 64)
        b[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
}

// dst |= src shifted up by `shift` (down when negative).
void OrShifted(const Bits& src, int shift, Bits& dst) {
    const int n = static_cast<int>(src.size());
    // The shift is split into whole words, rounded down, and a rest of 0..63 bits, so that one
    // loop serves both directions. A shift of -5 becomes -1 word and +59 bits: bit 70, in word 1,
    // then reaches bit 65 through the second of the two writes below.
    const int words = shift >= 0 ? shift / 64 : -((-shift + 63) / 64);
    const int bits = shift - words * 64;  // 0..63
    for (int i = 0; i < n; ++i) {
        const std::uint64_t w = src[static_cast<std::size_t>(i)];
        if (w == 0) continue;
        const int j = i + words;
        if (j >= 0 && j < n) dst[static_cast<std::size_t>(j)] |= w << bits;
        // Without the test of bits, a multiple of 64 would shift by 64, which is undefined in C++.
        // Bits pushed past either end are dropped.
        if (bits != 0 && j + 1 >= 0 && j + 1 < n) dst[static_cast<std::size_t>(j + 1)] |= w >> (64 - bits);
    }
}

// Whether some bit k of a has bit k + shift set in b.
bool IntersectsShifted(const Bits& a, int shift, const Bits& b) {
    const int n = static_cast<int>(a.size());
    // The same split as in OrShifted, but each shifted word is compared at once, so no set is
    // written and the first common bit ends the search.
    const int words = shift >= 0 ? shift / 64 : -((-shift + 63) / 64);
    const int bits = shift - words * 64;  // 0..63
    for (int i = 0; i < n; ++i) {
        const std::uint64_t w = a[static_cast<std::size_t>(i)];
        if (w == 0) continue;
        const int j = i + words;
        if (j >= 0 && j < n && (b[static_cast<std::size_t>(j)] & (w << bits))) return true;
        if (bits != 0 && j + 1 >= 0 && j + 1 < n && (b[static_cast<std::size_t>(j + 1)] & (w >> (64 - bits))))
            return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------
// The reasoner

Reasoner::Reasoner(const LineModel& model, ReasonerSettings settings) : model_(model), settings_(settings) {
    // A projection is a weighted sum of lines. Effects add up, so the stones' projected values
    // must sum to the projected need: a condition every solution meets, and one that can fail
    // where the single lines still look possible. The family groups projections of one shape.
    const auto add = [&](Deduction d, int family, std::initializer_list<std::pair<int, int>> weights) {
        Projection p;
        p.deduction = d;
        p.family = family;
        for (const auto& [line, weight] : weights)
            p.weight[static_cast<std::size_t>(line)] = static_cast<std::int8_t>(weight);
        projections_.push_back(p);
    };
    for (int r = 1; r <= model.rows; ++r) add(Deduction::Line, 0, {{RowLine(r), 1}});
    for (int c = 1; c <= model.columns; ++c) add(Deduction::Line, 1, {{ColumnLine(c), 1}});
    // Two parallel lines compared: the offset a full-line stone adds to
    // every line it crosses drops out.
    for (int r = 1; r <= model.rows; ++r) {
        // A stone that adds 4 to both rows gives 4 - 4 = 0 here; one that adds 4 to the first row
        // alone gives 4.
        for (int q = r + 1; q <= model.rows; ++q) add(Deduction::Offset, 2, {{RowLine(r), 1}, {RowLine(q), -1}});
    }
    for (int c = 1; c <= model.columns; ++c) {
        for (int q = c + 1; q <= model.columns; ++q)
            add(Deduction::Offset, 3, {{ColumnLine(c), 1}, {ColumnLine(q), -1}});
    }
    // A line against its two neighbours: the slopes of an (A) stone's
    // tent drop out too, only its top is left (-2 under every sign).
    for (int r = 2; r < model.rows; ++r)
        add(Deduction::Tent, 4, {{RowLine(r - 1), 1}, {RowLine(r), -2}, {RowLine(r + 1), 1}});
    // On a straight slope the weights cancel: effects 3, 4, 5 give 3 - 8 + 5 = 0, while a peak 3,
    // 4, 3 gives -2. The outermost columns lack a neighbour on one side, so they are not used as
    // the middle.
    for (int c = 2; c < model.columns; ++c) {
        add(Deduction::Tent, 5, {{ColumnLine(c - 1), 1}, {ColumnLine(c), -2}, {ColumnLine(c + 1), 1}});
    }
    // In order: rows, columns, row pairs, column pairs, row tents, column tents. Counting and
    // Subsets loop over the first ones by number, so these places must not change.
    families_.resize(6);
    for (std::size_t p = 0; p < projections_.size(); ++p)
        families_[static_cast<std::size_t>(projections_[p].family)].push_back(static_cast<int>(p));

    // Projection-major, so that a deduction runs along one row of values.
    const std::size_t P = projections_.size();
    // Stones of one kind share their options, so the values are worked out once per kind. The row
    // of projection p starts at p * O: with 200 options, option 7 of projection 3 is entry 607.
    for (const StoneKindOptions& k : model.kinds) {
        const std::size_t O = k.options.size();
        std::vector<std::int16_t> table(O * P);
        for (std::size_t p = 0; p < P; ++p) {
            std::vector<std::pair<std::size_t, int>> weights;
            for (std::size_t line = 0; line < kLineCount; ++line) {
                if (projections_[p].weight[line] != 0) weights.emplace_back(line, projections_[p].weight[line]);
            }
            for (std::size_t o = 0; o < O; ++o) {
                int v = 0;
                for (const auto& [line, weight] : weights) v += weight * k.options[o].effect[line];
                table[p * O + o] = static_cast<std::int16_t>(v);
            }
        }
        values_.push_back(std::move(table));
    }
}

const StoneOption& Reasoner::OptionOf(int stone, int index) const {
    return model_.kinds[static_cast<std::size_t>(model_.stoneKind[static_cast<std::size_t>(stone)])]
        .options[static_cast<std::size_t>(index)];
}

int Reasoner::Value(int stone, int index, int projection) const {
    const std::size_t kind = static_cast<std::size_t>(model_.stoneKind[static_cast<std::size_t>(stone)]);
    return values_[kind][static_cast<std::size_t>(projection) * model_.kinds[kind].options.size() +
                         static_cast<std::size_t>(index)];
}

// Taken from what is still left to do, not from the level's first need, so the result is out of
// date after a Place.
int Reasoner::NeedOf(const State& s, int projection) const {
    int v = 0;
    for (int line = 0; line < kLineCount; ++line)
        v += projections_[static_cast<std::size_t>(projection)].weight[static_cast<std::size_t>(line)] *
             s.need[static_cast<std::size_t>(line)];
    return v;
}

// Per line: an effect stays only if, with it, every line's difference can
// still be made exactly by the stones left.
int Reasoner::ProjectedLines(State& s, Deduction deduction) {
    std::vector<int> live;
    for (std::size_t i = 0; i < s.chosen.size(); ++i) {
        if (s.chosen[i] < 0) live.push_back(static_cast<int>(i));
    }
    int removed = 0;
    std::vector<std::vector<int>> values(live.size());
    for (std::size_t p = 0; p < projections_.size(); ++p) {
        if (projections_[p].deduction != deduction) continue;
        const int need = NeedOf(s, static_cast<int>(p));
        int low = 0, high = 0;
        bool anySpread = false;
        for (std::size_t i = 0; i < live.size(); ++i) {
            std::vector<int>& v = values[i];
            v.clear();
            // Distinct values by a mark per value; only those are sorted.
            ++stamp_;
            for (const std::uint16_t o : s.domain[static_cast<std::size_t>(live[i])]) {
                const int x = Value(live[i], o, static_cast<int>(p));
                std::uint32_t& mark = marks_[static_cast<std::size_t>(x + kMarkOffset)];
                if (mark == stamp_) continue;
                mark = stamp_;
                v.push_back(x);
            }
            std::sort(v.begin(), v.end());
            low += std::min(0, v.front());
            high += std::max(0, v.back());
            anySpread = anySpread || v.size() > 1;
        }
        if (need < low || need > high) return -1;
        if (!anySpread) {
            int sum = 0;
            for (const auto& v : values) sum += v.front();
            if (sum != need) return -1;
            continue;
        }
        const int width = high - low + 1;
        const std::size_t words = static_cast<std::size_t>((width + 63) / 64);
        // forward[i]: sums the first i stones can make; backward[i]: sums
        // the first i must make so that the rest can finish the line.
        std::vector<Bits> forward(live.size() + 1, Bits(words, 0));
        std::vector<Bits> backward(live.size() + 1, Bits(words, 0));
        Set(forward[0], -low);
        for (std::size_t i = 0; i < live.size(); ++i) {
            for (const int x : values[i]) OrShifted(forward[i], x, forward[i + 1]);
        }
        if (!Test(forward[live.size()], need - low)) return -1;
        Set(backward[live.size()], need - low);
        for (std::size_t i = live.size(); i > 0; --i) {
            for (const int x : values[i - 1]) OrShifted(backward[i], -x, backward[i - 1]);
        }
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (values[i].size() == 1) continue;
            std::vector<int> keep;
            for (const int x : values[i]) {
                if (IntersectsShifted(forward[i], x, backward[i + 1])) keep.push_back(x);
            }
            if (keep.size() == values[i].size()) continue;
            if (keep.empty()) return -1;
            std::vector<std::uint16_t>& d = s.domain[static_cast<std::size_t>(live[i])];
            const std::size_t before = d.size();
            std::erase_if(d, [&](std::uint16_t o) {
                return !std::binary_search(keep.begin(), keep.end(), Value(live[i], o, static_cast<int>(p)));
            });
            removed += static_cast<int>(before - d.size());
        }
    }
    return removed;
}

// Every line that is off needs a stone that reaches it: an effect goes
// when the lines it leaves off are more than the other stones can reach.
int Reasoner::Counting(State& s) {
    int removed = 0;
    for (int family = 0; family < 4; ++family) {
        const std::vector<int>& lines = families_[static_cast<std::size_t>(family)];
        std::uint64_t off = 0;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (NeedOf(s, lines[j]) != 0) off |= std::uint64_t{1} << j;
        }
        if (off == 0) continue;
        std::vector<int> live;
        std::vector<std::vector<std::uint64_t>> reach;  // per live stone, per option in its domain
        std::vector<std::vector<std::uint64_t>> masks;  // distinct
        for (std::size_t i = 0; i < s.chosen.size(); ++i) {
            if (s.chosen[i] >= 0) continue;
            live.push_back(static_cast<int>(i));
            std::vector<std::uint64_t> r;
            for (const std::uint16_t o : s.domain[i]) {
                std::uint64_t m = 0;
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    if (Value(static_cast<int>(i), o, lines[j]) != 0) m |= std::uint64_t{1} << j;
                }
                r.push_back(m & off);
            }
            std::vector<std::uint64_t> distinct = r;
            std::sort(distinct.begin(), distinct.end());
            distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
            reach.push_back(std::move(r));
            masks.push_back(std::move(distinct));
        }
        const auto maxCover = [&](std::size_t t, std::uint64_t u) {
            int best = 0;
            for (const std::uint64_t m : masks[t]) best = std::max(best, std::popcount(m & u));
            return best;
        };
        for (std::size_t i = 0; i < live.size(); ++i) {
            std::vector<std::uint64_t> bad;
            for (const std::uint64_t m : masks[i]) {
                const std::uint64_t u = off & ~m;
                int cover = 0;
                for (std::size_t t = 0; t < live.size() && cover < std::popcount(u); ++t) {
                    if (t != i) cover += maxCover(t, u);
                }
                if (cover < std::popcount(u)) bad.push_back(m);
            }
            if (bad.empty()) continue;
            if (bad.size() == masks[i].size()) return -1;
            std::vector<std::uint16_t>& d = s.domain[static_cast<std::size_t>(live[i])];
            std::vector<std::uint16_t> kept;
            for (std::size_t k = 0; k < d.size(); ++k) {
                if (std::find(bad.begin(), bad.end(), reach[i][k]) == bad.end()) kept.push_back(d[k]);
            }
            removed += static_cast<int>(d.size() - kept.size());
            d = std::move(kept);
            return removed;  // the reach sets changed; start again
        }
    }
    return removed;
}

// k lines off that only k stones reach, each at most one of them at a
// time: each of those stones must take one of the lines.
int Reasoner::Subsets(State& s) {
    for (int family = 0; family < 4; ++family) {
        const std::vector<int>& lines = families_[static_cast<std::size_t>(family)];
        std::uint64_t off = 0;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (NeedOf(s, lines[j]) != 0) off |= std::uint64_t{1} << j;
        }
        if (off == 0) continue;
        std::vector<int> live;
        std::vector<std::vector<std::uint64_t>> reach;
        std::vector<std::uint64_t> any;
        for (std::size_t i = 0; i < s.chosen.size(); ++i) {
            if (s.chosen[i] >= 0) continue;
            live.push_back(static_cast<int>(i));
            std::vector<std::uint64_t> r;
            std::uint64_t u = 0;
            for (const std::uint16_t o : s.domain[i]) {
                std::uint64_t m = 0;
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    if (Value(static_cast<int>(i), o, lines[j]) != 0) m |= std::uint64_t{1} << j;
                }
                r.push_back(m & off);
                u |= m & off;
            }
            reach.push_back(std::move(r));
            any.push_back(u);
        }
        std::vector<std::uint64_t> candidates{off};
        for (std::size_t i = 0; i < live.size(); ++i) {
            candidates.push_back(any[i]);
            for (std::size_t j = i + 1; j < live.size(); ++j) candidates.push_back(any[i] | any[j]);
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const std::uint64_t lambda : candidates) {
            if (lambda == 0) continue;
            std::vector<std::size_t> reaching;
            bool single = true;
            for (std::size_t i = 0; i < live.size() && single; ++i) {
                if ((any[i] & lambda) == 0) continue;
                reaching.push_back(i);
                for (const std::uint64_t m : reach[i]) single = single && std::popcount(m & lambda) <= 1;
            }
            if (!single || static_cast<int>(reaching.size()) != std::popcount(lambda)) continue;
            int removed = 0;
            for (const std::size_t i : reaching) {
                std::vector<std::uint16_t>& d = s.domain[static_cast<std::size_t>(live[i])];
                std::vector<std::uint16_t> kept;
                for (std::size_t k = 0; k < d.size(); ++k) {
                    if (reach[i][k] & lambda) kept.push_back(d[k]);
                }
                removed += static_cast<int>(d.size() - kept.size());
                d = std::move(kept);
            }
            if (removed > 0) return removed;
        }
    }
    return 0;
}

// Stones of one kind are alike: their options go in rising order, so
// that no solution is met twice.
int Reasoner::Symmetry(State& s) {
    // Each stone is compared with the one before it, so the order covers a whole kind only when
    // its stones stand side by side in stoneKind.
    int removed = 0;
    for (std::size_t b = 1; b < s.chosen.size(); ++b) {
        const std::size_t a = b - 1;
        if (model_.stoneKind[a] != model_.stoneKind[b]) continue;
        std::vector<std::uint16_t>& da = s.domain[a];
        std::vector<std::uint16_t>& db = s.domain[b];
        if (da.empty() || db.empty()) return -1;
        // The filters keep domains in rising order, so the ends are the least and the greatest
        // option. With a = {2, 5, 9} and b = {1, 4, 7}, b loses 1 and a loses 9. Equal options
        // stay, so two stones may take the same one.
        const std::uint16_t low = da.front();
        const std::uint16_t high = db.back();
        const std::size_t before = da.size() + db.size();
        std::erase_if(db, [&](std::uint16_t o) { return o < low; });
        std::erase_if(da, [&](std::uint16_t o) { return o > high; });
        // Chosen stones take part through their one-entry domain; emptying it means that this
        // choice breaks the order.
        if (da.empty() || db.empty()) return -1;
        removed += static_cast<int>(before - da.size() - db.size());
    }
    return removed;
}

bool Reasoner::Place(State& s, int stone, int index, std::vector<ReasonStep>* steps, int depth, bool forced) {
    s.chosen[static_cast<std::size_t>(stone)] = index;
    s.domain[static_cast<std::size_t>(stone)] = {static_cast<std::uint16_t>(index)};
    const StoneOption& option = OptionOf(stone, index);
    for (int line = 0; line < kLineCount; ++line) {
        s.need[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(
            s.need[static_cast<std::size_t>(line)] - option.effect[static_cast<std::size_t>(line)]);
    }
    if (steps && forced) {
        ReasonStep step;
        step.what = ReasonStep::What::Forced;
        step.stone = stone;
        step.move = option.move;
        step.depth = depth;
        steps->push_back(step);
    }
    return true;
}

bool Reasoner::Propagate(State& s, std::vector<ReasonStep>* steps, int depth) {
    const auto contradiction = [&] {
        if (steps) {
            ReasonStep step;
            step.what = ReasonStep::What::Contradiction;
            step.depth = depth;
            steps->push_back(step);
        }
        return false;
    };
    for (;;) {
        if (Symmetry(s) < 0) return contradiction();
        bool placed = false;
        bool open = false;
        for (std::size_t i = 0; i < s.chosen.size(); ++i) {
            if (s.chosen[i] >= 0) continue;
            if (s.domain[i].empty()) return contradiction();
            if (s.domain[i].size() == 1) {
                Place(s, static_cast<int>(i), s.domain[i].front(), steps, depth, true);
                placed = true;
            } else {
                open = true;
            }
        }
        if (!open) {
            for (int line = 0; line < kLineCount; ++line) {
                if (s.need[static_cast<std::size_t>(line)] != 0) return contradiction();
            }
            return true;
        }
        if (placed) continue;
        bool changed = false;
        for (int k = 0; k < kDeductionKinds && !changed; ++k) {
            if (!settings_.use[static_cast<std::size_t>(k)]) continue;
            const Deduction d = static_cast<Deduction>(k);
            int removed = 0;
            switch (d) {
                case Deduction::Line:
                case Deduction::Offset:
                case Deduction::Tent: removed = ProjectedLines(s, d); break;
                case Deduction::Counting: removed = Counting(s); break;
                case Deduction::Subset: removed = Subsets(s); break;
            }
            if (removed < 0) return contradiction();
            if (removed > 0) {
                changed = true;
                if (steps) {
                    ReasonStep step;
                    step.what = ReasonStep::What::Deduced;
                    step.deduction = d;
                    step.removed = removed;
                    step.depth = depth;
                    steps->push_back(step);
                }
            }
        }
        if (!changed) return true;
    }
}

namespace {

bool AllPlaced(const std::vector<int>& chosen) {
    return std::all_of(chosen.begin(), chosen.end(), [](int c) { return c >= 0; });
}

}  // namespace

bool Reasoner::GradeFrom(State s, int depth, long maxPositions, Outcome& outcome) {
    if (++positions_ > maxPositions) {
        gaveUp_ = true;
        return false;
    }
    const std::size_t mark = outcome.path.size();
    if (!Propagate(s, &outcome.path, depth)) {
        outcome.path.resize(mark);
        return false;
    }
    if (AllPlaced(s.chosen)) {
        for (std::size_t i = 0; i < s.chosen.size(); ++i)
            outcome.solution.push_back(OptionOf(static_cast<int>(i), s.chosen[i]));
        ReasonStep step;
        step.what = ReasonStep::What::Solved;
        step.depth = depth;
        outcome.path.push_back(step);
        return true;
    }
    int stone = -1;
    for (std::size_t i = 0; i < s.chosen.size(); ++i) {
        if (s.chosen[i] >= 0) continue;
        if (stone < 0 || s.domain[i].size() < s.domain[static_cast<std::size_t>(stone)].size())
            stone = static_cast<int>(i);
    }
    const std::vector<std::uint16_t> options = s.domain[static_cast<std::size_t>(stone)];
    const std::size_t deduced = outcome.path.size();
    for (std::size_t k = 0; k < options.size(); ++k) {
        ReasonStep step;
        step.what = ReasonStep::What::Guess;
        step.stone = stone;
        step.options = static_cast<int>(options.size());
        step.tried = static_cast<int>(k + 1);
        step.move = OptionOf(stone, options[k]).move;
        step.depth = depth;
        outcome.path.push_back(step);
        State next = s;
        Place(next, stone, options[k], nullptr, depth + 1, false);
        if (GradeFrom(std::move(next), depth + 1, maxPositions, outcome)) return true;
        outcome.path.resize(deduced);
        if (gaveUp_) break;
    }
    outcome.path.resize(mark);
    return false;
}

namespace {

Reasoner::Outcome Finish(Reasoner::Outcome o) {
    // Failed guesses were cut from the path, so this counts the guesses on the way to the
    // solution, not those of the whole search.
    for (const ReasonStep& step : o.path) {
        if (step.what != ReasonStep::What::Guess) continue;
        ++o.guesses;
        o.maxOptions = std::max(o.maxOptions, step.options);
    }
    return o;
}

}  // namespace

Reasoner::State Reasoner::StartState() const {
    State s;
    s.need = model_.need;
    s.chosen.assign(model_.stoneKind.size(), -1);
    // The option numbers start in rising order, which Symmetry and FewEnoughPlaced rely on. They
    // are 16 bits wide, so a kind can have at most 65536 options.
    for (const int k : model_.stoneKind) {
        std::vector<std::uint16_t> all(model_.kinds[static_cast<std::size_t>(k)].options.size());
        for (std::size_t o = 0; o < all.size(); ++o) all[o] = static_cast<std::uint16_t>(o);
        s.domain.push_back(std::move(all));
    }
    return s;
}

Reasoner::Outcome Reasoner::Grade(long maxPositions) {
    State s = StartState();
    positions_ = 0;
    gaveUp_ = false;
    Outcome outcome;
    outcome.solved = GradeFrom(std::move(s), 0, maxPositions, outcome);
    outcome.gaveUp = !outcome.solved && gaveUp_;
    outcome.positions = positions_;
    return Finish(std::move(outcome));
}

// Propagation alone, with no trial and no guess. True says that the deductions met no
// contradiction, not that they reached a solution.
bool Reasoner::DeduceOnly() {
    State s = StartState();
    return Propagate(s, nullptr, 0);
}

void Reasoner::CountFrom(State s, long maxPositions, std::size_t enough, Count& count) {
    if (count.solutions.size() >= enough || gaveUp_) return;
    if (++positions_ > maxPositions ||
        (hasDeadline_ && positions_ % 64 == 0 && std::chrono::steady_clock::now() > deadline_)) {
        gaveUp_ = true;
        return;
    }
    if (!Propagate(s, nullptr, 0)) return;
    if (AllPlaced(s.chosen)) {
        std::vector<StoneOption> solution;
        for (std::size_t i = 0; i < s.chosen.size(); ++i)
            solution.push_back(OptionOf(static_cast<int>(i), s.chosen[i]));
        count.solutions.push_back(std::move(solution));
        return;
    }
    int stone = -1;
    for (std::size_t i = 0; i < s.chosen.size(); ++i) {
        if (s.chosen[i] >= 0) continue;
        if (stone < 0 || s.domain[i].size() < s.domain[static_cast<std::size_t>(stone)].size())
            stone = static_cast<int>(i);
    }
    const std::vector<std::uint16_t> options = s.domain[static_cast<std::size_t>(stone)];
    for (const std::uint16_t o : options) {
        State next = s;
        Place(next, stone, o, nullptr, 0, false);
        CountFrom(std::move(next), maxPositions, enough, count);
        if (count.solutions.size() >= enough || gaveUp_) return;
    }
}

void Reasoner::CountSolutions(long maxPositions, std::size_t enough, Count& count) {
    State s = StartState();
    positions_ = 0;
    gaveUp_ = false;
    CountFrom(std::move(s), maxPositions, enough, count);
    count.positions += positions_;
    count.gaveUp = count.gaveUp || gaveUp_;
}

// The solution in an order the game takes: the stones before the first
// lock, the lock (on its line's first free cell), the stones after it, ...
std::vector<Move> PlayOrder(const LineModel& model, const std::vector<StoneOption>& solution) {
    std::vector<Move> order;
    std::array<bool, kMaxRows + 1> rowLocked{};
    std::array<bool, kMaxColumns + 1> columnLocked{};
    for (int phase = 0; phase <= static_cast<int>(model.locks.size()); ++phase) {
        if (phase > 0) {
            const LockChoice& lock = model.locks[static_cast<std::size_t>(phase - 1)];
            const bool row = lock.kind == LockX;
            for (int i = 1; i <= (row ? model.columns : model.rows); ++i) {
                if (row ? columnLocked[static_cast<std::size_t>(i)] : rowLocked[static_cast<std::size_t>(i)]) continue;
                order.push_back(MakeMove(lock.kind, true, 1, row ? i : lock.line, row ? lock.line : i));
                break;
            }
            (row ? rowLocked[static_cast<std::size_t>(lock.line)] : columnLocked[static_cast<std::size_t>(lock.line)]) =
                true;
        }
        for (const StoneOption& o : solution) {
            if (o.phase == phase && o.move.SelectedStone != 0) order.push_back(o.move);
        }
    }
    return order;
}

std::string SolutionKey(const std::vector<LockChoice>& locks, const std::vector<StoneOption>& solution) {
    std::vector<std::string> parts;
    for (const LockChoice& lock : locks)
        parts.push_back(std::string(lock.kind == LockX ? "R" : "C") + std::to_string(lock.line));
    std::sort(parts.begin(), parts.end());
    std::vector<std::string> effects;
    for (const StoneOption& o : solution) {
        if (o.move.SelectedStone == 0) continue;
        std::string e = std::to_string(o.move.SelectedStone) + ":";
        for (const std::int16_t v : o.effect) e += std::to_string(v) + ",";
        effects.push_back(e);
    }
    std::sort(effects.begin(), effects.end());
    std::string key;
    for (const std::string& p : parts) key += p + " ";
    key += "|";
    for (const std::string& e : effects) key += " " + e;
    return key;
}

namespace {

// Looks for an order of the stones, within the places the locks leave
// them, in which no cell is ever clamped: only then is every stone's
// change of the sums its effect.
struct OrderSearch {
    const std::vector<std::vector<const StoneOption*>>& phases;
    const std::vector<Move>& locks;
    std::vector<Move> order;
    long nodes = 0;

    bool From(const PuzzleState& p, std::size_t phase, std::vector<bool>& used) {
        if (++nodes > 20000) return false;
        const std::vector<const StoneOption*>& stones = phases[phase];
        bool all = true;
        for (std::size_t i = 0; i < stones.size(); ++i) {
            if (used[i]) continue;
            all = false;
            PuzzleState next = p;
            PlayMove(next, stones[i]->move);
            bool exact = true;
            for (int r = 1; r <= p.Rows(); ++r) {
                exact =
                    exact && next.RowSum[r] - p.RowSum[r] == stones[i]->effect[static_cast<std::size_t>(RowLine(r))];
            }
            for (int c = 1; c <= p.Columns(); ++c) {
                exact = exact && next.ColumnSum[c] - p.ColumnSum[c] ==
                                     stones[i]->effect[static_cast<std::size_t>(ColumnLine(c))];
            }
            if (!exact) continue;
            used[i] = true;
            order.push_back(stones[i]->move);
            if (From(next, phase, used)) return true;
            order.pop_back();
            used[i] = false;
        }
        if (!all) return false;
        if (phase == locks.size()) return true;
        const Move& lock = locks[phase];
        if (!DescribeRefusal(p, lock).empty()) return false;
        PuzzleState next = p;
        PlayMove(next, lock);
        order.push_back(lock);
        std::vector<bool> fresh(phases[phase + 1].size(), false);
        if (From(next, phase + 1, fresh)) return true;
        order.pop_back();
        return false;
    }
};

}  // namespace

std::vector<Move> PlayableOrder(const PuzzleState& level, const LineModel& model,
                                const std::vector<StoneOption>& solution) {
    const std::vector<Move> plain = PlayOrder(model, solution);
    std::vector<std::vector<const StoneOption*>> phases(model.locks.size() + 1);
    for (const StoneOption& o : solution) {
        if (o.move.SelectedStone != 0) phases[static_cast<std::size_t>(o.phase)].push_back(&o);
    }
    std::vector<Move> locks;
    for (const Move& m : plain) {
        if (IsLockStone(m.SelectedStone)) locks.push_back(m);
    }
    OrderSearch search{phases, locks, {}, 0};
    PuzzleState start = level;
    UpdateDifferences(start);
    std::vector<bool> used(phases[0].size(), false);
    return search.From(start, 0, used) ? search.order : plain;
}

}  // namespace zx::tools
