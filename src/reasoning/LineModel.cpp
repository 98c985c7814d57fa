/*
 * Previews the placements of each set stone in stock, on the start without locks, and folds them
 * into one list of options per stone kind. LevelMoves does the costly part once, storing every
 * placement's cell changes, line sums and hashes. BuildLineModel then takes one order of the
 * locks, subtracts the cells of the locked lines for each later phase, and makes one option of the
 * placements with equal effects. LockChoices lists the lock orders such a model can be built for.
 * A model points into its LevelMoves, which must therefore outlive it.
 */
#include "reasoning/LineModel.h"

#include <algorithm>
#include <iterator>

#include "rules/Placement.h"

namespace zx::reasoning {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// What one placement does to every cell, uncut, through the rules' own
// preview of it. The effect cuts at -9..9, so it runs on three boards:
// all 0 (exact while the change stays within -8..8), all 9 (exact for a
// fall of up to 18) and all -9 (a rise of up to 18).
CellDelta RawDelta(const PuzzleState& level, const Move& m) {
    CellDelta delta{};
    std::array<PuzzleState, 3> probes;
    std::array<Preview, 3> previews;
    const int start[3] = {0, 9, -9};
    for (int i = 0; i < 3; ++i) {
        PuzzleState& p = probes[At(i)];
        p.ColumnCount = level.ColumnCount;
        p.RowCount = level.RowCount;
        p.MaxValue = level.MaxValue;
        for (int c = 1; c <= p.Columns(); ++c) {
            for (int r = 1; r <= p.Rows(); ++r) p.Board[c][r] = static_cast<std::int16_t>(start[i]);
        }
        previews[At(i)] = PreparePreview(p, m);
    }
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            // A result of 9 or -9 on the zero board may have been cut, so it is read again on the
            // board with room in that direction. A change of +14 shows 9 here and 5 on the board
            // of -9, and 5 + 9 gives 14 back.
            int d = previews[0].PreviewBoard[c][r];
            if (d == -9) d = previews[1].PreviewBoard[c][r] - 9;
            if (d == 9) d = previews[2].PreviewBoard[c][r] + 9;
            delta[At(c)][At(r)] = static_cast<std::int8_t>(d);
        }
    }
    return delta;
}

// Each cell counts twice, once in its row's sum and once in its column's. No lock is considered
// here; Masked takes the locked cells out later.
Effect EffectOf(const PuzzleState& level, const CellDelta& cells) {
    Effect e{};
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            const int d = cells[At(c)][At(r)];
            e[At(RowLine(r))] = static_cast<std::int16_t>(e[At(RowLine(r))] + d);
            e[At(ColumnLine(c))] = static_cast<std::int16_t>(e[At(ColumnLine(c))] + d);
        }
    }
    return e;
}

// The weights of the cells in the two hashes: fixed, so that a level's
// model is the same on every run.
struct CellWeights {
    std::array<std::array<std::array<std::uint64_t, kMaxRows + 1>, kMaxColumns + 1>, 2> w{};
    CellWeights() {
        std::uint64_t state = 0x2545F4914F6CDD1Dull;
        for (auto& plane : w) {
            for (auto& column : plane) {
                for (std::uint64_t& x : column) {
                    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
                    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
                    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
                    // The low bit makes the weight odd, so its product with a change other than 0
                    // cannot wrap round to 0 in 64 bits: no single changed cell can vanish from
                    // the hash.
                    x = (z ^ (z >> 31)) | 1u;
                }
            }
        }
    }
};
const CellWeights kWeights;

// The change is widened with its sign before it becomes unsigned, so arithmetic wraps modulo 2^64
// and subtracting a term cancels exactly what adding it gave. MaskedHash relies on that.
std::uint64_t Term(int plane, int c, int r, int d) {
    return kWeights.w[At(plane)][At(c)][At(r)] * static_cast<std::uint64_t>(static_cast<std::int64_t>(d));
}

