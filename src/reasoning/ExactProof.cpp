/*
 * Settles by search whether a level has one solution, several, none, or one with fewer stones. For
 * each order of lock lines, the stones are given options, that is, changes to cells with no order
 * yet, and bounds on the line sums strike hopeless options early. Once each stone has its option,
 * the orders the locks allow are played through the game's rules, and solved plays go into one
 * outcome shared by the lock choices. A second, plain search walks the accepted placements one by
 * one without such bounds. The proof turns the first search's outcome into a verdict.
 */
#include "reasoning/ExactProof.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "reasoning/Bounds.h"
#include "reasoning/LineModel.h"
#include "reasoning/Solver.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr int kCells = kMaxColumns * kMaxRows;
// Cell values stay within -9..9; a change that would go beyond is cut there.
constexpr int kLimit = 9;

// Columns and rows count from 1, the index from 0. The stride is kMaxRows whatever the level's
// size, so cell (2,1) has the index kMaxRows.
int CellOf(int c, int r) { return (c - 1) * kMaxRows + (r - 1); }

// One way a stone can go down: the cells its placement changes (with the
// cells of the lines locked before it left out), and after how many of
// the locks it may go down with that change.
struct Option {
    // The cell index is held in a byte, so kCells may not grow past 256.
    std::vector<std::pair<std::uint8_t, std::int8_t>> cells;  // cell, change before any cut
    std::array<std::int16_t, kLineCount> rise{};              // per line: the rises of its cells
    std::array<std::int16_t, kLineCount> fall{};              // per line: the falls (<= 0)
    std::vector<Move> moves;                                  // per phase; kind 0 where it cannot
    // One bit a line, so kLineCount may not grow past 32.
    std::uint32_t touched = 0;                                // the lines of its cells
    bool placed = false;
};

// What the searches of the lock choices share: the result so far and the limits that end the work.
// It holds references only, so the result, the level and the limits must outlive it.
struct Outcomes {
    ExactOutcome& out;
    const PuzzleState& level;
    const ExactLimits& limits;

    // Takes in a solving order. A grid is kept only if it is new and fewer than two are held, as
    // two already show that the solution is not unique. The shortest order is tracked apart,
    // whatever grid it leaves.
    bool Record(const PuzzleState& p, const std::vector<Move>& order) {
        bool known = false;
        for (const PlayedSolution& s : out.grids) known = known || SameGrid(level, s.board, p.Board);
        if (!known && out.grids.size() < 2) out.grids.push_back(PlayedSolution{order, p.Board, false});
        const int used = static_cast<int>(order.size());
        if (out.fewest < 0 || used < out.fewest) {
            out.fewest = used;
            out.fewestOrder = order;
        }
        return Done();
    }
    // With stopBelow negative the search goes on to its end; with 0 it stops at a second grid;
    // above 0 it also stops at a shorter order. With stopBelow 6, an order of five moves ends it,
    // one of six does not.
    bool Done() const {
        if (limits.stopBelow < 0) return false;
        if (out.grids.size() >= 2) return true;
        return limits.stopBelow > 0 && out.fewest >= 0 && out.fewest < limits.stopBelow;
    }
    // The clock is read only when positions is a multiple of 1024. Both callers raise positions by
    // one straight after this check, so no multiple is passed over. Once complete is false, this
    // keeps returning true.
    bool OutOfTime() {
        if (limits.maxPositions > 0 && out.positions >= limits.maxPositions) out.complete = false;
        if (limits.deadline && (out.positions & 1023) == 0 && std::chrono::steady_clock::now() > *limits.deadline)
            out.complete = false;
        return !out.complete;
    }
};

// The options each stone still has, and the most each can still raise
// (lower) each line by.
struct Domains {
    std::vector<std::vector<int>> options;
    // up is 0 or more, down 0 or less. They are read only for stones not yet chosen, and are out
    // of date while the stone's dirty flag is set.
    std::vector<std::array<int, kLineCount>> up, down;
    std::vector<bool> dirty;
};

