#include "tools/Grader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zx::tools {

namespace {

constexpr double kDeductionWeight[kDeductionKinds] = {1.0, 2.0, 2.0, 2.0, 3.0};
constexpr double kGuessWeight = 10.0;

std::string LockText(const std::vector<LockChoice>& locks) {
    std::string text;
    for (const LockChoice& lock : locks) {
        if (!text.empty()) text += ", then ";
        text += std::string(lock.kind == LockX ? "LockX on row " : "LockY on column ") + std::to_string(lock.line);
    }
    return text.empty() ? "no lock" : text;
}

}  // namespace

std::string DescribeMove(const Move& m) {
    return std::string(StoneKindName(m.SelectedStone)) + " " + (m.Plus() ? "plus " : "minus ") +
           std::to_string(m.BaseValue) + " at (" + std::to_string(m.CenterColumn) + "," + std::to_string(m.CenterRow) +
           ")";
}

GradeReport GradeLevel(const PuzzleState& level, const GradeSettings& settings) {
    GradeReport report;
    std::vector<std::vector<LockChoice>> choices = LockChoices(level, false);
    // Where the locks go is reasoned out first: a choice that reasoning
    // alone refutes is no choice.
    const StoneDeltas deltas(level);
    std::vector<std::vector<LockChoice>> open;
    if (choices.size() > 1) {
        for (const std::vector<LockChoice>& locks : choices) {
            const LineModel model = BuildLineModel(level, deltas, locks, false);
            if (!model.valid) continue;
            Reasoner reasoner(model, settings.reasoner);
            ++report.positions;
            if (reasoner.DeduceOnly()) open.push_back(locks);
        }
        report.lockOptions = static_cast<int>(open.size());
        if (open.size() == 1) {
            report.steps.push_back("locks: " + LockText(open[0]) + " (each of the other " +
                                   std::to_string(choices.size() - 1) + " choices fails by reasoning)");
        }
    } else {
        open = choices;
    }
    if (open.empty()) {
        report.steps.push_back("no choice of the locks survives reasoning: no solution");
        return report;
    }
    for (std::size_t k = 0; k < open.size(); ++k) {
        const LineModel model = BuildLineModel(level, deltas, open[k], false);
        Reasoner reasoner(model, settings.reasoner);
        const long left = settings.maxPositions - report.positions;
        if (left <= 0) {
            report.gaveUp = true;
            break;
        }
        const Reasoner::Outcome outcome = reasoner.Grade(left);
        report.positions += outcome.positions;
        if (!outcome.solved) {
            if (outcome.gaveUp) {
                report.gaveUp = true;
                break;
            }
            continue;
        }
        report.solved = true;
        if (open.size() > 1) {
            report.steps.push_back("guess: the locks, " + std::to_string(open.size()) + " choices left, choice " +
                                   std::to_string(k + 1) + ": " + LockText(open[k]));
            ++report.guesses;
            report.maxOptions = static_cast<int>(open.size());
            report.difficulty += kGuessWeight * std::log2(static_cast<double>(open.size()));
        }
        report.guesses += outcome.guesses;
        report.maxOptions = std::max(report.maxOptions, outcome.maxOptions);
        // Runs of the same deduction are told as one line.
        for (std::size_t i = 0; i < outcome.path.size(); ++i) {
            const ReasonStep& step = outcome.path[i];
            const std::string indent(static_cast<std::size_t>(2 * step.depth), ' ');
            switch (step.what) {
                case ReasonStep::What::Deduced: {
                    int removed = step.removed;
                    report.deductions[static_cast<std::size_t>(step.deduction)]++;
                    report.difficulty += kDeductionWeight[static_cast<std::size_t>(step.deduction)];
                    while (i + 1 < outcome.path.size() && outcome.path[i + 1].what == ReasonStep::What::Deduced &&
                           outcome.path[i + 1].deduction == step.deduction) {
                        ++i;
                        removed += outcome.path[i].removed;
                        report.deductions[static_cast<std::size_t>(step.deduction)]++;
                        report.difficulty += kDeductionWeight[static_cast<std::size_t>(step.deduction)];
                    }
                    report.steps.push_back(indent + DeductionName(step.deduction) + ": " + std::to_string(removed) +
                                           " effects struck");
                    break;
                }
                case ReasonStep::What::Forced:
                    report.steps.push_back(indent + "forced: " + DescribeMove(step.move));
                    break;
                case ReasonStep::What::Guess:
                    report.difficulty += kGuessWeight * std::log2(static_cast<double>(step.options));
                    report.steps.push_back(indent + "guess: " + std::string(StoneKindName(step.move.SelectedStone)) +
                                           ", " + std::to_string(step.options) + " options, option " +
                                           std::to_string(step.tried) + ": " + DescribeMove(step.move));
                    break;
                case ReasonStep::What::Contradiction: report.steps.push_back(indent + "contradiction"); break;
                case ReasonStep::What::Solved: report.steps.push_back(indent + "solved"); break;
            }
        }
        report.solution = PlayableOrder(level, model, outcome.solution);
        break;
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

}  // namespace zx::tools