// A plain sum, so that single cells can be taken out again without hashing the rest anew.
CellsHash HashOf(const PuzzleState& level, const CellDelta& cells) {
    CellsHash h{};
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            for (int plane = 0; plane < 2; ++plane) h[At(plane)] += Term(plane, c, r, cells[At(c)][At(r)]);
        }
    }
    return h;
}

struct Masks {
    std::array<bool, kMaxRows + 1> row{};
    std::array<bool, kMaxColumns + 1> column{};
};

// The locks before the given phase, as masks.
Masks LockedBefore(const std::vector<LockChoice>& locks, int phase) {
    // The phase is the number of locks already down: 0 gives empty masks, and locks.size() gives
    // all of them.
    Masks m;
    for (int i = 0; i < phase; ++i) {
        const LockChoice& lock = locks[At(i)];
        (lock.kind == LockX ? m.row[At(lock.line)] : m.column[At(lock.line)]) = true;
    }
    return m;
}

// The hash less the cells of the locked lines.
CellsHash MaskedHash(CellsHash h, const CellDelta& cells, const Masks& m, int columns, int rows) {
    const auto drop = [&](int c, int r) {
        for (int plane = 0; plane < 2; ++plane) h[At(plane)] -= Term(plane, c, r, cells[At(c)][At(r)]);
    };
    for (int r = 1; r <= rows; ++r) {
        if (!m.row[At(r)]) continue;
        for (int c = 1; c <= columns; ++c) drop(c, r);
    }
    for (int c = 1; c <= columns; ++c) {
        if (!m.column[At(c)]) continue;
        for (int r = 1; r <= rows; ++r) {
            // The cell where a locked row crosses a locked column went out in the first pass.
            // Dropping it twice would leave a hash that no longer equals the one of the masked
            // cells.
            if (!m.row[At(r)]) drop(c, r);
        }
    }
    return h;
}

// The key only makes sorting quick. Two effects may share one, which is why EntryBefore compares
// the effects themselves next.
std::uint64_t EffectKey(const Effect& e) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::int16_t v : e) h = (h ^ static_cast<std::uint16_t>(v)) * 1099511628211ull;
    return h;
}

// The whole effect less what the cells of the locked lines gave to it.
Effect Masked(Effect e, const CellDelta& cells, const Masks& m, int columns, int rows) {
    // A locked line gets 0, and its cells also leave the sums of the lines that cross it. If a
    // placement adds 2 at column 4, row 3 and row 3 is locked, the row's entry becomes 0 and
    // column 4's falls by 2. Crossing lines that are locked themselves are passed over, as they
    // are set to 0 whole.
    for (int r = 1; r <= rows; ++r) {
        if (!m.row[At(r)]) continue;
        e[At(RowLine(r))] = 0;
        for (int c = 1; c <= columns; ++c) {
            if (!m.column[At(c)])
                e[At(ColumnLine(c))] = static_cast<std::int16_t>(e[At(ColumnLine(c))] - cells[At(c)][At(r)]);
        }
    }
    for (int c = 1; c <= columns; ++c) {
        if (!m.column[At(c)]) continue;
        e[At(ColumnLine(c))] = 0;
        for (int r = 1; r <= rows; ++r) {
            if (!m.row[At(r)]) e[At(RowLine(r))] = static_cast<std::int16_t>(e[At(RowLine(r))] - cells[At(c)][At(r)]);
        }
    }
    return e;
}

// The order of the placements, their moments and their uncut changes as
// a level's moves list them.
bool VariantBefore(const Variant& a, const Variant& b) {
    // Placement, phase and raw together identify a variant within its kind, so no two different
    // ones tie. With the same placement and phase, the cut change comes before the uncut one.
    if (a.placement != b.placement) return a.placement < b.placement;
    if (a.phase != b.phase) return a.phase < b.phase;
    return a.raw < b.raw;
}

// Equal effects end up side by side, the earliest variant first. BuildLineModel needs both: it
// reads each group as one run and takes the run's first entry as the option.
bool EntryBefore(const LevelMoves::Entry& x, const LevelMoves::Entry& y) {
    if (x.key != y.key) return x.key < y.key;
    if (x.effect != y.effect) return x.effect < y.effect;
    return VariantBefore(x.variant, y.variant);
}

}  // namespace

