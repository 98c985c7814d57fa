/*
 * Searches for options, one per stone, whose effects add up to what each line of the model needs.
 * A State holds the needs left, the chosen options and, per stone, the domain of options still
 * possible; Propagate shrinks the domains by the deductions, places stones left with one option,
 * and repeats until nothing changes or a contradiction shows. Where it stands still, GradeFrom and
 * CountFrom branch on the stone with the fewest options, each branch on its own copy of the State.
 * A full choice counts only once PlaySolution has played it. Grade stops at the first solution and
 * keeps the path to it, while CountSolutions goes on until it has enough.
 */
#include "reasoning/Reasoner.h"

#include <algorithm>
#include <bit>

namespace zx::reasoning {

const char* DeductionName(Deduction deduction) {
    switch (deduction) {
        case Deduction::Line: return "line";
        case Deduction::Counting: return "counting";
        case Deduction::Subset: return "subset";
        case Deduction::Offset: return "offset";
        case Deduction::Tent: return "tent";
        case Deduction::Shared: return "shared difference";
        case Deduction::Trial: return "trial";
        case Deduction::Locks: return "lock timing";
        case Deduction::Limit: return "limit";
    }
    // Reached only by a value outside the enum. With no default in the switch, compilers can warn
    // when a new deduction has no name.
    return "?";
}

// ---------------------------------------------------------------------
// Bit sets of sums

namespace {

using Bits = std::vector<std::uint64_t>;

bool Test(const Bits& b, int i) {
    // A bit outside the set reads as not set, so callers need no range check of their own.
    return i >= 0 && i < static_cast<int>(b.size()) * 64 && ((b[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1u);
}
void Set(Bits& b, int i) {
    // A bit outside the set is dropped silently.
    if (i >= 0 && i < static_cast<int>(b.size()) * 64)
        b[static_cast<std::size_t>(i / 64)] |= std::uint64_t{1} << (i % 64);
}

// dst |= src shifted up by `shift` (down when negative).
void OrShifted(const Bits& src, int shift, Bits& dst) {
    const int n = static_cast<int>(src.size());
    // Rounds down, not towards zero, so that bits stays within 0..63 for negative shifts too:
    // shift -3 gives words -1 and bits 61, which moves bit 5 to bit 2 of the same word through the
    // second line below.
    const int words = shift >= 0 ? shift / 64 : -((-shift + 63) / 64);
    const int bits = shift - words * 64;  // 0..63
    for (int i = 0; i < n; ++i) {
        const std::uint64_t w = src[static_cast<std::size_t>(i)];
        if (w == 0) continue;
        const int j = i + words;
        if (j >= 0 && j < n) dst[static_cast<std::size_t>(j)] |= w << bits;
        // The part of the word that spills into the next one. For bits 0 nothing spills, and the
        // test also avoids a shift by 64, which is undefined for a 64-bit word.
        if (bits != 0 && j + 1 >= 0 && j + 1 < n) dst[static_cast<std::size_t>(j + 1)] |= w >> (64 - bits);
    }
}

// Whether some bit k of a has bit k + shift set in b.
bool IntersectsShifted(const Bits& a, int shift, const Bits& b) {
    const int n = static_cast<int>(a.size());
    // The same split as in OrShifted, but the shifted words are only compared with b, which saves
    // building a set and ends at the first hit.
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
    // A projection is a weighted sum of lines. Any such sum must come out right if the lines do,
    // so it can rule options out but never lose a solution.
    const auto add = [&](Deduction d, int family, std::initializer_list<std::pair<int, int>> weights) {
        Projection p;
        p.deduction = d;
        p.family = family;
        for (const auto& [line, weight] : weights)
            p.weight[static_cast<std::size_t>(line)] = static_cast<std::int8_t>(weight);
        projections_.push_back(p);
    };
    // The family numbers matter: Counting and Subsets walk families by number, 0 and 1 being
    // single rows and columns, 2 and 3 the pairs of rows and of columns.
    for (int r = 1; r <= model.rows; ++r) add(Deduction::Line, 0, {{RowLine(r), 1}});
    for (int c = 1; c <= model.columns; ++c) add(Deduction::Line, 1, {{ColumnLine(c), 1}});
    // Two parallel lines compared: the offset a full-line stone adds to
    // every line it crosses drops out.
    for (int r = 1; r <= model.rows; ++r) {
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
    // Only lines with a neighbour on both sides are taken, so a level with fewer than three
    // columns gets no such projection.
    for (int c = 2; c < model.columns; ++c) {
        add(Deduction::Tent, 5, {{ColumnLine(c - 1), 1}, {ColumnLine(c), -2}, {ColumnLine(c + 1), 1}});
    }
    // One more than the highest family number used above; a new family needs a larger size here.
    families_.resize(6);
    for (std::size_t p = 0; p < projections_.size(); ++p)
        families_[static_cast<std::size_t>(projections_[p].family)].push_back(static_cast<int>(p));

    // Projection-major, so that a deduction runs along one row of values.
    const std::size_t P = projections_.size();
    // One table per kind, shared by its stones, with the value of option o under projection p at p
    // * O + o. Two rows that an option changes by 3 each give 3 - 3 = 0 under their Offset
    // projection.
    for (const StoneKindOptions& k : model.kinds) {
        const std::size_t O = k.options.size();
        std::vector<std::int16_t> table(O * P);
        for (std::size_t p = 0; p < P; ++p) {
            // Few lines have a weight, so they are gathered once per projection rather than looked
            // for again at every option.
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
    // The index counts in the kind's full list of options, which is also what the domains and
    // `chosen` hold, and not in the stone's shrunken domain.
    return model_.kinds[static_cast<std::size_t>(model_.stoneKind[static_cast<std::size_t>(stone)])]
        .options[static_cast<std::size_t>(index)];
}

const std::int16_t* Reasoner::Values(int stone, int projection) const {
    const std::size_t kind = static_cast<std::size_t>(model_.stoneKind[static_cast<std::size_t>(stone)]);
    // The start of one row of the table, to be indexed by option number. The pointer stays good
    // because the tables are not changed after the constructor.
    return values_[kind].data() + static_cast<std::size_t>(projection) * model_.kinds[kind].options.size();
}

int Reasoner::NeedOf(const State& s, int projection) const {
    // Applies to the needs the same weights that the tables apply to the effects, so the two can
    // be compared: needs of 4 and 6 on two rows give -2 for their Offset.
    int v = 0;
    for (int line = 0; line < kLineCount; ++line)
        v += projections_[static_cast<std::size_t>(projection)].weight[static_cast<std::size_t>(line)] *
             s.need[static_cast<std::size_t>(line)];
    return v;
}

// Per line: an effect stays only if, with it, every line's difference can
// still be made exactly by the stones left.
int Reasoner::ProjectedLines(State& s, Deduction deduction) {
    // Returns the number of options removed, or -1 for a contradiction. No open stone may come in
    // with an empty domain, as the smallest and largest values are read without a test; Propagate
    // sees to that.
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
            const std::int16_t* row = Values(live[i], static_cast<int>(p));
            // Work is counted in options looked at, not in time, so a bound on it cuts the search
            // at the same place on every machine.
            work_ += static_cast<long>(s.domain[static_cast<std::size_t>(live[i])].size());
            for (const std::uint16_t o : s.domain[static_cast<std::size_t>(live[i])]) {
                const int x = row[o];
                // Values can be negative, hence the offset. Raising stamp_ for each stone makes
                // all older marks stale at once, which saves clearing the array.
                std::uint32_t& mark = marks_[static_cast<std::size_t>(x + kMarkOffset)];
                if (mark == stamp_) continue;
                mark = stamp_;
                v.push_back(x);
            }
            std::sort(v.begin(), v.end());
            // Zero is always kept within low..high, so that every partial sum, from the empty one
            // on, has a bit. Values {2, 5} and {-3, 1} give low -3 and high 6.
            low += std::min(0, v.front());
            high += std::max(0, v.back());
            anySpread = anySpread || v.size() > 1;
        }
        if (need < low || need > high) return -1;
        // With one value per stone there is a single sum and nothing to remove, so the bit sets
        // are not needed.
        if (!anySpread) {
            int sum = 0;
            for (const auto& v : values) sum += v.front();
            if (sum != need) return -1;
            continue;
        }
        // Bit k stands for the sum low + k. With low -3 and high 6 there are 10 bits, and the
        // empty sum is bit 3.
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
        // The backward pass starts from the exact need and takes the stones off again, last to
        // first.
        Set(backward[live.size()], need - low);
        for (std::size_t i = live.size(); i > 0; --i) {
            for (const int x : values[i - 1]) OrShifted(backward[i], -x, backward[i - 1]);
        }
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (values[i].size() == 1) continue;
            std::vector<int> keep;
            for (const int x : values[i]) {
                // A value stays when some sum of the stones before it, plus the value, is one that
                // the stones after it can finish. With {2, 5}, {-3, 1} and need 3, only 2 + 1
                // works, so 5 and -3 go. The sets need no renewal after a removal, since a dropped
                // value was part of no complete sum.
                if (IntersectsShifted(forward[i], x, backward[i + 1])) keep.push_back(x);
            }
            if (keep.size() == values[i].size()) continue;
            if (keep.empty()) return -1;
            std::vector<std::uint16_t>& d = s.domain[static_cast<std::size_t>(live[i])];
            const std::size_t before = d.size();
            // The search in keep relies on its rising order, taken over from the sorted values.
            // erase_if leaves the domain in order, which Symmetry needs.
            std::erase_if(d, [&](std::uint16_t o) {
                return !std::binary_search(keep.begin(), keep.end(), Values(live[i], static_cast<int>(p))[o]);
            });
            removed += static_cast<int>(before - d.size());
        }
    }
    return removed;
}

// Every line that is off needs a stone that reaches it: an effect goes
// when the lines it leaves off are more than the other stones can reach.
// By value (the shared difference), a line that the effect reaches with
// another amount than its difference is left off as well: when many
// lines are off by one amount, a stone across them can have no other.
int Reasoner::Counting(State& s, bool byValue) {
    // Returns the number of options removed, or -1 for a contradiction. By value only the single
    // lines are compared; otherwise the pairs count as well, since a pair with unequal needs also
    // needs a stone that tells its two lines apart.
    int removed = 0;
    for (int family = 0; family < (byValue ? 2 : 4); ++family) {
        const std::vector<int>& lines = families_[static_cast<std::size_t>(family)];
        std::vector<int> need(lines.size());
        std::uint64_t off = 0;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            need[j] = NeedOf(s, lines[j]);
            // Bit j stands for lines[j], so a family may hold at most 64 projections: 11 parallel
            // lines make 55 pairs, 12 would make 66.
            if (need[j] != 0) off |= std::uint64_t{1} << j;
        }
        // By value the family still matters when no line is off, because an option that reaches a
        // line needing nothing puts it off.
        if (off == 0 && !byValue) continue;
        std::vector<int> live;
        std::vector<std::vector<std::uint64_t>> left;   // per live stone, per option in its domain
        std::vector<std::vector<std::uint64_t>> masks;  // per live stone, the distinct lines its options reach
        std::vector<std::vector<std::uint64_t>> lefts;  // per live stone, distinct
        for (std::size_t i = 0; i < s.chosen.size(); ++i) {
            if (s.chosen[i] >= 0) continue;
            live.push_back(static_cast<int>(i));
            std::vector<std::uint64_t> l, r;
            std::vector<const std::int16_t*> rows;
            for (const int line : lines) rows.push_back(Values(static_cast<int>(i), line));
            work_ += static_cast<long>(s.domain[i].size() * lines.size());
            for (const std::uint16_t o : s.domain[i]) {
                std::uint64_t m = 0, residual = 0;
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    const int v = rows[j][o];
                    if (v != 0) m |= std::uint64_t{1} << j;
                    if (v != need[j]) residual |= std::uint64_t{1} << j;
                }
                // Say three lines need 3, 3 and 0, and an option gives 3, 1 and 0. Without values
                // it leaves none off, as it reaches both lines that need something; by value the
                // second stays off, since 1 is not 3.
                r.push_back(byValue ? m : m & off);
                l.push_back(byValue ? residual : off & ~m);
            }
            const auto distinct = [](std::vector<std::uint64_t> v) {
                std::sort(v.begin(), v.end());
                v.erase(std::unique(v.begin(), v.end()), v.end());
                return v;
            };
            masks.push_back(distinct(r));
            lefts.push_back(distinct(l));
            left.push_back(std::move(l));
        }
        // The most lines of u that one option of stone t reaches. Adding these up over the stones
        // ignores overlaps and so can only overrate them: an option that could still work is never
        // dropped.
        const auto maxCover = [&](std::size_t t, std::uint64_t u) {
            int best = 0;
            for (const std::uint64_t m : masks[t]) best = std::max(best, std::popcount(m & u));
            return best;
        };
        for (std::size_t i = 0; i < live.size(); ++i) {
            std::vector<std::uint64_t> bad;
            // If an option leaves four lines off and the two other open stones reach at most two
            // and one of them, three is too few and the option goes. Options with the same
            // leftover lines share one test.
            for (const std::uint64_t u : lefts[i]) {
                int cover = 0;
                for (std::size_t t = 0; t < live.size() && cover < std::popcount(u); ++t) {
                    if (t != i) cover += maxCover(t, u);
                }
                if (cover < std::popcount(u)) bad.push_back(u);
            }
            if (bad.empty()) continue;
            // No option of this stone leaves the others a task they can manage.
            if (bad.size() == lefts[i].size()) return -1;
            std::vector<std::uint16_t>& d = s.domain[static_cast<std::size_t>(live[i])];
            std::vector<std::uint16_t> kept;
            for (std::size_t k = 0; k < d.size(); ++k) {
                // left[i] runs parallel to the domain as it was on entry, so the domain is
                // replaced only after this loop.
                if (!std::binary_search(bad.begin(), bad.end(), left[i][k])) kept.push_back(d[k]);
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
    // Returns the options removed and never reports a contradiction. Only the first four families
    // are used, with bit j again standing for lines[j].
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
            std::vector<const std::int16_t*> rows;
            for (const int line : lines) rows.push_back(Values(static_cast<int>(i), line));
            work_ += static_cast<long>(s.domain[i].size() * lines.size());
            for (const std::uint16_t o : s.domain[i]) {
                std::uint64_t m = 0;
                for (std::size_t j = 0; j < lines.size(); ++j) {
                    if (rows[j][o] != 0) m |= std::uint64_t{1} << j;
                }
                r.push_back(m & off);
                u |= m & off;
            }
            reach.push_back(std::move(r));
            any.push_back(u);
        }
        // Trying every subset of the lines would grow exponentially. Only all the lines off, what
        // one stone can reach and what two can reach together are tried, so some subsets go
        // unnoticed, which costs a deduction but never a solution.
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
                // One option that covers two of the lines would free another stone from the duty,
                // so the argument holds only if there is none.
                for (const std::uint64_t m : reach[i]) single = single && std::popcount(m & lambda) <= 1;
            }
            // With three lines off and exactly three stones reaching them, one line each, no stone
            // can be spared. With more stones than lines nothing follows.
            if (!single || static_cast<int>(reaching.size()) != std::popcount(lambda)) continue;
            int removed = 0;
            for (const std::size_t i : reaching) {
                std::vector<std::uint16_t>& d = s.domain[static_cast<std::size_t>(live[i])];
                std::vector<std::uint16_t> kept;
                for (std::size_t k = 0; k < d.size(); ++k) {
                    // No domain is emptied here: a reaching stone has, by the test on any, at
                    // least one option that touches lambda.
                    if (reach[i][k] & lambda) kept.push_back(d[k]);
                }
                removed += static_cast<int>(d.size() - kept.size());
                d = std::move(kept);
            }
            // The reach sets describe the domains before the removal, so the remaining candidates
            // wait for the next call.
            if (removed > 0) return removed;
        }
    }
    return 0;
}

// Stones of one kind are alike: their options go in rising order, so
// that no solution is met twice.
int Reasoner::Symmetry(State& s) {
    // Compares neighbours only, so alike stones must stand next to each other in stoneKind. It
    // also needs each domain in rising order, front lowest and back highest, so whatever filters a
    // domain must keep its order.
    int removed = 0;
    for (std::size_t b = 1; b < s.chosen.size(); ++b) {
        const std::size_t a = b - 1;
        if (model_.stoneKind[a] != model_.stoneKind[b]) continue;
        std::vector<std::uint16_t>& da = s.domain[a];
        std::vector<std::uint16_t>& db = s.domain[b];
        if (da.empty() || db.empty()) return -1;
        const std::uint16_t low = da.front();
        const std::uint16_t high = db.back();
        const std::size_t before = da.size() + db.size();
        // Equal options are allowed, as two alike stones may have the same one. With a {3, 7} and
        // b {1, 3, 9}, b loses 1 and a loses nothing. A placed stone takes part through its single
        // option; losing it is a contradiction.
        std::erase_if(db, [&](std::uint16_t o) { return o < low; });
        std::erase_if(da, [&](std::uint16_t o) { return o > high; });
        if (da.empty() || db.empty()) return -1;
        removed += static_cast<int>(before - da.size() - db.size());
    }
    return removed;
}

// Stones that must go down count against maxPlaced; once they reach it,
// the others stay in stock (their first option, in a model that has it).
bool Reasoner::FewEnoughPlaced(State& s) const {
    // A negative maxPlaced means no limit.
    if (settings_.maxPlaced < 0) return true;
    const auto unplaced = [&](std::size_t i, std::uint16_t o) {
        return OptionOf(static_cast<int>(i), o).move.SelectedStone == 0;
    };
    int placed = 0;
    for (std::size_t i = 0; i < s.domain.size(); ++i) {
        // Looking at the front is enough because the unplaced option comes first in its kind and
        // domains keep their order. A stone whose domain no longer starts with it has to go down.
        if (s.domain[i].empty() || !unplaced(i, s.domain[i].front())) ++placed;
    }
    if (placed > settings_.maxPlaced) return false;
    if (placed == settings_.maxPlaced) {
        for (std::size_t i = 0; i < s.domain.size(); ++i) {
            // Leaves just the unplaced option; Propagate then places the stone like any other with
            // a single option left.
            if (s.chosen[i] < 0 && !s.domain[i].empty() && unplaced(i, s.domain[i].front())) s.domain[i].resize(1);
        }
    }
    return true;
}

bool Reasoner::Place(State& s, int stone, int index, std::vector<ReasonStep>* steps, int depth, bool forced) {
    // Keeps chosen, domain and need in step. The domain shrinks to the chosen option instead of
    // being emptied, because Symmetry and FewEnoughPlaced read it for placed stones too.
    s.chosen[static_cast<std::size_t>(stone)] = index;
    s.domain[static_cast<std::size_t>(stone)] = {static_cast<std::uint16_t>(index)};
    const StoneOption& option = OptionOf(stone, index);
    for (int line = 0; line < kLineCount; ++line) {
        // Needs are what is left to make: a need of 5 under an effect of 3 becomes 2. They may
        // pass zero on the way and are judged by the deductions and, at the end, by Propagate.
        s.need[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(
            s.need[static_cast<std::size_t>(line)] - option.effect[static_cast<std::size_t>(line)]);
    }
    // Only forced placements are recorded here; a guess is put on the path by GradeFrom, which
    // knows how many options there were.
    if (steps && forced) {
        ReasonStep step;
        step.what = ReasonStep::What::Forced;
        step.stone = stone;
        step.move = option.move;
        step.cut = IsCut(model_, option);
        step.depth = depth;
        steps->push_back(step);
    }
    return true;
}

// Two open (A) stones whose passes run the same way lay their tents over
// the same crossing lines.
bool Reasoner::TentsCrowd(const State& s) const {
    // A KreuzA stone counts both ways, so with one HorizontalA it already makes two row tents.
    // Placed stones no longer count.
    int rowTents = 0, columnTents = 0;
    for (std::size_t i = 0; i < s.chosen.size(); ++i) {
        if (s.chosen[i] >= 0) continue;
        const int kind = model_.kinds[static_cast<std::size_t>(model_.stoneKind[i])].kind;
        rowTents += kind == HorizontalA || kind == KreuzA ? 1 : 0;
        columnTents += kind == VertikalA || kind == KreuzA ? 1 : 0;
    }
    return rowTents >= 2 || columnTents >= 2;
}

bool Reasoner::Propagate(State& s, std::vector<ReasonStep>* steps, int depth) {
    // Ends the run with false and, when steps are kept, records where the branch failed.
    const auto contradiction = [&] {
        if (steps) {
            ReasonStep step;
            step.what = ReasonStep::What::Contradiction;
            step.depth = depth;
            steps->push_back(step);
        }
        return false;
    };
    // Returns false for a contradiction and true either when all stones are placed and every need
    // is met or when no deduction removes anything more. The caller tells the two apart by
    // AllPlaced. The State is changed in place even when it fails.
    for (;;) {
        if (Symmetry(s) < 0 || !FewEnoughPlaced(s)) return contradiction();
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
            // The sums are tested once no stone is open, since until then an open stone could
            // still make up a difference.
            for (int line = 0; line < kLineCount; ++line) {
                if (s.need[static_cast<std::size_t>(line)] != 0) return contradiction();
            }
            return true;
        }
        // The needs have changed and a placed stone may narrow its alike neighbours, so the cheap
        // checks run again before any deduction does.
        if (placed) continue;
        // The simpler kinds first: a player tries those before the others.
        static constexpr Deduction kOrder[] = {Deduction::Line,   Deduction::Counting, Deduction::Shared,
                                               Deduction::Subset, Deduction::Offset,   Deduction::Tent};
        bool changed = false;
        for (const Deduction d : kOrder) {
            // After one success the round ends and starts over, so a harder deduction is used, and
            // recorded, only where the easier ones that are switched on find nothing.
            if (changed) break;
            if (!settings_.Uses(d)) continue;
            int removed = 0;
            switch (d) {
                case Deduction::Counting: removed = Counting(s, false); break;
                case Deduction::Shared: removed = Counting(s, true); break;
                case Deduction::Subset: removed = Subsets(s); break;
                default: removed = ProjectedLines(s, d); break;
            }
            if (removed < 0) return contradiction();
            if (removed > 0) {
                changed = true;
                if (steps) {
                    ReasonStep step;
                    step.what = ReasonStep::What::Deduced;
                    step.deduction = d;
                    step.removed = removed;
                    step.crowded = d == Deduction::Tent && TentsCrowd(s);
                    step.depth = depth;
                    steps->push_back(step);
                }
            }
        }
        // A standstill: the stones still open have two or more options each, and the caller has to
        // branch.
        if (!changed) return true;
    }
}

namespace {

// True for a model without stones as well.
bool AllPlaced(const std::vector<int>& chosen) {
    return std::all_of(chosen.begin(), chosen.end(), [](int c) { return c >= 0; });
}

}  // namespace

bool Reasoner::GradeFrom(State s, int depth, long maxPositions, Outcome& outcome) {
    // The count includes this call, so maxPositions calls are allowed and the next one gives up.
    // gaveUp_ then stops the loops further up, which would otherwise go on with their other
    // options.
    if (++positions_ > maxPositions || (maxWork_ > 0 && work_ > maxWork_)) {
        gaveUp_ = true;
        return false;
    }
    // The path works as a stack: a branch that fails is cut back to the length it found, so that
    // the steps of a solved run are only those that led there.
    const std::size_t mark = outcome.path.size();
    if (!Propagate(s, &outcome.path, depth)) {
        outcome.path.resize(mark);
        return false;
    }
    if (AllPlaced(s.chosen)) {
        // The stones' effects add up; the game, which cuts at -9..9, has
        // the last word.
        std::vector<PlayedSolution> known;
        const std::vector<StoneOption> chosen = Chosen(s);
        // Asks for one solution only, because grading needs just a single order that the game
        // plays to solved.
        const PlayOutcome played = PlaySolution(model_, chosen, 1, known);
        ReasonStep step;
        step.depth = depth;
        if (known.empty()) {
            step.what = ReasonStep::What::Contradiction;
            step.deduction = Deduction::Limit;
            // Left on the path for a caller above to cut back. If the very first call ends here,
            // with no guess or trial before it, the step remains in the outcome as the reason.
            outcome.path.push_back(step);
            return false;
        }
        outcome.solution = chosen;
        outcome.played = known.front();
        outcome.ordersTried = played.orders;
        outcome.ordersFailed = played.failed;
        step.what = ReasonStep::What::Solved;
        outcome.path.push_back(step);
        return true;
    }
    // The fewest options give the fewest branches; on a tie the earlier stone is taken.
    int stone = -1;
    for (std::size_t i = 0; i < s.chosen.size(); ++i) {
        if (s.chosen[i] >= 0) continue;
        if (stone < 0 || s.domain[i].size() < s.domain[static_cast<std::size_t>(stone)].size())
            stone = static_cast<int>(i);
    }
    std::vector<std::uint16_t> options = s.domain[static_cast<std::size_t>(stone)];
    if (settings_.Uses(Deduction::Trial)) {
        // An option that the reasoning refutes as soon as it is tried is no
        // alternative a player weighs.
        std::vector<std::uint16_t> live;
        // Each option is tried on a copy and without recording, so the trial leaves no steps
        // behind, but it does use up a position.
        for (const std::uint16_t o : options) {
            ++positions_;
            State next = s;
            Place(next, stone, o, nullptr, depth + 1, false);
            if (Propagate(next, nullptr, depth + 1)) live.push_back(o);
        }
        if (live.size() < options.size()) {
            if (live.empty()) {
                outcome.path.resize(mark);
                return false;
            }
            // If 3 of 7 options survive, the step records 4 removed. No guess is counted for them.
            ReasonStep step;
            step.what = ReasonStep::What::Deduced;
            step.deduction = Deduction::Trial;
            step.removed = static_cast<int>(options.size() - live.size());
            step.depth = depth;
            outcome.path.push_back(step);
            s.domain[static_cast<std::size_t>(stone)] = std::move(live);
            // Starts over at the same depth with the smaller domain, which may let other
            // deductions go on or make another stone the best to branch on. It comes to an end
            // because the domain shrinks strictly each time.
            if (GradeFrom(std::move(s), depth, maxPositions, outcome)) return true;
            outcome.path.resize(mark);
            return false;
        }
    }
    // Keeps what was deduced before the guess. A refuted option is cut back to here, so only the
    // guess that held stays on a solved path.
    const std::size_t deduced = outcome.path.size();
    for (std::size_t k = 0; k < options.size(); ++k) {
        ReasonStep step;
        step.what = ReasonStep::What::Guess;
        step.stone = stone;
        step.options = static_cast<int>(options.size());
        // Counted from 1: the third of five options is recorded as tried 3 and options 5.
        step.tried = static_cast<int>(k + 1);
        step.move = OptionOf(stone, options[k]).move;
        step.cut = IsCut(model_, OptionOf(stone, options[k]));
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
    // Counts the guesses left on the path. Refuted ones were cut off before, so this measures the
    // way to the solution and not the size of the search.
    for (const ReasonStep& step : o.path) {
        if (step.what != ReasonStep::What::Guess) continue;
        ++o.guesses;
        o.maxOptions = std::max(o.maxOptions, step.options);
    }
    return o;
}

}  // namespace

std::vector<StoneOption> Reasoner::Chosen(const State& s) const {
    std::vector<StoneOption> chosen;
    // Valid only once every stone is placed: an open stone has -1 here, which is no index.
    for (std::size_t i = 0; i < s.chosen.size(); ++i) chosen.push_back(OptionOf(static_cast<int>(i), s.chosen[i]));
    return chosen;
}

Reasoner::State Reasoner::StartState() const {
    State s;
    s.need = model_.need;
    // -1 marks an open stone throughout. One entry and one domain are made per stone, also where
    // several share a kind.
    s.chosen.assign(model_.stoneKind.size(), -1);
    for (const int k : model_.stoneKind) {
        std::vector<std::uint16_t> all(model_.kinds[static_cast<std::size_t>(k)].options.size());
        // Numbering the options from 0 upwards sets the rising order that Symmetry and the
        // searches in sorted lists build on. The 16 bits allow at most 65536 options in a kind.
        for (std::size_t o = 0; o < all.size(); ++o) all[o] = static_cast<std::uint16_t>(o);
        s.domain.push_back(std::move(all));
    }
    return s;
}

Reasoner::Outcome Reasoner::Grade(long maxPositions) {
    State s = StartState();
    positions_ = 0;
    work_ = 0;
    gaveUp_ = false;
    Outcome outcome;
    outcome.solved = GradeFrom(std::move(s), 0, maxPositions, outcome);
    // A solution found in time counts as one. Without it, gaveUp tells a search cut short from a
    // level shown to have none.
    outcome.gaveUp = !outcome.solved && gaveUp_;
    outcome.positions = positions_;
    return Finish(std::move(outcome));
}

bool Reasoner::DeduceOnly() {
    State s = StartState();
    // True means only that the deductions found no contradiction; stones may still be open, and
    // nothing has been played.
    return Propagate(s, nullptr, 0);
}

void Reasoner::CountFrom(State s, long maxPositions, std::size_t enough, Count& count) {
    // Solutions that count brought along from earlier searches weigh in too, so `enough` is a
    // total.
    if (count.solutions.size() >= enough || gaveUp_) return;
    // The clock is read only at every 64th position, as a reading at each one would cost time for
    // little gain in precision.
    if (++positions_ > maxPositions || (maxWork_ > 0 && work_ > maxWork_) ||
        (hasDeadline_ && positions_ % 64 == 0 && std::chrono::steady_clock::now() > deadline_)) {
        gaveUp_ = true;
        return;
    }
    if (!Propagate(s, nullptr, 0)) return;
    if (AllPlaced(s.chosen)) {
        // Passing the shared list makes PlaySolution skip grids already reached through another
        // branch or, where the caller shares count, another lock choice.
        const PlayOutcome played = PlaySolution(model_, Chosen(s), enough, count.solutions);
        // Not every order was played, so the number of solutions is no longer certain and the
        // search must not pass for complete.
        if (!played.complete) gaveUp_ = true;
        return;
    }
    int stone = -1;
    for (std::size_t i = 0; i < s.chosen.size(); ++i) {
        if (s.chosen[i] >= 0) continue;
        if (stone < 0 || s.domain[i].size() < s.domain[static_cast<std::size_t>(stone)].size())
            stone = static_cast<int>(i);
    }
    const std::vector<std::uint16_t> options = s.domain[static_cast<std::size_t>(stone)];
    // Unlike in GradeFrom, a solution does not end the loop until there are enough, since a later
    // option may lead to another one.
    for (const std::uint16_t o : options) {
        State next = s;
        Place(next, stone, o, nullptr, 0, false);
        CountFrom(std::move(next), maxPositions, enough, count);
        if (count.solutions.size() >= enough || gaveUp_) return;
    }
}

void Reasoner::CountSolutions(long maxPositions, std::size_t enough, Count& count) {
    State s = StartState();
    // Positions start from zero because the caller passes the allowance that is left, whereas work
    // goes on from count.work because its bound is for the total. That is why positions are added
    // to count below and work simply replaces the old value.
    positions_ = 0;
    gaveUp_ = false;
    work_ = count.work;
    CountFrom(std::move(s), maxPositions, enough, count);
    count.positions += positions_;
    count.work = work_;
    // Once set, the mark stays, so one search cut short makes the whole count uncertain.
    count.gaveUp = count.gaveUp || gaveUp_;
}

}  // namespace zx::reasoning
