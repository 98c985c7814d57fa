#include "reasoning/Grader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "reasoning/Bounds.h"
#include "reasoning/Parallel.h"

namespace zx::reasoning {

namespace {

std::size_t At(Deduction d) { return static_cast<std::size_t>(d); }

// The figure. A kind of reasoning costs the most the first time a level
// asks for it (seeing that it applies); after that, each stone costs what
// the hardest argument behind it costs, and stones that one round of
// reasoning places together cost once. How many rounds the model runs,
// which grows with the grid, costs nothing.
constexpr double kKindWeight[kDeductionKinds] = {
    1,  // line
    3,  // counting
    4,  // subset
    4,  // offset
    6,  // tent
    4,  // shared difference
    3,  // trial
    6,  // lock timing
    6,  // limit
};
constexpr double kStoneWeight[kDeductionKinds] = {1, 2, 3, 3, 4, 2, 2, 0, 0};
constexpr double kGuessWeight = 10.0;
// A lock on a line at 0 from the start is simply placed first; one whose
// line a stone must first bring to 0 asks which stone, and when.
constexpr double kLockAtZero = 1;
constexpr double kLockMadePossible = 8;
// Telling two tents apart that lie over one another, once a level.
constexpr double kCrowdedTents = 6;
// A stone whose change the limit cuts must be seen to be cut; an order
// that the limit spoils must be avoided, which the preview of the stone
// that would pass -9..9 shows in time.
constexpr double kCutStone = 4;
constexpr double kOrderTrap = 3;

std::string LockText(const std::vector<LockChoice>& locks) {
    std::string text;
    for (const LockChoice& lock : locks) {
        if (!text.empty()) text += ", then ";
        text += std::string(lock.kind == LockX ? "LockX on row " : "LockY on column ") + std::to_string(lock.line);
    }
    return text.empty() ? "no lock" : text;
}

// The lines of a lock choice, whatever their order.
std::set<std::pair<int, int>> LockLines(const std::vector<LockChoice>& locks) {
    std::set<std::pair<int, int>> lines;
    for (const LockChoice& lock : locks) lines.insert({lock.kind, lock.line});
    return lines;
}

}  // namespace

std::string Features(const GradeReport& report) {
    std::vector<std::string> parts;
    if (report.locksMadePossible > 0)
        parts.push_back(report.locksMadePossible == 1 ? "a lock made possible in play" : "locks made possible in play");
    if (report.limitKey) parts.push_back("the limit as the key");
    if (report.ordersFailed > 0) parts.push_back("an order the limit spoils");
    if (report.crowdedTents) parts.push_back("tents over one another");
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : ", ") + p;
    return text;
}

std::string DescribeMove(const Move& placement) {
    return std::string(StoneKindName(placement.SelectedStone)) + " " + (placement.Plus() ? "plus " : "minus ") +
           std::to_string(placement.BaseValue) + " at (" + std::to_string(placement.CenterColumn) + "," +
           std::to_string(placement.CenterRow) + ")";
}