const std::vector<LevelMoves::Entry>& LevelMoves::FirstPhase(int kind, CutPlacements cut) const {
    const std::size_t mode = static_cast<std::size_t>(cut);
    // One call fills the lists of all set kinds for this mode, while other threads asking for the
    // same mode wait. The lists do not change afterwards, so the returned reference holds as long
    // as this object.
    std::call_once(firstPhaseOnce_[mode], [&] {
        const Masks none = LockedBefore({}, 0);
        for (int k = Einer; k <= KreuzA; ++k) {
            std::vector<Entry>& entries = firstPhase_[mode][At(k)];
            const std::vector<Placement>& placements = byKind[At(k)];
            for (std::size_t i = 0; i < placements.size(); ++i) {
                const Placement& p = placements[i];
                if (cut == CutPlacements::Avoided && p.IsCut()) continue;
                // The second round runs only for a cut placement under Unknown. For an uncut one
                // both changes are the same, and it would add a duplicate.
                for (int raw = 0; raw <= (cut == CutPlacements::Unknown && p.IsCut() ? 1 : 0); ++raw) {
                    Entry e;
                    e.effect = Masked(raw ? p.rawEffect : p.cutEffect, raw ? p.raw : p.cut, none, start.Columns(),
                                      start.Rows());
                    e.key = EffectKey(e.effect);
                    e.cells = raw ? p.rawHash : p.cutHash;
                    e.variant = Variant{static_cast<int>(i), 0, raw == 1};
                    entries.push_back(e);
                }
            }
            std::sort(entries.begin(), entries.end(), EntryBefore);
        }
    });
    return firstPhase_[mode][At(kind)];
}

// Locks already on the level are cleared before the differences are computed, because here locks
// come only from the choice given to BuildLineModel.
LevelMoves::LevelMoves(const PuzzleState& level) : start(level) {
    start.RowLock = {};
    start.ColumnLock = {};
    UpdateDifferences(start);
    for (int r = 1; r <= start.Rows(); ++r) need[At(RowLine(r))] = static_cast<std::int16_t>(start.RowDiff[r]);
    for (int c = 1; c <= start.Columns(); ++c) need[At(ColumnLine(c))] = static_cast<std::int16_t>(start.ColumnDiff[c]);
    PuzzleState probe = start;
    for (int kind = Einer; kind <= KreuzA; ++kind) {
        // A kind without stock keeps an empty list, and FirstPhase then gives an empty one for it
        // too.
        if (level.StoneStock[kind] <= 0) continue;
        for (int c = 1; c <= start.Columns(); ++c) {
            for (int r = 1; r <= start.Rows(); ++r) {
                // The nesting of these loops fixes a placement's index, which Variant stores and
                // VariantBefore sorts by. With 3 rows and MaxValue 2, column 2, row 1, the second
                // sign and value 1 have index 3 * 4 + 2 = 14.
                for (int sign = 0; sign < 2; ++sign) {
                    for (int value = 1; value <= start.MaxValue; ++value) {
                        Placement p;
                        p.move = MakeMove(kind, sign == 0, value, c, r);
                        p.raw = RawDelta(start, p.move);
                        const Preview preview = PreparePreview(probe, p.move);
                        for (int cc = 1; cc <= start.Columns(); ++cc) {
                            for (int rr = 1; rr <= start.Rows(); ++rr) {
                                // Measured from the start's own cell: a 7 raised by 4 stops at 9,
                                // so cut holds 2 while raw holds 4, and IsCut() is true.
                                p.cut[At(cc)][At(rr)] =
                                    static_cast<std::int8_t>(preview.PreviewBoard[cc][rr] - start.Board[cc][rr]);
                            }
                        }
                        p.cutEffect = EffectOf(start, p.cut);
                        p.rawEffect = EffectOf(start, p.raw);
                        p.cutHash = HashOf(start, p.cut);
                        p.rawHash = HashOf(start, p.raw);
                        byKind[At(kind)].push_back(p);
                    }
                }
            }
        }
    }
}

