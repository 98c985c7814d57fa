// Reasoning about a level as its player sees it: only the differences of
// the rows and columns, the stock and MaxValue. Each stone becomes the
// set of effects it can have on the differences (the game's own stone
// effect, without clamping, which a made level never needs), and the
// deductions strike effects that cannot be part of a solution. The same
// engine grades a level (a player who guesses only when stuck) and
// proves it unique (every branch followed to its end).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/PuzzleState.h"
#include "tools/Solution.h"

namespace zx::tools {

// Rows first (index r - 1), then columns (index kMaxRows + c - 1).
constexpr int kLineCount = kMaxRows + kMaxColumns;
using Effect = std::array<std::int16_t, kLineCount>;

constexpr int RowLine(int row) { return row - 1; }
constexpr int ColumnLine(int column) { return kMaxRows + column - 1; }

// A lock stone on a row (LockX) or a column (LockY).
struct LockChoice {
    int kind = LockX;
    int line = 1;  // the row or column number
    bool operator==(const LockChoice&) const = default;
};

struct StoneOption {
    Effect effect{};
    Move move;      // kind 0: the stone is not placed at all
    int phase = 0;  // how many of the locks are placed before it
};

// The set stones of one kind share one list of options.
struct StoneKindOptions {
    int kind = 0;
    std::vector<StoneOption> options;
};

// A level for a fixed choice of the locks: their lines, in the order they
// go down. Every set stone's distinct effects, for every place it may
// take between the locks.
struct LineModel {
    int columns = 0;
    int rows = 0;
    Effect need{};  // target - sum, per line
    std::vector<LockChoice> locks;
    std::vector<StoneKindOptions> kinds;
    std::vector<int> stoneKind;  // per set stone, an index into kinds
    bool valid = true;           // false when the locks cannot go down in this order
};

// What every placement of the level's set stones does to each cell,
// before any lock: worked out once per level, then masked per choice of
// the locks.
struct StoneDeltas {
    using CellDelta = std::array<std::array<std::int8_t, kMaxRows + 1>, kMaxColumns + 1>;
    explicit StoneDeltas(const PuzzleState& level);
    std::array<std::vector<std::pair<Move, CellDelta>>, kStoneKinds + 1> byKind;
};

// unplaced: every stone may also stay in stock (to find solutions with
// fewer stones).
LineModel BuildLineModel(const PuzzleState& level, const std::vector<LockChoice>& locks, bool unplaced);
LineModel BuildLineModel(const PuzzleState& level, const StoneDeltas& deltas, const std::vector<LockChoice>& locks,
                         bool unplaced);

// Every order of lines for the level's lock stones: ordered, each line at
// most once; with unplaced, also every choice that leaves locks in stock.
std::vector<std::vector<LockChoice>> LockChoices(const PuzzleState& level, bool unplaced);

enum class Deduction { Line, Counting, Subset, Offset, Tent };
constexpr int kDeductionKinds = 5;
const char* DeductionName(Deduction deduction);

struct ReasonerSettings {
    std::array<bool, kDeductionKinds> use{true, true, true, true, true};
};

// One step of the reasoning, as the grader reports it.
struct ReasonStep {
    enum class What { Deduced, Forced, Guess, Contradiction, Solved };
    What what = What::Deduced;
    Deduction deduction = Deduction::Line;
    int removed = 0;  // Deduced: effects struck
    int stone = -1;   // Forced, Guess: which stone
    int options = 0;  // Guess: how many it had
    int tried = 0;    // Guess: the option taken, 1..options
    Move move;
    int depth = 0;  // how many guesses lie above
};

// The state of a search: the options each stone still has.
class Reasoner {
public:
    Reasoner(const LineModel& model, ReasonerSettings settings);

    struct Outcome {
        bool solved = false;
        bool gaveUp = false;
        std::vector<StoneOption> solution;  // per stone, in stone order
        std::vector<ReasonStep> path;       // the steps that led to the solution
        long positions = 0;
        int guesses = 0;     // on the path
        int maxOptions = 0;  // largest guess on the path
    };

    // Deduces and places forced stones, guessing only when stuck, on the
    // stone with the fewest options; stops at the first solution.
    Outcome Grade(long maxPositions);

    // Every solution, as sorted lists of effects, until `enough` are found.
    struct Count {
        std::vector<std::vector<StoneOption>> solutions;
        long positions = 0;
        bool gaveUp = false;
    };
    void CountSolutions(long maxPositions, std::size_t enough, Count& count);
    // Also gives up at this moment (the tool's time limit; the generator
    // bounds positions only, so that it stays deterministic).
    void SetDeadline(std::chrono::steady_clock::time_point deadline) {
        deadline_ = deadline;
        hasDeadline_ = true;
    }

    // Deduction only, from the start: false when it runs into a contradiction.
    bool DeduceOnly();

private:
    struct State {
        std::vector<std::vector<std::uint16_t>> domain;  // per stone
        std::vector<int> chosen;                         // per stone, -1 while open
        Effect need{};
    };
    struct Projection {
        std::array<std::int8_t, kLineCount> weight{};
        Deduction deduction = Deduction::Line;
        int family = 0;  // lines of one family are counted together
    };

    const StoneOption& OptionOf(int stone, int index) const;
    int Value(int stone, int index, int projection) const;
    // Nothing placed, every option of every stone still open.
    State StartState() const;
    int NeedOf(const State& s, int projection) const;

    // Each returns the number of effects struck; -1 on a contradiction.
    int ProjectedLines(State& s, Deduction deduction);
    int Counting(State& s);
    int Subsets(State& s);
    int Symmetry(State& s);
    bool Propagate(State& s, std::vector<ReasonStep>* steps, int depth);
    bool Place(State& s, int stone, int index, std::vector<ReasonStep>* steps, int depth, bool forced);

    bool GradeFrom(State s, int depth, long maxPositions, Outcome& outcome);
    void CountFrom(State s, long maxPositions, std::size_t enough, Count& count);

    const LineModel& model_;
    ReasonerSettings settings_;
    std::vector<Projection> projections_;
    std::vector<std::vector<std::int16_t>> values_;  // per kind: projection * options + option
    // Every value a projection can take lies well within +-kMarkOffset:
    // a line of ten cells changes by at most 10 * 18.
    static constexpr int kMarkOffset = 1024;
    std::vector<std::uint32_t> marks_ = std::vector<std::uint32_t>(2 * kMarkOffset);
    std::uint32_t stamp_ = 0;
    std::vector<std::vector<int>> families_;  // projections per family, for counting
    long positions_ = 0;
    bool gaveUp_ = false;
    bool hasDeadline_ = false;
    std::chrono::steady_clock::time_point deadline_{};
};

// A solution in an order the game takes: the stones before the first
// lock, the lock (on its line's first free cell), the stones after it...
std::vector<Move> PlayOrder(const LineModel& model, const std::vector<StoneOption>& solution);
// The same, in an order in which no cell is clamped on the way, so that
// the game plays it as reasoned (the plain order when none is found).
std::vector<Move> PlayableOrder(const PuzzleState& level, const LineModel& model,
                                const std::vector<StoneOption>& solution);

// The canonical form of a solution: its lock lines and its effects, sorted.
std::string SolutionKey(const std::vector<LockChoice>& locks, const std::vector<StoneOption>& solution);

}  // namespace zx::tools