// Searches one ordered choice of lock lines. Branch gives the stones their options while Propagate
// strikes hopeless ones, and PlayChoice then tries the orders. chosen_, rise_ and fall_ change on
// the way down and are restored on the way back, so each branch starts from its parent's state.
class ChoiceSearch {
public:
    ChoiceSearch(const LevelMoves& moves, const std::vector<LockChoice>& locks, Outcomes& outcomes)
        : moves_(moves), locks_(locks), outcomes_(outcomes), start_(moves.start) {
        columns_ = start_.Columns();
        rows_ = start_.Rows();
        for (int r = 1; r <= rows_; ++r) {
            for (int c = 1; c <= columns_; ++c) lineCells_[At(RowLine(r))].push_back(CellOf(c, r));
            target_[At(RowLine(r))] = start_.RowTarget[r];
        }
        for (int c = 1; c <= columns_; ++c) {
            for (int r = 1; r <= rows_; ++r) lineCells_[At(ColumnLine(c))].push_back(CellOf(c, r));
            target_[At(ColumnLine(c))] = start_.ColumnTarget[c];
        }
        for (int c = 1; c <= columns_; ++c) {
            for (int r = 1; r <= rows_; ++r) {
                value_[At(CellOf(c, r))] = start_.Board[c][r];
                cellLines_[At(CellOf(c, r))] = {RowLine(r), ColumnLine(c)};
            }
        }
        // Lines beyond the level's size have no cells and drop out here, so the later loops see
        // only lines the level has.
        for (int line = 0; line < kLineCount; ++line) {
            if (!lineCells_[At(line)].empty()) lines_.push_back(line);
        }
        BuildOptions();
    }

    void Run() {
        const int stones = static_cast<int>(stoneGroup_.size());
        // An order must end with a set stone, so locks alone are no candidate.
        if (stones == 0) return;
        Domains domains;
        domains.options.resize(At(stones));
        domains.up.resize(At(stones));
        domains.down.resize(At(stones));
        // Marks the reaches as not yet worked out, so that the first Propagate fills up and down.
        domains.dirty.assign(At(stones), true);
        for (int s = 0; s < stones; ++s) {
            const auto& options = groups_[At(stoneGroup_[At(s)])];
            for (int i = 0; i < static_cast<int>(options.size()); ++i) domains.options[At(s)].push_back(i);
        }
        chosen_.assign(At(stones), -1);
        Branch(domains);
    }

private:
    // Lock k's line is locked before phase k + 1.
    void BuildOptions() {
        // With n locks there are n + 1 phases: 0 before the first lock, k after the k-th. Each
        // phase takes over the lines locked before it and adds one, so a line stays locked to the
        // end.
        const int phases = static_cast<int>(locks_.size()) + 1;
        std::vector<std::array<bool, kMaxRows + 1>> rowLocked(At(phases));
        std::vector<std::array<bool, kMaxColumns + 1>> columnLocked(At(phases));
        for (int p = 1; p < phases; ++p) {
            rowLocked[At(p)] = rowLocked[At(p - 1)];
            columnLocked[At(p)] = columnLocked[At(p - 1)];
            const LockChoice& lock = locks_[At(p - 1)];
            (lock.kind == LockX ? rowLocked[At(p)][At(lock.line)] : columnLocked[At(p)][At(lock.line)]) = true;
        }
        for (int kind = Einer; kind <= KreuzA; ++kind) {
            const int stock = start_.StoneStock[kind];
            if (stock <= 0) continue;
            // Option 0 leaves the stone in stock: no cells, no lines touched, no move in any
            // phase.
            std::vector<Option> options(1);
            options[0].moves.assign(At(phases), Move{});
            // Placements are told apart by their change alone. The cells are gathered column by
            // column and row by row, so equal changes give equal keys, and a center or phase that
            // makes no difference to the change adds no option.
            std::map<std::vector<std::pair<std::uint8_t, std::int8_t>>, std::size_t> index;
            for (const LevelMoves::Placement& placement : moves_.byKind[At(kind)]) {
                const Move& m = placement.move;
                for (int p = 0; p < phases; ++p) {
                    // A center on a locked line is refused, now and later.
                    if (rowLocked[At(p)][m.CenterRow] || columnLocked[At(p)][m.CenterColumn]) break;
                    std::vector<std::pair<std::uint8_t, std::int8_t>> cells;
                    for (int c = 1; c <= columns_; ++c) {
                        for (int r = 1; r <= rows_; ++r) {
                            const int d = placement.raw[At(c)][At(r)];
                            if (d == 0 || rowLocked[At(p)][At(r)] || columnLocked[At(p)][At(c)]) continue;
                            cells.emplace_back(static_cast<std::uint8_t>(CellOf(c, r)), static_cast<std::int8_t>(d));
                        }
                    }
                    // A stone that changes nothing leaves the grid as it was
                    // without it: the sequence without it is shorter.
                    if (cells.empty()) continue;
                    // options.size() is the index the new option gets when it is pushed below; a
                    // known change keeps the index it has.
                    auto [it, added] = index.emplace(cells, options.size());
                    if (added) {
                        Option o;
                        o.placed = true;
                        o.cells = cells;
                        o.moves.assign(At(phases), Move{});
                        for (const auto& [cell, d] : cells) {
                            for (const int line : cellLines_[cell]) {
                                o.touched |= 1u << line;
                                (d > 0 ? o.rise : o.fall)[At(line)] =
                                    static_cast<std::int16_t>((d > 0 ? o.rise : o.fall)[At(line)] + d);
                            }
                        }
                        options.push_back(std::move(o));
                    }
                    Move& slot = options[it->second].moves[At(p)];
                    // The first placement with this change stands for the others in the same
                    // phase, as they change the same cells by the same amounts.
                    if (slot.SelectedStone == 0) slot = m;
                }
            }
            const int group = static_cast<int>(groups_.size());
            groups_.push_back(std::move(options));
            // Stones of one kind get neighbouring numbers and share one option list; Eligible and
            // Branch rely on that.
            for (int i = 0; i < stock; ++i) stoneGroup_.push_back(group);
        }
    }

