#include "tools/Prover.h"

#include <chrono>
#include <set>

#include "tools/Reasoner.h"

namespace zx::tools {

std::string ProofReport::Describe() const {
    const std::string tried = " (" + std::to_string(positions) + " positions)";
    switch (verdict) {
        case Verdict::Unique: return "exactly one solution, and none with fewer stones" + tried;
        case Verdict::SeveralSolutions: return "more than one solution" + tried;
        case Verdict::FewerStones: return "solvable with fewer stones than the stock" + tried;
        case Verdict::NoSolution: return "no solution at all" + tried;
        case Verdict::Unsettled: return "not settled within the bound" + tried;
    }
    return {};
}

ProofReport ProveLevel(const PuzzleState& level, long maxPositions, double maxSeconds) {
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(maxSeconds));
    ProofReport report;
    int stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
    std::set<std::string> keys;
    bool fewer = false;
    const StoneDeltas deltas(level);
    for (const std::vector<LockChoice>& locks : LockChoices(level, true)) {
        const LineModel model = BuildLineModel(level, deltas, locks, true);
        if (!model.valid) continue;
        Reasoner reasoner(model, ReasonerSettings{});
        if (maxSeconds > 0) reasoner.SetDeadline(deadline);
        Reasoner::Count count;
        // A lock order met before may give the same solutions again.
        reasoner.CountSolutions(maxPositions - report.positions, keys.size() + 2, count);
        report.positions += count.positions;
        for (const std::vector<StoneOption>& solution : count.solutions) {
            if (!keys.insert(SolutionKey(locks, solution)).second) continue;
            const std::vector<Move> placements = PlayableOrder(level, model, solution);
            const int used = static_cast<int>(placements.size());
            fewer = fewer || used < stones;
            if (report.solutions.size() < 2) report.solutions.push_back(placements);
        }
        if (count.gaveUp || report.positions >= maxPositions) {
            report.verdict = ProofReport::Verdict::Unsettled;
            return report;
        }
        if (keys.size() >= 2) break;
    }
    if (keys.empty()) {
        report.verdict = ProofReport::Verdict::NoSolution;
    } else if (fewer) {
        report.verdict = ProofReport::Verdict::FewerStones;
    } else if (keys.size() > 1) {
        report.verdict = ProofReport::Verdict::SeveralSolutions;
    } else {
        report.verdict = ProofReport::Verdict::Unique;
    }
    return report;
}

}  // namespace zx::tools
