#include "reasoning/Grader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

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

std::string Features(const GradeReport& r) {
    std::vector<std::string> parts;
    if (r.locksMadePossible > 0)
        parts.push_back(r.locksMadePossible == 1 ? "a lock made possible in play" : "locks made possible in play");
    if (r.limitKey) parts.push_back("the limit as the key");
    if (r.ordersFailed > 0) parts.push_back("an order the limit spoils");
    if (r.crowdedTents) parts.push_back("tents over one another");
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : ", ") + p;
    return text;
}

std::string DescribeMove(const Move& m) {
    return std::string(StoneKindName(m.SelectedStone)) + " " + (m.Plus() ? "plus " : "minus ") +
           std::to_string(m.BaseValue) + " at (" + std::to_string(m.CenterColumn) + "," + std::to_string(m.CenterRow) +
           ")";
}

namespace {

// One reading of the level: the locks reasoned out or guessed, then the
// stones.
GradeReport GradeWith(const LevelMoves& moves, const GradeSettings& settings, CutPlacements cut) {
    GradeReport report;
    const PuzzleState& level = moves.start;
    const ReasonerSettings& use = settings.reasoner;
    const ModelSettings modelSettings{false, cut};
    std::vector<std::vector<LockChoice>> choices;
    for (const std::vector<LockChoice>& locks : LockChoices(level, false)) {
        if (LocksCanGoDown(level, locks)) choices.push_back(locks);
    }
    // Where the locks go, and when, is reasoned out first: a choice that
    // reasoning alone refutes is no choice.
    std::vector<std::vector<LockChoice>> open = choices;
    bool locksReasoned = false;
    if (choices.size() > 1 && use.Uses(Deduction::Locks)) {
        open.clear();
        for (const std::vector<LockChoice>& locks : choices) {
            const LineModel model = BuildLineModel(moves, locks, modelSettings);
            Reasoner reasoner(model, use);
            ++report.positions;
            if (reasoner.DeduceOnly()) open.push_back(locks);
            report.work += reasoner.Work();
        }
        locksReasoned = open.size() < choices.size();
    }
    // Which lines get locked is the player's question; the order of the
    // locks, tried in turn, is part of the timing. Locks on lines that are
    // at 0 from the start are tried first, as a player places them first.
    const auto atZero = [&](const std::vector<LockChoice>& locks) {
        return std::all_of(locks.begin(), locks.end(), [&](const LockChoice& lock) {
            return (lock.kind == LockX ? level.RowDiff[lock.line] : level.ColumnDiff[lock.line]) == 0;
        });
    };
    std::stable_partition(open.begin(), open.end(), atZero);
    std::array<std::vector<std::set<std::pair<int, int>>>, 2> lineSets;  // at zero, made possible
    for (const std::vector<LockChoice>& locks : open) {
        auto& sets = lineSets[atZero(locks) ? 0 : 1];
        const auto lines = LockLines(locks);
        if (std::find(sets.begin(), sets.end(), lines) == sets.end()) sets.push_back(lines);
    }
    report.lockOptions =
        choices.empty() || choices.front().empty() ? 0 : static_cast<int>(lineSets[0].size() + lineSets[1].size());
    if (open.empty()) {
        report.steps.push_back("no choice of the locks survives reasoning: no solution");
        return report;
    }
    if (locksReasoned && report.lockOptions == 1) {
        report.steps.push_back("lock timing: " + LockText(open[0]) + " (each of the other " +
                               std::to_string(choices.size() - open.size()) + " choices fails by reasoning)");
    }
    for (std::size_t k = 0; k < open.size(); ++k) {
        const LineModel model = BuildLineModel(moves, open[k], modelSettings);
        Reasoner reasoner(model, use);
        const long left = settings.maxPositions - report.positions;
        const long workLeft = settings.maxWork - report.work;
        if (left <= 0 || (settings.maxWork > 0 && workLeft <= 0)) {
            report.gaveUp = true;
            break;
        }
        if (settings.maxWork > 0) reasoner.SetMaxWork(workLeft);
        const Reasoner::Outcome outcome = reasoner.Grade(left);
        report.positions += outcome.positions;
        report.work += reasoner.Work();
        if (!outcome.solved) {
            if (outcome.gaveUp) {
                report.gaveUp = true;
                break;
            }
            continue;
        }
        report.solved = true;
        std::array<bool, kDeductionKinds> kinds{};
        const auto& sets = lineSets[atZero(open[k]) ? 0 : 1];
        if (sets.size() > 1) {
            const auto lines = LockLines(open[k]);
            const std::size_t at = static_cast<std::size_t>(std::find(sets.begin(), sets.end(), lines) - sets.begin());
            report.steps.push_back("guess: the locks, " + std::to_string(sets.size()) + " choices left, choice " +
                                   std::to_string(at + 1) + ": " + LockText(open[k]));
            ++report.guesses;
            report.maxOptions = static_cast<int>(sets.size());
            report.difficulty += kGuessWeight * std::log2(static_cast<double>(sets.size()));
        } else if (locksReasoned) {
            kinds[At(Deduction::Locks)] = true;
        }
        report.guesses += outcome.guesses;
        report.maxOptions = std::max(report.maxOptions, outcome.maxOptions);
        // The hardest argument since the last stone went down; runs of the
        // same deduction are told as one line.
        int hardest = -1;
        for (std::size_t i = 0; i < outcome.path.size(); ++i) {
            const ReasonStep& step = outcome.path[i];
            const std::string indent(static_cast<std::size_t>(2 * step.depth), ' ');
            switch (step.what) {
                case ReasonStep::What::Deduced: {
                    int removed = step.removed;
                    report.deductions[At(step.deduction)]++;
                    kinds[At(step.deduction)] = true;
                    if (hardest < 0 ||
                        kStoneWeight[At(step.deduction)] > kStoneWeight[static_cast<std::size_t>(hardest)])
                        hardest = static_cast<int>(step.deduction);
                    while (i + 1 < outcome.path.size() && outcome.path[i + 1].what == ReasonStep::What::Deduced &&
                           outcome.path[i + 1].deduction == step.deduction) {
                        ++i;
                        removed += outcome.path[i].removed;
                        report.deductions[At(step.deduction)]++;
                    }
                    report.steps.push_back(indent + DeductionName(step.deduction) + ": " + std::to_string(removed) +
                                           " effects struck");
                    break;
                }
                case ReasonStep::What::Forced:
                    if (hardest >= 0) report.difficulty += kStoneWeight[static_cast<std::size_t>(hardest)];
                    hardest = -1;
                    report.steps.push_back(indent + "forced: " + DescribeMove(step.move) +
                                           (step.cut ? " (cut by the limit)" : ""));
                    break;
                case ReasonStep::What::Guess:
                    report.difficulty += kGuessWeight * std::log2(static_cast<double>(step.options));
                    hardest = -1;
                    report.steps.push_back(indent + "guess: " + std::string(StoneKindName(step.move.SelectedStone)) +
                                           ", " + std::to_string(step.options) + " options, option " +
                                           std::to_string(step.tried) + ": " + DescribeMove(step.move) +
                                           (step.cut ? " (cut by the limit)" : ""));
                    break;
                case ReasonStep::What::Contradiction:
                    report.steps.push_back(indent + (step.deduction == Deduction::Limit
                                                         ? "contradiction: no order of it is played to solved"
                                                         : "contradiction"));
                    break;
                case ReasonStep::What::Solved: report.steps.push_back(indent + "solved"); break;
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
        if (report.locksMadePossible > 0) {
            report.steps.push_back("lock timing: " + std::to_string(report.locksMadePossible) +
                                   (report.locksMadePossible == 1 ? " lock goes" : " locks go") +
                                   " on a line that a stone must first bring to 0");
        }

        // The limit: stones it cuts, and orders it spoils.
        for (const StoneOption& o : outcome.solution) report.cutStones += IsCut(model, o) ? 1 : 0;
        report.ordersTried = outcome.ordersTried;
        report.ordersFailed = outcome.ordersFailed;
        if (report.cutStones > 0) {
            report.steps.push_back("limit: " + std::to_string(report.cutStones) +
                                   (report.cutStones == 1 ? " stone is" : " stones are") + " cut at -9..9");
            report.difficulty += kCutStone * report.cutStones;
            kinds[At(Deduction::Limit)] = true;
        }
        if (report.ordersFailed > 0) {
            report.steps.push_back("limit: " + std::to_string(report.ordersFailed) + " of " +
                                   std::to_string(report.ordersTried) +
                                   " orders of the stones that meet on a cell end off the targets");
            report.difficulty += kOrderTrap;
        }
        const bool crowded =
            std::any_of(outcome.path.begin(), outcome.path.end(), [](const ReasonStep& step) { return step.crowded; });
        if (crowded) {
            report.steps.push_back("tents: two (A) stones lay their tents over the same lines");
            report.difficulty += kCrowdedTents;
            report.crowdedTents = true;
        }
        for (int d = 0; d < kDeductionKinds; ++d) {
            if (kinds[static_cast<std::size_t>(d)]) report.difficulty += kKindWeight[static_cast<std::size_t>(d)];
        }
        report.solution = outcome.played.order;
        break;
    }
    return report;
}

}  // namespace

GradeReport GradeLevel(const PuzzleState& level, const GradeSettings& settings) {
    const LevelMoves moves(level);
    GradeReport report;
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