    const Option& OptionOf(int stone, int index) const { return groups_[At(stoneGroup_[At(stone)])][At(index)]; }

    // The bounds of a cell's final value, whatever the order of the
    // changes on it and whatever they cut: rises first lose the most to
    // the top, falls first to the bottom.
    static int High(int start, int rise, int fall) { return std::min(kLimit, std::max(-kLimit, start + fall) + rise); }
    // Example: start 5, rise 6, fall -4. High takes the fall first, 1 and then 7; Low takes the
    // rise first, cut to 9 and then 5. The cell ends within 5..7. With start 2, rise 3 and fall -4
    // nothing is cut, and both give 1.
    static int Low(int start, int rise, int fall) { return std::max(-kLimit, std::min(kLimit, start + rise) + fall); }

    // Strikes the options that no completion can bring every line to its
    // target from; false when a stone is left with none.
    bool Propagate(Domains& domains) {
        const int stones = static_cast<int>(domains.options.size());
        // Striking an option can lower what its stone lends the others, which may rule out more,
        // so the pass repeats until nothing falls. Each repeat follows at least one struck option,
        // so the loop ends.
        for (bool changed = true; changed;) {
            changed = false;
            // high and low bound each line's sum with the chosen stones alone; reachUp and
            // reachDown add up the most that the open stones could still shift it.
            std::array<int, kLineCount> high{}, low{}, reachUp{}, reachDown{};
            std::array<int, kCells> cellHigh{}, cellLow{};
            for (const int line : lines_) {
                for (const int cell : lineCells_[At(line)]) {
                    cellHigh[At(cell)] = High(value_[At(cell)], rise_[At(cell)], fall_[At(cell)]);
                    cellLow[At(cell)] = Low(value_[At(cell)], rise_[At(cell)], fall_[At(cell)]);
                    high[At(line)] += cellHigh[At(cell)];
                    low[At(line)] += cellLow[At(cell)];
                }
            }
            std::vector<std::array<int, kLineCount>>& up = domains.up;
            std::vector<std::array<int, kLineCount>>& down = domains.down;
            for (int s = 0; s < stones; ++s) {
                if (chosen_[At(s)] >= 0) continue;
                if (domains.dirty[At(s)]) {
                    domains.dirty[At(s)] = false;
                    up[At(s)] = {};
                    down[At(s)] = {};
                    for (const int i : domains.options[At(s)]) {
                        const Option& o = OptionOf(s, i);
                        // Clearing the lowest set bit each time visits just the touched lines; on
                        // the others the option's rise and fall are 0.
                        for (std::uint32_t bits = o.touched; bits != 0; bits &= bits - 1) {
                            const auto line = static_cast<std::size_t>(__builtin_ctz(bits));
                            up[At(s)][line] = std::max<int>(up[At(s)][line], o.rise[line]);
                            down[At(s)][line] = std::min<int>(down[At(s)][line], o.fall[line]);
                        }
                    }
                }
                for (const int line : lines_) {
                    reachUp[At(line)] += up[At(s)][At(line)];
                    reachDown[At(line)] += down[At(s)][At(line)];
                }
            }
            for (int s = 0; s < stones; ++s) {
                if (chosen_[At(s)] >= 0) continue;
                // The lines that the others cannot make without this stone:
                // each option must touch them.
                std::uint32_t needed = 0;
                std::array<int, kLineCount> hiBase{}, loBase{};
                for (const int line : lines_) {
                    // The line's bounds without stone s: the chosen stones and the best of every
                    // other open stone. With high 4, reachUp 7 and this stone's up 3, hiBase is 8,
                    // so a target of 10 needs this stone.
                    hiBase[At(line)] = high[At(line)] + reachUp[At(line)] - up[At(s)][At(line)];
                    loBase[At(line)] = low[At(line)] + reachDown[At(line)] - down[At(s)][At(line)];
                    const int cap = kLimit * static_cast<int>(lineCells_[At(line)].size());
                    const int t = target_[At(line)];
                    if (t > std::min(cap, hiBase[At(line)]) || t < std::max(-cap, loBase[At(line)]))
                        needed |= 1u << line;
                }
                std::vector<int>& domain = domains.options[At(s)];
                const std::size_t before = domain.size();
                // Scratch sums shared by the calls of fails. Each call first clears just the lines
                // its option touches, as it reads no others.
                std::array<int, kLineCount> dHigh{}, dLow{};
                const auto fails = [&](int i) {
                    const Option& o = OptionOf(s, i);
                    // Option 0 touches no line, so a stone that is needed anywhere can no longer
                    // stay in stock.
                    if ((needed & ~o.touched) != 0) return true;
                    for (const auto& [cell, d] : o.cells) {
                        for (const int line : cellLines_[cell]) dHigh[At(line)] = dLow[At(line)] = 0;
                    }
                    for (const auto& [cell, d] : o.cells) {
                        // The shift is the difference between the cell's bounds with and without
                        // the change, not the change itself: a cell at 8 with nothing else on it
                        // and d = 3 raises its line's high by 1, as it is cut at 9.
                        const int v = value_[cell], up0 = rise_[cell], down0 = fall_[cell];
                        const int up1 = up0 + std::max(0, int{d});
                        const int down1 = down0 + std::min(0, int{d});
                        const int h = High(v, up1, down1) - cellHigh[cell];
                        const int l = Low(v, up1, down1) - cellLow[cell];
                        for (const int line : cellLines_[cell]) {
                            dHigh[At(line)] += h;
                            dLow[At(line)] += l;
                        }
                    }
                    for (std::uint32_t bits = o.touched; bits != 0; bits &= bits - 1) {
                        const int line = __builtin_ctz(bits);
                        const int cap = kLimit * static_cast<int>(lineCells_[At(line)].size());
                        const int hi = std::min(cap, hiBase[At(line)] + dHigh[At(line)]);
                        const int lo = std::max(-cap, loBase[At(line)] + dLow[At(line)]);
                        if (target_[At(line)] > hi || target_[At(line)] < lo) return true;
                    }
                    return false;
                };
                // Until the next pass, the other stones are judged by reaches that still count the
                // options struck here. Those reaches are too wide, not too narrow, so no option
                // that could still work is struck.
                domain.erase(std::remove_if(domain.begin(), domain.end(), fails), domain.end());
                if (domain.empty()) return false;
                if (domain.size() != before) {
                    changed = true;
                    domains.dirty[At(s)] = true;
                }
            }
        }
        return true;
    }