namespace {

// ---------------------------------------------------------------------------
// Lock choices

// Where the locks may go, and in which order, before any stone is placed.
struct LockOptions {
    std::vector<std::vector<LockChoice>> all;   // every choice the game lets go down
    std::vector<std::vector<LockChoice>> open;  // those reasoning alone does not refute, at 0 first
    bool reasoned = false;                      // reasoning refuted some
    // The sets of lines among the open choices, whatever their order:
    // those at 0 from the start, those made possible in play.
    std::array<std::vector<std::set<std::pair<int, int>>>, 2> lineSets;
};

// The lines of the choice are all at 0 from the start.
bool LocksAtZero(const PuzzleState& level, const std::vector<LockChoice>& locks) {
    return std::all_of(locks.begin(), locks.end(), [&](const LockChoice& lock) {
        return (lock.kind == LockX ? level.RowDiff[lock.line] : level.ColumnDiff[lock.line]) == 0;
    });
}

const std::vector<std::set<std::pair<int, int>>>& LineSetsOf(const LockOptions& locks, const PuzzleState& level,
                                                             const std::vector<LockChoice>& choice) {
    return locks.lineSets[LocksAtZero(level, choice) ? 0 : 1];
}

// Where the locks go, and when, is reasoned out first: a choice that
// reasoning alone refutes is no choice. The positions and the work of
// that reasoning count in the report.
LockOptions ChooseLocks(const LevelMoves& moves, const ReasonerSettings& use, const ModelSettings& modelSettings,
                        GradeReport& report) {
    const PuzzleState& level = moves.start;
    LockOptions locks;
    for (const std::vector<LockChoice>& choice : LockChoices(level, false)) {
        if (LocksCanGoDown(level, choice)) locks.all.push_back(choice);
    }
    locks.open = locks.all;
    if (locks.all.size() > 1 && use.Uses(Deduction::Locks)) {
        // Each choice reasoned on its own, in parallel, kept in their order.
        std::vector<char> survives(locks.all.size(), 0);
        std::vector<long> work(locks.all.size(), 0);
        ParallelFor(locks.all.size(), [&](std::size_t i) {
            const LineModel model = BuildLineModel(moves, locks.all[i], modelSettings);
            Reasoner reasoner(model, use);
            survives[i] = reasoner.DeduceOnly() ? 1 : 0;
            work[i] = reasoner.Work();
        });
        locks.open.clear();
        for (std::size_t i = 0; i < locks.all.size(); ++i) {
            ++report.positions;
            if (survives[i] != 0) locks.open.push_back(locks.all[i]);
            report.work += work[i];
        }
        locks.reasoned = locks.open.size() < locks.all.size();
    }
    // Which lines get locked is the player's question; the order of the
    // locks, tried in turn, is part of the timing. Locks on lines that are
    // at 0 from the start are tried first, as a player places them first.
    std::stable_partition(locks.open.begin(), locks.open.end(),
                          [&](const std::vector<LockChoice>& choice) { return LocksAtZero(level, choice); });
    for (const std::vector<LockChoice>& choice : locks.open) {
        auto& sets = locks.lineSets[LocksAtZero(level, choice) ? 0 : 1];
        const auto lines = LockLines(choice);
        if (std::find(sets.begin(), sets.end(), lines) == sets.end()) sets.push_back(lines);
    }
    report.lockOptions = locks.all.empty() || locks.all.front().empty()
                             ? 0
                             : static_cast<int>(locks.lineSets[0].size() + locks.lineSets[1].size());
    return locks;
}

// ---------------------------------------------------------------------------
// Scoring

// What the reading that solved the level asks of its player, and the
// figure for it; the choice of the locks is a guess when more than one
// set of lines is left for it.
void ScoreReading(const PuzzleState& level, const LineModel& model, const Reasoner::Outcome& outcome,
                  std::size_t lockSets, bool locksReasoned, GradeReport& report) {
    std::array<bool, kDeductionKinds> kinds{};
    if (lockSets > 1) {
        ++report.guesses;
        report.maxOptions = static_cast<int>(lockSets);
        report.difficulty += kGuessWeight * std::log2(static_cast<double>(lockSets));
    } else if (locksReasoned) {
        kinds[At(Deduction::Locks)] = true;
    }
    report.guesses += outcome.guesses;
    report.maxOptions = std::max(report.maxOptions, outcome.maxOptions);
    // Each stone costs the hardest argument since the last stone went down.
    int hardest = -1;
    for (const ReasonStep& step : outcome.path) {
        switch (step.what) {
            case ReasonStep::What::Deduced:
                report.deductions[At(step.deduction)]++;
                kinds[At(step.deduction)] = true;
                if (hardest < 0 || kStoneWeight[At(step.deduction)] > kStoneWeight[static_cast<std::size_t>(hardest)])
                    hardest = static_cast<int>(step.deduction);
                break;
            case ReasonStep::What::Forced:
                if (hardest >= 0) report.difficulty += kStoneWeight[static_cast<std::size_t>(hardest)];
                hardest = -1;
                break;
            case ReasonStep::What::Guess:
                report.difficulty += kGuessWeight * std::log2(static_cast<double>(step.options));
                hardest = -1;
                break;
            case ReasonStep::What::Contradiction:
            case ReasonStep::What::Solved: break;
        }
    }

    // The locks: placed first where their line is at 0 from the start,
    // else after the stones that bring it to 0.
    for (const Move& m : outcome.played.order) {
        if (!IsLockStone(m.SelectedStone)) continue;
        const bool zero =
            (m.SelectedStone == LockX ? level.RowDiff[m.CenterRow] : level.ColumnDiff[m.CenterColumn]) == 0;
        report.difficulty += zero ? kLockAtZero : kLockMadePossible;
        if (!zero) {
            ++report.locksMadePossible;
            kinds[At(Deduction::Locks)] = true;
        }
    }

    // The limit: stones it cuts, and orders it spoils.
    for (const StoneOption& o : outcome.solution) report.cutStones += IsCut(model, o) ? 1 : 0;
    report.ordersTried = outcome.ordersTried;
    report.ordersFailed = outcome.ordersFailed;
    if (report.cutStones > 0) {
        report.difficulty += kCutStone * report.cutStones;
        kinds[At(Deduction::Limit)] = true;
    }
    if (report.ordersFailed > 0) report.difficulty += kOrderTrap;
    report.crowdedTents =
        std::any_of(outcome.path.begin(), outcome.path.end(), [](const ReasonStep& step) { return step.crowded; });
    if (report.crowdedTents) report.difficulty += kCrowdedTents;
    for (int d = 0; d < kDeductionKinds; ++d) {
        if (kinds[static_cast<std::size_t>(d)]) report.difficulty += kKindWeight[static_cast<std::size_t>(d)];
    }
}

// ---------------------------------------------------------------------------
// Step texts

// The way the reading went, one line a step, from the facts the scoring
// found; runs of the same deduction are told as one line.
void TellReading(const LockOptions& locks, const std::vector<LockChoice>& choice, const PuzzleState& level,
                 const Reasoner::Outcome& outcome, GradeReport& report) {
    const auto& sets = LineSetsOf(locks, level, choice);
    if (sets.size() > 1) {
        const auto lines = LockLines(choice);
        const std::size_t at = static_cast<std::size_t>(std::find(sets.begin(), sets.end(), lines) - sets.begin());
        report.steps.push_back("guess: the locks, " + std::to_string(sets.size()) + " choices left, choice " +
                               std::to_string(at + 1) + ": " + LockText(choice));
    }
    for (std::size_t i = 0; i < outcome.path.size(); ++i) {
        const ReasonStep& step = outcome.path[i];
        const std::string indent(static_cast<std::size_t>(2 * step.depth), ' ');
        switch (step.what) {
            case ReasonStep::What::Deduced: {
                int removed = step.removed;
                while (i + 1 < outcome.path.size() && outcome.path[i + 1].what == ReasonStep::What::Deduced &&
                       outcome.path[i + 1].deduction == step.deduction) {
                    ++i;
                    removed += outcome.path[i].removed;
                }
                report.steps.push_back(indent + DeductionName(step.deduction) + ": " + std::to_string(removed) +
                                       " effects struck");
                break;
            }
            case ReasonStep::What::Forced:
                report.steps.push_back(indent + "forced: " + DescribeMove(step.move) +
                                       (step.cut ? " (cut by the limit)" : ""));
                break;
            case ReasonStep::What::Guess:
                report.steps.push_back(indent + "guess: " + std::string(StoneKindName(step.move.SelectedStone)) + ", " +
                                       std::to_string(step.options) + " options, option " + std::to_string(step.tried) +
                                       ": " + DescribeMove(step.move) + (step.cut ? " (cut by the limit)" : ""));
                break;
            case ReasonStep::What::Contradiction:
                report.steps.push_back(indent + (step.deduction == Deduction::Limit
                                                     ? "contradiction: no order of it is played to solved"
                                                     : "contradiction"));
                break;
            case ReasonStep::What::Solved: report.steps.push_back(indent + "solved"); break;
        }
    }
    if (report.locksMadePossible > 0) {
        report.steps.push_back("lock timing: " + std::to_string(report.locksMadePossible) +
                               (report.locksMadePossible == 1 ? " lock goes" : " locks go") +
                               " on a line that a stone must first bring to 0");
    }
    if (report.cutStones > 0) {
        report.steps.push_back("limit: " + std::to_string(report.cutStones) +
                               (report.cutStones == 1 ? " stone is" : " stones are") + " cut at -9..9");
    }
    if (report.ordersFailed > 0) {
        report.steps.push_back("limit: " + std::to_string(report.ordersFailed) + " of " +
                               std::to_string(report.ordersTried) +
                               " orders of the stones that meet on a cell end off the targets");
    }
    if (report.crowdedTents) report.steps.push_back("tents: two (A) stones lay their tents over the same lines");
}

// ---------------------------------------------------------------------------
// One reading of the level: the locks reasoned out or guessed, then the
// stones, each choice of the locks in turn until one is solved.
GradeReport GradeWith(const LevelMoves& moves, const GradeSettings& settings, CutPlacements cut) {
    GradeReport report;
    const PuzzleState& level = moves.start;
    const ReasonerSettings& use = settings.reasoner;
    const ModelSettings modelSettings{false, cut};
    const LockOptions locks = ChooseLocks(moves, use, modelSettings, report);
    if (locks.open.empty()) {
        report.steps.push_back("no choice of the locks survives reasoning: no solution");
        return report;
    }
    if (locks.reasoned && report.lockOptions == 1) {
        report.steps.push_back("lock timing: " + LockText(locks.open[0]) + " (each of the other " +
                               std::to_string(locks.all.size() - locks.open.size()) + " choices fails by reasoning)");
    }
    // Each open choice is read on its own, in parallel, within what the
    // bounds leave after the lock choices; merged in order, that reading
    // stands for the one that follows the readings before it when it kept
    // within what those left of the bounds (the bounds only end a reading),
    // else the choice is read again within them.
    struct Reading {
        Reasoner::Outcome outcome;
        long work = 0;
        bool read = false;
    };
    const long positionsBefore = report.positions;
    const long workBefore = report.work;
    // One reading of the choice within the bounds given.
    const auto read = [&](const std::vector<LockChoice>& choice, long positionsLeft, long workLeft, Reading& into) {
        const LineModel model = BuildLineModel(moves, choice, modelSettings);
        Reasoner reasoner(model, use);
        if (settings.maxWork > 0) reasoner.SetMaxWork(workLeft);
        into.outcome = reasoner.Grade(positionsLeft);
        into.work = reasoner.Work();
        into.read = true;
    };
    std::vector<Reading> alone(locks.open.size());
    const auto readAlone = [&](std::size_t k) {
        const long left = settings.maxPositions - positionsBefore;
        const long workLeft = settings.maxWork - workBefore;
        if (left <= 0 || (settings.maxWork > 0 && workLeft <= 0)) return;
        read(locks.open[k], left, workLeft, alone[k]);
    };
    const auto merge = [&](std::size_t k) {
        const std::vector<LockChoice>& choice = locks.open[k];
        const long left = settings.maxPositions - report.positions;
        const long workLeft = settings.maxWork - report.work;
        if (left <= 0 || (settings.maxWork > 0 && workLeft <= 0)) {
            report.gaveUp = true;
            return false;
        }
        Reading reading = std::move(alone[k]);
        alone[k] = {};
        const bool stands = reading.read && !reading.outcome.gaveUp && reading.outcome.positions <= left &&
                            (settings.maxWork <= 0 || reading.work <= workLeft);
        if (!stands) read(choice, left, workLeft, reading);
        const Reasoner::Outcome& outcome = reading.outcome;
        report.positions += outcome.positions;
        report.work += reading.work;
        if (!outcome.solved) {
            if (outcome.gaveUp) {
                report.gaveUp = true;
                return false;
            }
            return true;
        }
        report.solved = true;
        const LineModel model = BuildLineModel(moves, choice, modelSettings);
        ScoreReading(level, model, outcome, LineSetsOf(locks, level, choice).size(), locks.reasoned, report);
        TellReading(locks, choice, level, outcome, report);
        report.solution = outcome.played.order;
        return false;
    };
    ParallelInOrder(locks.open.size(), readAlone, merge);
    return report;
}

}  // namespace

