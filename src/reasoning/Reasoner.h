// Reasoning about a level as its player sees it: only the differences of
// the rows and columns, the stock and MaxValue. The deductions strike
// effects that cannot be part of a solution; what they leave is played
// under the game's rules before it counts. The same engine grades a level
// (a player who guesses only when stuck) and proves it unique (every
// branch followed to its end).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "reasoning/LineModel.h"
#include "reasoning/Playing.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

// The kinds of reasoning. The first six strike effects of stones; Trial
// strikes a stone's options that fail at once when tried, when nothing
// else is left; Locks is the reasoning out of where and when the locks
// go, Limit the reckoning with -9..9 (the grader and the model take
// those two).
enum class Deduction { Line, Counting, Subset, Offset, Tent, Shared, Trial, Locks, Limit };
constexpr int kDeductionKinds = 9;
const char* DeductionName(Deduction deduction);

struct ReasonerSettings {
    std::array<bool, kDeductionKinds> use{true, true, true, true, true, true, true, true, true};
    bool Uses(Deduction d) const { return use[static_cast<std::size_t>(d)]; }
    // With a model whose stones may stay in stock: at most this many of
    // them are placed (-1: any number).
    int maxPlaced = -1;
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
    bool cut = false;      // Forced, Guess: the limit cuts the stone's change
    bool crowded = false;  // Deduced: two open (A) stones could lay their tents over one another
    int depth = 0;         // how many guesses lie above
};

// The state of a search: the options each stone still has.
class Reasoner {
public:
    Reasoner(const LineModel& model, ReasonerSettings settings);

    struct Outcome {
        bool solved = false;
        bool gaveUp = false;
        std::vector<StoneOption> solution;  // per stone, in stone order
        PlayedSolution played;              // as the game plays it
        long ordersTried = 0;               // orders of the solution's meeting stones
        long ordersFailed = 0;              // of those, the ones the limit spoils
        std::vector<ReasonStep> path;       // the steps that led to the solution
        long positions = 0;
        int guesses = 0;     // on the path
        int maxOptions = 0;  // largest guess on the path
    };

    // Deduces and places forced stones, guessing only when stuck, on the
    // stone with the fewest options; stops at the first solution.
    Outcome Grade(long maxPositions);

    // Every solution, one a grid (and number of stones) not in solutions
    // yet, until it holds `enough`. One Count may gather the solutions of
    // several choices of the locks.
    struct Count {
        std::vector<PlayedSolution> solutions;
        long positions = 0;
        long work = 0;  // options looked at by the deductions
        bool gaveUp = false;
    };
    void CountSolutions(long maxPositions, std::size_t enough, Count& count);
    // Also gives up at this moment (the tool's time limit; the generator
    // bounds positions only, so that it stays deterministic).
    void SetDeadline(std::chrono::steady_clock::time_point deadline) {
        deadline_ = deadline;
        hasDeadline_ = true;
    }
    // Also gives up once the deductions have looked at this many options
    // in all (a bound on the time that does not depend on the machine).
    void SetMaxWork(long maxWork) { maxWork_ = maxWork; }
    long Work() const { return work_; }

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
    // A stone's values on a projection, by option.
    const std::int16_t* Values(int stone, int projection) const;
    // Nothing placed, every option of every stone still open.
    State StartState() const;
    int NeedOf(const State& s, int projection) const;
    std::vector<StoneOption> Chosen(const State& s) const;
    bool TentsCrowd(const State& s) const;

    // Each returns the number of effects struck; -1 on a contradiction.
    int ProjectedLines(State& s, Deduction deduction);
    int Counting(State& s, bool byValue);
    int Subsets(State& s);
    int Symmetry(State& s);
    bool FewEnoughPlaced(State& s) const;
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
    long work_ = 0;
    long maxWork_ = 0;
    bool gaveUp_ = false;
    bool hasDeadline_ = false;
    std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace zx::reasoning