    // sign 1 lays the option down, -1 takes it back. The sums are kept uncut, so taking back
    // restores them exactly; cutting them at the limit here would lose the way back.
    void Assign(int stone, int index, int sign) {
        for (const auto& [cell, d] : OptionOf(stone, index).cells) {
            (d > 0 ? rise_ : fall_)[cell] = static_cast<std::int16_t>((d > 0 ? rise_ : fall_)[cell] + sign * d);
        }
    }

    // Stones of one kind are alike: they take their options in order.
    bool Eligible(int stone) const {
        // A stone waits for the one before it of its kind, whose option then limits its own in
        // Branch. The first open stone of a kind is thus eligible, so Branch finds none to pick
        // only when all are chosen.
        return stone == 0 || stoneGroup_[At(stone - 1)] != stoneGroup_[At(stone)] || chosen_[At(stone - 1)] >= 0;
    }

    // domains comes by value: Propagate strikes options in this copy, and the caller's stays as it
    // was for its next option.
    void Branch(Domains domains) {
        if (outcomes_.Done() || outcomes_.OutOfTime()) return;
        ++outcomes_.out.positions;
        if (!Propagate(domains)) return;
        int pick = -1;
        for (int s = 0; s < static_cast<int>(domains.options.size()); ++s) {
            if (chosen_[At(s)] >= 0 || !Eligible(s)) continue;
            // The stone with the fewest options left goes first, which keeps the tree narrow and
            // shows dead ends early.
            if (pick < 0 || domains.options[At(s)].size() < domains.options[At(pick)].size()) pick = s;
        }
        if (pick < 0) {
            PlayChoice();
            return;
        }
        const std::vector<int> options = domains.options[At(pick)];
        for (const int i : options) {
            chosen_[At(pick)] = i;
            Assign(pick, i, 1);
            Domains next = domains;
            next.options[At(pick)] = {i};
            const int after = pick + 1;
            // Swapping the options of two alike stones gives the same choice, so the next one may
            // take only option i or a later one: 2 and 5 are tried as 2, 5 and not as 5, 2. The
            // same option twice stays allowed.
            if (after < static_cast<int>(next.options.size()) && stoneGroup_[At(after)] == stoneGroup_[At(pick)]) {
                std::vector<int>& d = next.options[At(after)];
                d.erase(std::remove_if(d.begin(), d.end(), [&](int j) { return j < i; }), d.end());
                // This domain was cut outside Propagate, so its reaches must be worked out anew.
                next.dirty[At(after)] = true;
            }
            Branch(std::move(next));
            Assign(pick, i, -1);
            chosen_[At(pick)] = -1;
            if (outcomes_.Done() || !outcomes_.out.complete) return;
        }
    }