GradeReport GradeLevel(const PuzzleState& level, const GradeSettings& settings) {
    GradeReport report;
    report.beyond = BeyondBounds(level, settings.maxPositions);
    if (!report.beyond.empty()) {
        report.gaveUp = true;
        report.steps.push_back("beyond the bounds: " + report.beyond);
        return report;
    }
    const LevelMoves moves(level);
    if (!settings.reasoner.Uses(Deduction::Limit)) {
        report = GradeWith(moves, settings, CutPlacements::Unknown);
    } else {
        // A player keeps clear of the limit while that works; when it does
        // not, the limit is the key, and every stone may be cut.
        report = GradeWith(moves, settings, CutPlacements::Avoided);
        if (!report.solved && !report.gaveUp && !settings.keepClear) {
            GradeSettings rest = settings;
            rest.maxPositions -= report.positions;
            if (rest.maxWork > 0) rest.maxWork -= report.work;
            const long before = report.positions, workBefore = report.work;
            report = GradeWith(moves, rest, CutPlacements::Exact);
            report.positions += before;
            report.work += workBefore;
            if (report.solved) {
                report.limitKey = true;
                report.steps.insert(report.steps.begin(), "limit: no solution keeps clear of -9..9");
                if (report.cutStones == 0 && report.ordersFailed == 0)
                    report.difficulty += kKindWeight[At(Deduction::Limit)];
            }
        }
    }
    report.difficulty = std::round(report.difficulty * 10) / 10;
    return report;
}

std::string DifficultyChart(const std::vector<std::string>& names, const std::vector<double>& difficulty) {
    double top = 1;
    std::size_t width = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        top = std::max(top, difficulty[i]);
        width = std::max(width, names[i].size());
    }
    std::string chart = "difficulty by level (each # is " + std::to_string(top / 50).substr(0, 4) + "):\n";
    for (std::size_t i = 0; i < names.size(); ++i) {
        char figure[32];
        std::snprintf(figure, sizeof figure, "%6.1f ", difficulty[i]);
        std::string name = names[i];
        name.resize(width, ' ');
        const int bars = static_cast<int>(std::lround(difficulty[i] / top * 50));
        chart += name + " " + figure + std::string(static_cast<std::size_t>(std::max(bars, 0)), '#') + "\n";
    }
    return chart;
}

}  // namespace zx::reasoning