CellDelta CellsOf(const LineModel& model, int kind, const Variant& variant) {
    // An unplaced stone has index -1 and changes nothing, so this must come before the lookup.
    if (variant.placement < 0) return {};
    // The kind is the stone's own number, not an index into model.kinds.
    const LevelMoves::Placement& p = model.moves->byKind[At(kind)][At(variant.placement)];
    CellDelta cells = variant.raw ? p.raw : p.cut;
    const Masks m = LockedBefore(model.locks, variant.phase);
    for (int c = 1; c <= model.columns; ++c) {
        for (int r = 1; r <= model.rows; ++r) {
            if (m.row[At(r)] || m.column[At(c)]) cells[At(c)][At(r)] = 0;
        }
    }
    return cells;
}

// An option that takes the uncut change does not count as cut. The test compares the whole board,
// so a cut on a line locked by then still counts, and the variants in alike are not looked at.
bool IsCut(const LineModel& model, const StoneOption& option) {
    if (option.variant.placement < 0 || option.variant.raw) return false;
    return model.moves->byKind[option.move.SelectedStone][At(option.variant.placement)].IsCut();
}

bool LocksCanGoDown(const PuzzleState& level, const std::vector<LockChoice>& locks) {
    for (std::size_t i = 0; i < locks.size(); ++i) {
        const Masks before = LockedBefore(locks, static_cast<int>(i));
        const bool row = locks[i].kind == LockX;
        if (row ? before.row[At(locks[i].line)] : before.column[At(locks[i].line)]) return false;
        // Its center must lie on a free cell of its line.
        bool free = false;
        // A row needs a column that is still open, and a column an open row. With 2 columns and 3
        // rows, a row lock can go down before both column locks but not after them.
        for (int j = 1; j <= (row ? level.Columns() : level.Rows()); ++j)
            free = free || !(row ? before.column : before.row)[At(j)];
        if (!free) return false;
    }
    return true;
}