    // The chosen stones in every order the locks allow, through the rules.
    void PlayChoice() {
        std::vector<int> placed;
        for (int s = 0; s < static_cast<int>(chosen_.size()); ++s) {
            if (OptionOf(s, chosen_[At(s)]).placed) placed.push_back(s);
        }
        if (placed.empty()) return;
        // Where no cell can end two ways, every order leaves one grid: one
        // that misses a target is no solution, and one order that the game
        // plays to it is enough.
        bool settled = true;
        for (const int line : lines_) {
            int sum = 0;
            for (const int cell : lineCells_[At(line)]) {
                const int high = High(value_[At(cell)], rise_[At(cell)], fall_[At(cell)]);
                settled = settled && high == Low(value_[At(cell)], rise_[At(cell)], fall_[At(cell)]);
                sum += high;
            }
            // settled covers the lines seen so far, so a miss counts here only while every cell up
            // to this line has one end value. Other misses are left to SomeOrderMeetsTheTargets.
            if (settled && sum != target_[At(line)]) return;
        }
        oneOrder_ = settled;
        if (!settled && !SomeOrderMeetsTheTargets(placed)) return;
        const int lockCount = static_cast<int>(locks_.size());
        std::vector<int> phase(placed.size(), 0);
        // Moves on like an odometer: the first stone with a later phase for its option takes it,
        // and those before it go back to their first. Two stones that both fit phases 0 and 1 take
        // (0,0), (1,0), (0,1), (1,1).
        const auto nextPhase = [&]() {
            for (std::size_t k = 0; k < placed.size(); ++k) {
                const Option& o = OptionOf(placed[k], chosen_[At(placed[k])]);
                for (int p = phase[k] + 1; p <= lockCount; ++p) {
                    if (o.moves[At(p)].SelectedStone != 0) {
                        phase[k] = p;
                        for (std::size_t j = 0; j < k; ++j) phase[j] = FirstPhase(placed[j]);
                        return true;
                    }
                }
            }
            return false;
        };
        for (std::size_t k = 0; k < placed.size(); ++k) phase[k] = FirstPhase(placed[k]);
        // A continue in this loop still runs nextPhase, so a skipped split moves on to the next.
        // With one lock and the two stones above, (0,0) is skipped.
        do {
            // A lock after the last stone ends nothing: that choice of locks
            // without it is searched on its own.
            if (lockCount > 0 && *std::max_element(phase.begin(), phase.end()) != lockCount) continue;
            if (!PlayPhases(placed, phase)) return;
        } while (nextPhase());
    }

    // A cell that can end two ways ends as the order of the stones on it
    // has it: the grid follows from the order of those stones alone.
    bool SomeOrderMeetsTheTargets(const std::vector<int>& placed) const {
        // Phases and refusals are left out here, so true only means that playing is worthwhile,
        // while false is final for this choice of options.
        std::array<bool, kCells> open{};
        for (const int line : lines_) {
            for (const int cell : lineCells_[At(line)]) {
                open[At(cell)] = High(value_[At(cell)], rise_[At(cell)], fall_[At(cell)]) !=
                                 Low(value_[At(cell)], rise_[At(cell)], fall_[At(cell)]);
            }
        }
        // Stones with no open cell give the same values in any order, so permuting them would only
        // repeat grids: with two of five stones on open cells there are 2 orders to try, not 120.
        std::vector<int> meeting;
        for (const int s : placed) {
            for (const auto& [cell, d] : OptionOf(s, chosen_[At(s)]).cells) {
                if (open[cell]) {
                    meeting.push_back(s);
                    break;
                }
            }
        }
        std::array<int, kLineCount> settledSum{};
        for (const int line : lines_) {
            for (const int cell : lineCells_[At(line)]) {
                if (!open[At(cell)]) settledSum[At(line)] += High(value_[At(cell)], rise_[At(cell)], fall_[At(cell)]);
            }
        }
        // next_permutation runs through all orders only when it starts from the sorted one.
        std::sort(meeting.begin(), meeting.end());
        do {
            std::array<int, kCells> end = value_;
            for (const int s : meeting) {
                for (const auto& [cell, d] : OptionOf(s, chosen_[At(s)]).cells) {
                    if (open[cell]) end[cell] = std::clamp(end[cell] + d, -kLimit, kLimit);
                }
            }
            bool meets = true;
            for (const int line : lines_) {
                int sum = settledSum[At(line)];
                for (const int cell : lineCells_[At(line)]) sum += open[At(cell)] ? end[At(cell)] : 0;
                meets = meets && sum == target_[At(line)];
            }
            if (meets) return true;
        } while (std::next_permutation(meeting.begin(), meeting.end()));
        return false;
    }

    // BuildOptions makes a placed option together with its first move, so some phase has one. The
    // callers pass only placed stones, and the 0 at the end is not reached for them.
    int FirstPhase(int stone) const {
        const Option& o = OptionOf(stone, chosen_[At(stone)]);
        for (int p = 0; p < static_cast<int>(o.moves.size()); ++p) {
            if (o.moves[At(p)].SelectedStone != 0) return p;
        }
        return 0;
    }

    // False once this choice of stones has nothing more to tell.
    bool PlayPhases(const std::vector<int>& placed, const std::vector<int>& phase) {
        const int lockCount = static_cast<int>(locks_.size());
        std::vector<std::vector<int>> byPhase(At(lockCount + 1));
        // The groups hold indices into placed, not stone numbers.
        for (std::size_t k = 0; k < placed.size(); ++k) byPhase[At(phase[k])].push_back(static_cast<int>(k));
        for (auto& group : byPhase) std::sort(group.begin(), group.end());
        // Odometer over the permutations of every phase's stones.
        while (true) {
            if (outcomes_.OutOfTime()) return false;
            ++outcomes_.out.positions;
            if (PlayOrder(placed, phase, byPhase)) {
                if (outcomes_.Done()) return false;
                // Where every order leaves the same grid, one that plays through has told all. One
                // that fails, by a refusal or by being solved too early, has not, so the next is
                // tried.
                if (oneOrder_) return false;
            }
            int g = 0;
            for (; g <= lockCount; ++g) {
                // next_permutation puts a group back in sorted order when it returns false, and
                // the carry goes on to the next phase; an empty group carries at once. Two stones
                // in phase 0 and three in phase 1 make 2 * 6 = 12 orders.
                if (std::next_permutation(byPhase[At(g)].begin(), byPhase[At(g)].end())) break;
            }
            if (g > lockCount) return true;
        }
    }