LineModel BuildLineModel(const LevelMoves& moves, const std::vector<LockChoice>& locks, ModelSettings settings) {
    LineModel model;
    model.moves = &moves;
    model.columns = moves.start.Columns();
    model.rows = moves.start.Rows();
    model.need = moves.need;
    model.locks = locks;

    model.valid = LocksCanGoDown(moves.start, locks);
    // An invalid model comes back without kinds or stones, so valid has to be checked before its
    // options are used.
    if (!model.valid) return model;

    std::vector<Masks> phases;
    for (int phase = 0; phase <= static_cast<int>(locks.size()); ++phase) phases.push_back(LockedBefore(locks, phase));

    for (int kind = Einer; kind <= KreuzA; ++kind) {
        if (moves.start.StoneStock[kind] <= 0) continue;
        StoneKindOptions k;
        k.kind = kind;
        // Added outside the grouping, so leaving the stone in stock stays the first option, apart
        // from any placement whose effect is 0 on every line.
        if (settings.unplaced) k.options.push_back(StoneOption{});
        // Every placement at every moment with its effect and the hash of
        // its cells; grouped by effect, each group an option in the order
        // of its first placement, the group's other cell changes its alike.
        // The first phase comes sorted from the level's moves; the later
        // ones are sorted here and merged in.
        using Entry = LevelMoves::Entry;
        const std::vector<LevelMoves::Placement>& placements = moves.byKind[At(kind)];
        std::vector<Entry> later;
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const LevelMoves::Placement& p = placements[i];
            if (settings.cut == CutPlacements::Avoided && p.IsCut()) continue;
            for (int phase = 1; phase <= static_cast<int>(locks.size()); ++phase) {
                // Locks stay down, so a center refused in one phase is refused in all later ones
                // and the loop can end. With row 2 locked first and column 3 second, a center at
                // column 3, row 1 is tried in phases 0 and 1 only.
                const Masks& m = phases[At(phase)];
                // A center on a locked line is refused.
                if (m.row[p.move.CenterRow] || m.column[p.move.CenterColumn]) break;
                for (int raw = 0; raw <= (settings.cut == CutPlacements::Unknown && p.IsCut() ? 1 : 0); ++raw) {
                    const CellDelta& cells = raw ? p.raw : p.cut;
                    Entry e;
                    e.effect = Masked(raw ? p.rawEffect : p.cutEffect, cells, m, model.columns, model.rows);
                    e.key = EffectKey(e.effect);
                    e.cells = MaskedHash(raw ? p.rawHash : p.cutHash, cells, m, model.columns, model.rows);
                    e.variant = Variant{static_cast<int>(i), phase, raw == 1};
                    later.push_back(e);
                }
            }
        }
        std::sort(later.begin(), later.end(), EntryBefore);
        const std::vector<Entry>& firstPhase = moves.FirstPhase(kind, settings.cut);
        std::vector<Entry> entries;
        entries.reserve(firstPhase.size() + later.size());
        // Both lists must be sorted by EntryBefore for the merge to hold. Without locks the later
        // list is empty and the first phase passes through unchanged.
        std::merge(firstPhase.begin(), firstPhase.end(), later.begin(), later.end(), std::back_inserter(entries),
                   EntryBefore);
        // The pointers lead into entries, which must not grow or be reordered until the options
        // have been sorted and moved out.
        std::vector<std::pair<const Entry*, StoneOption>> grouped;  // by the first entry of each group
        for (std::size_t g = 0; g < entries.size();) {
            const Entry& first = entries[g];
            StoneOption option;
            option.effect = first.effect;
            option.move = placements[At(first.variant.placement)].move;
            option.phase = first.variant.phase;
            option.variant = first.variant;
            std::vector<CellsHash> seen{first.cells};
            std::size_t end = g + 1;
            for (; end < entries.size() && entries[end].effect == first.effect; ++end) {
                const Entry& e = entries[end];
                // Equal cells mean the same grid, so the variant is dropped. This folds a
                // placement that touches no locked line into its earliest phase, and a cut and an
                // uncut change that differ only on locked lines into one.
                if (std::find(seen.begin(), seen.end(), e.cells) != seen.end()) continue;
                seen.push_back(e.cells);
                option.alike.push_back(e.variant);
            }
            grouped.emplace_back(&first, std::move(option));
            g = end;
        }
        // The groups stand in the order of their hash keys, which says nothing about the board;
        // this puts them back in placement order.
        std::sort(grouped.begin(), grouped.end(),
                  [](const auto& a, const auto& b) { return VariantBefore(a.first->variant, b.first->variant); });
        for (auto& [first, option] : grouped) k.options.push_back(std::move(option));
        const int index = static_cast<int>(model.kinds.size());
        model.kinds.push_back(std::move(k));
        // One entry per stone, not per kind: two stones of the first kind and one of the second
        // give 0, 0, 1.
        for (int i = 0; i < moves.start.StoneStock[kind]; ++i) model.stoneKind.push_back(index);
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
        // With unplaced, every partial choice counts, the empty one included. A level without lock
        // stones yields one empty choice either way, so a loop over the choices still runs once.
        if (unplaced || current.size() == stones.size()) choices.push_back(current);
        if (current.size() == stones.size()) return;
        for (std::size_t i = 0; i < stones.size(); ++i) {
            // Without this, swapping two like stones would list each order twice. Two LockX stones
            // on 3 rows give 3 * 2 = 6 choices, or 1 + 3 + 6 = 10 with unplaced.
            if (used[i] || (i > 0 && stones[i - 1] == stones[i] && !used[i - 1])) continue;
            const int lines = stones[i] == LockX ? level.Rows() : level.Columns();
            used[i] = true;
            for (int line = 1; line <= lines; ++line) {
                const LockChoice lock{stones[i], line};
                // Only the same kind on the same line is a repeat; row 2 and column 2 may both be
                // locked. If a kind has more stones than lines, no full choice exists, and without
                // unplaced the result is empty. Whether a center is still free is left to
                // LocksCanGoDown.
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

}  // namespace zx::reasoning