    // True when this order plays to solved at its last placement, and not before.
    bool PlayOrder(const std::vector<int>& placed, const std::vector<int>& phase,
                   const std::vector<std::vector<int>>& byPhase) {
        // Plays on a copy through the game's own refusal and play functions, so that what is
        // recorded as solved does not rest on the bounds alone.
        PuzzleState p = start_;
        std::vector<Move> order;
        const int lockCount = static_cast<int>(locks_.size());
        int total = 0;
        for (const auto& group : byPhase) total += static_cast<int>(group.size());
        total += lockCount;
        for (int g = 0; g <= lockCount; ++g) {
            if (g > 0) {
                const LockChoice& lock = locks_[At(g - 1)];
                Move m;
                bool found = false;
                const bool row = lock.kind == LockX;
                // The lock's line is given, so the first cell on it that is not locked serves as
                // center. If crossing locks cover the whole line, the order fails.
                for (int j = 1; j <= (row ? columns_ : rows_) && !found; ++j) {
                    m = MakeMove(lock.kind, true, 1, row ? j : lock.line, row ? lock.line : j);
                    found = !p.CellLocked(m.CenterColumn, m.CenterRow);
                }
                if (!found || PlacementRefusal(p, m) != Refusal::None) return false;
                PlayMove(p, m);
                order.push_back(m);
            }
            for (const int k : byPhase[At(g)]) {
                const Move& m = OptionOf(placed[At(k)], chosen_[At(placed[At(k)])]).moves[At(phase[At(k)])];
                if (PlacementRefusal(p, m) != Refusal::None) return false;
                PlayMove(p, m);
                order.push_back(m);
                const bool solved = SolutionCheck(p);
                const bool last = static_cast<int>(order.size()) == total;
                // Solved early, the order has moves it does not need; unsolved at its last move,
                // it is no solution. Either way it is dropped.
                if (solved != last) return false;
            }
        }
        if (static_cast<int>(order.size()) != total || !SolutionCheck(p)) return false;
        outcomes_.Record(p, order);
        return true;
    }

    const LevelMoves& moves_;
    const std::vector<LockChoice>& locks_;
    Outcomes& outcomes_;
    PuzzleState start_;
    int columns_ = 0, rows_ = 0;
    std::array<std::vector<int>, kLineCount> lineCells_;
    std::array<int, kLineCount> target_{};
    std::vector<int> lines_;
    // Start values. The chosen stones' changes are kept apart in rise_ and fall_, uncut, since
    // what is cut depends on an order not yet known.
    std::array<int, kCells> value_{};
    std::array<std::array<int, 2>, kCells> cellLines_{};
    std::array<std::int16_t, kCells> rise_{};
    std::array<std::int16_t, kCells> fall_{};
    std::vector<std::vector<Option>> groups_;  // per kind in stock, option 0 "not placed"
    // Per stone, the index of its kind's options in groups_.
    std::vector<int> stoneGroup_;
    // Per stone, the index of its option, or -1 while it is open.
    std::vector<int> chosen_;
    bool oneOrder_ = false;  // the chosen stones leave one grid in every order
};

}  // namespace

// Tries the lock choices one after another on one outcome, so positions and grids add up across
// them. A level solved at the start needs no stone: it gets its start grid, an empty order and
// fewest 0.
ExactOutcome SearchExactly(const PuzzleState& level, const ExactLimits& limits) {
    ExactOutcome out;
    const LevelMoves moves(level);
    Outcomes outcomes{out, moves.start, limits};
    PuzzleState start = moves.start;
    if (SolutionCheck(start)) {
        out.fewest = 0;
        out.grids.push_back(PlayedSolution{{}, start.Board, false});
        return out;
    }
    for (const std::vector<LockChoice>& locks : LockChoices(level, true)) {
        if (!LocksCanGoDown(moves.start, locks)) continue;
        ChoiceSearch search(moves, locks, outcomes);
        search.Run();
        // Done leaves complete true although lock choices may remain, so a caller must look at
        // grids and fewest before it takes complete as exhausted.
        if (outcomes.Done() || !out.complete) break;
    }
    return out;
}

namespace {

// What tells positions apart in the plain search. The stock belongs in it, as the same grid with
// other stones left plays on differently.
struct Key {
    CellGrid board;
    LineValues rowLock, columnLock;
    std::array<std::int16_t, kStoneKinds + 1> stock;
    bool operator<(const Key& o) const {
        return std::tie(board, rowLock, columnLock, stock) < std::tie(o.board, o.rowLock, o.columnLock, o.stock);
    }
};

// Goes depth first through the accepted placements and expands each distinct position once. path
// holds the moves to the current position. A solved position is recorded and not played on.
struct Everything {
    const PuzzleState& level;
    long maxPositions;
    ExactOutcome& out;
    std::set<Key> seen;
    std::vector<Move> path;

    void From(PuzzleState& p) {
        // The stock is part of the key, so two ways to one position have used the same stones, and
        // skipping the second loses no shorter order.
        if (!seen.insert(Key{p.Board, p.RowLock, p.ColumnLock, p.StoneStock}).second) return;
        for (const Move& m : AcceptedPlacements(p)) {
            // The outer calls meet this same test in their own loops, so the whole recursion
            // unwinds once the limit is hit, each call taking its own move off path.
            if (maxPositions > 0 && out.positions >= maxPositions) {
                out.complete = false;
                return;
            }
            ++out.positions;
            PuzzleState next = p;
            PlayMove(next, m);
            path.push_back(m);
            if (SolutionCheck(next)) {
                bool known = false;
                for (const PlayedSolution& s : out.grids) known = known || SameGrid(level, s.board, next.Board);
                if (!known && out.grids.size() < 2) out.grids.push_back(PlayedSolution{path, next.Board, false});
                if (out.fewest < 0 || static_cast<int>(path.size()) < out.fewest) {
                    out.fewest = static_cast<int>(path.size());
                    out.fewestOrder = path;
                }
            } else {
                From(next);
            }
            path.pop_back();
        }
    }
};

}  // namespace

// Starts from the level's grid with no line locked, whatever locks the state holds. Unlike
// SearchExactly it has no early stop at a second grid; only maxPositions cuts it short, and 0 or
// less means no limit.
ExactOutcome SearchEverySequence(const PuzzleState& level, long maxPositions) {
    ExactOutcome out;
    PuzzleState p = level;
    p.RowLock = {};
    p.ColumnLock = {};
    UpdateDifferences(p);
    if (SolutionCheck(p)) {
        out.fewest = 0;
        out.grids.push_back(PlayedSolution{{}, p.Board, false});
        return out;
    }
    Everything search{level, maxPositions, out, {}, {}};
    search.From(p);
    return out;
}

}  // namespace zx::reasoning

namespace zx::reasoning {

namespace {

// Lists the cells where the two grids differ, column first and counted from 1, as in (1,2), (3,1).
std::string Cells(const PuzzleState& level, const CellGrid& a, const CellGrid& b) {
    std::string text;
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            if (a[At(c)][At(r)] == b[At(c)][At(r)]) continue;
            text += (text.empty() ? "" : ", ") + std::string("(") + std::to_string(c) + "," + std::to_string(r) + ")";
        }
    }
    return text;
}

}  // namespace

// A maxPositions or maxSeconds of 0 or less means no such limit.
ProofReport ProveExactly(const PuzzleState& level, long maxPositions, double maxSeconds) {
    int stones = 0;
    // The locks count too, as the orders compared with this number include the lock moves; a
    // negative stock counts as none.
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += std::max<int>(level.StoneStock[kind], 0);
    ExactLimits limits;
    limits.maxPositions = maxPositions;
    if (maxSeconds > 0) {
        limits.deadline =
            std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(maxSeconds));
    }
    limits.stopBelow = stones;
    ProofReport report;
    // A level too large to search within seconds and a few hundred MB is
    // not searched.
    report.beyond = BeyondBounds(level, maxPositions > 0 ? maxPositions : std::numeric_limits<long>::max());
    // The report goes back with beyond filled and no verdict set here, so a caller must look at
    // beyond first.
    if (!report.beyond.empty()) return report;
    const ExactOutcome out = SearchExactly(level, limits);
    report.positions = out.positions;
    const bool fewer = out.fewest >= 0 && out.fewest < stones;
    // The order of these tests matters. A shorter order or a second grid stands even if the search
    // was cut off, while no solution and a unique one hold only for a search that ran to its end,
    // so complete is tested before them. With six stones and fewest 5, the detail reads: 5 of the
    // 6 stones solve it.
    if (fewer) {
        report.verdict = ProofReport::Verdict::FewerStones;
        report.solutions.push_back(out.fewestOrder);
        report.detail = std::to_string(out.fewest) + " of the " + std::to_string(stones) + " stones solve it";
    } else if (out.grids.size() >= 2) {
        report.verdict = ProofReport::Verdict::SeveralSolutions;
        for (const PlayedSolution& s : out.grids) report.solutions.push_back(s.order);
        report.detail = "two final grids, differing in cells " + Cells(level, out.grids[0].board, out.grids[1].board);
    } else if (!out.complete) {
        report.verdict = ProofReport::Verdict::Unsettled;
    } else if (out.grids.empty()) {
        report.verdict = ProofReport::Verdict::NoSolution;
    } else {
        report.verdict = ProofReport::Verdict::Unique;
        report.solutions.push_back(out.grids.front().order);
    }
    return report;
}

}  // namespace zx::reasoning
