/*
 * Settles how many solutions a level has by running the line reasoning once for each choice of the
 * locks and gathering the results in one Count. ProveLevel searches the choices in parallel, each
 * into a Count of its own, and merges them in their fixed order, so the report depends on neither
 * the number of threads nor their timing, unless a time limit is set. SolutionWithin walks the
 * choices one after another and stops at the first solution short enough. Both first ask
 * BeyondBounds and return at once, unsettled, when it names a reason.
 */
#include "reasoning/Prover.h"

#include <algorithm>
#include <chrono>

#include "reasoning/Bounds.h"
#include "reasoning/Parallel.h"
#include "reasoning/Reasoner.h"

namespace zx::reasoning {

std::string ProofReport::Describe() const {
    // The tail that the verdicts share: NoSolution with an empty detail and 12 positions reads "no
    // solution at all (12 positions)". A level beyond the bounds gets no tail, since nothing was
    // searched.
    const std::string tried =
        (detail.empty() ? std::string() : ": " + detail) + " (" + std::to_string(positions) + " positions)";
    switch (verdict) {
        case Verdict::Unique: return "exactly one solution, and none with fewer stones" + tried;
        case Verdict::SeveralSolutions: return "more than one solution" + tried;
        case Verdict::FewerStones: return "solvable with fewer stones than the stock" + tried;
        case Verdict::NoSolution: return "no solution at all" + tried;
        case Verdict::Unsettled:
            return beyond.empty() ? "not settled within the bound" + tried
                                  : "not settled: beyond the bounds, " + beyond;
    }
    return {};
}

ProofReport ProveLevel(const PuzzleState& level, long maxPositions, double maxSeconds, long maxWork) {
    // Fixed once, before the threads start, so that the searches all end at the same moment. It is
    // computed for maxSeconds 0 as well, but search hands it on only when maxSeconds is above 0.
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(maxSeconds));
    ProofReport report;
    report.beyond = BeyondBounds(level, maxPositions);
    // The report goes back with its default verdict, Unsettled, and no positions.
    if (!report.beyond.empty()) return report;
    std::size_t stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += static_cast<std::size_t>(level.StoneStock[kind]);
    const LevelMoves moves(level);
    Reasoner::Count count;
    // A played order lists the lock moves too, so its length is compared with the whole stock and
    // not with the model's stones alone.
    const auto fewer = [&] {
        return std::any_of(count.solutions.begin(), count.solutions.end(),
                           [&](const PlayedSolution& s) { return s.order.size() < stones; });
    };
    // Each choice of the locks is searched on its own, in parallel, as if
    // no choice before it had found a solution. Merged in order, that search
    // stands for the one that follows the choices before it when it found
    // nothing, or nothing was found before it, and it kept within what
    // those left of the bounds; else the choice is searched again, after
    // them, as the one search would.
    const std::vector<std::vector<LockChoice>> choices = LockChoices(level, true);
    // Returns false, with `into` untouched, when the locks give no valid model. Otherwise it adds
    // to `into` and stops once that holds two solutions, whoever put them there.
    const auto search = [&](const std::vector<LockChoice>& locks, long positionsLeft, Reasoner::Count& into) {
        const LineModel model = BuildLineModel(moves, locks, ModelSettings{true, CutPlacements::Exact});
        if (!model.valid) return false;
        Reasoner reasoner(model, ReasonerSettings{});
        if (maxSeconds > 0) reasoner.SetDeadline(deadline);
        reasoner.SetMaxWork(maxWork);
        reasoner.CountSolutions(positionsLeft, 2, into);
        return true;
    };
    struct Alone {
        bool valid = false;
        Reasoner::Count count;
    };
    // Sized before the work starts: each thread writes only the element of its own i, so no lock
    // is needed, and the vector must not grow meanwhile.
    std::vector<Alone> alone(choices.size());
    bool unsettled = false;
    const auto searchAlone = [&](std::size_t i) { alone[i].valid = search(choices[i], maxPositions, alone[i].count); };
    const auto merge = [&](std::size_t i) {
        if (!alone[i].valid) return true;
        const Reasoner::Count& own = alone[i].count;
        // When both sides have solutions they may leave the same grid, and only a search that
        // shares one list can tell. The bounds are checked against what is left: with 100
        // positions allowed and 70 used, a search that took 40 does not stand and runs again with
        // 30.
        const bool stands = (count.solutions.empty() || own.solutions.empty()) && !own.gaveUp &&
                            own.positions <= maxPositions - count.positions &&
                            (maxWork <= 0 || count.work + own.work <= maxWork);
        if (stands) {
            count.solutions.insert(count.solutions.end(), own.solutions.begin(), own.solutions.end());
            count.positions += own.positions;
            count.work += own.work;
        } else {
            // Searching straight into count lets the solutions already found weigh in, both as
            // grids not to add twice and towards the two that end the search.
            search(choices[i], maxPositions - count.positions, count);
        }
        // Frees the solutions of this choice, which are merged by now.
        alone[i] = {};
        // Tested before the solutions are looked at, so a search that ran into a bound ends
        // unsettled even if it has found some.
        if (count.gaveUp || count.positions >= maxPositions) {
            unsettled = true;
            return false;
        }
        // Two solutions, or one that leaves stones in stock, already disprove the level, so the
        // later choices need not be searched.
        return count.solutions.size() < 2 && !fewer();
    };
    ParallelInOrder(choices.size(), searchAlone, merge);
    if (unsettled) {
        report.positions = count.positions;
        report.work = count.work;
        report.verdict = ProofReport::Verdict::Unsettled;
        return report;
    }
    report.positions = count.positions;
    report.work = count.work;
    for (std::size_t i = 0; i < count.solutions.size() && i < 2; ++i)
        report.solutions.push_back(count.solutions[i].order);
    // The shorter solution is asked for before the second one: a level with two solutions, one of
    // them short of the stock, is reported as FewerStones.
    if (count.solutions.empty()) {
        report.verdict = ProofReport::Verdict::NoSolution;
    } else if (fewer()) {
        report.verdict = ProofReport::Verdict::FewerStones;
    } else if (count.solutions.size() > 1) {
        report.verdict = ProofReport::Verdict::SeveralSolutions;
    } else {
        report.verdict = ProofReport::Verdict::Unique;
    }
    return report;
}

ProofReport SolutionWithin(const PuzzleState& level, int placements, long maxPositions) {
    ProofReport report;
    report.beyond = BeyondBounds(level, maxPositions);
    if (!report.beyond.empty()) return report;
    const LevelMoves moves(level);
    Reasoner::Count count;
    for (const std::vector<LockChoice>& locks : LockChoices(level, true)) {
        // The locks use up part of the allowance: 5 placements with 2 locks leave 3 for the
        // stones. A choice with more locks than placements must be skipped here, because a
        // negative maxPlaced would mean no limit at all.
        const int left = placements - static_cast<int>(locks.size());
        if (left < 0) continue;
        const LineModel model = BuildLineModel(moves, locks, ModelSettings{true, CutPlacements::Exact});
        if (!model.valid) continue;
        ReasonerSettings settings;
        settings.maxPlaced = left;
        Reasoner reasoner(model, settings);
        // All lock choices draw on one allowance of positions, so each search gets what the
        // earlier ones left.
        reasoner.CountSolutions(maxPositions - count.positions, 1, count);
        report.positions = count.positions;
        if (!count.solutions.empty()) {
            report.verdict = ProofReport::Verdict::Unique;
            report.solutions.push_back(count.solutions.front().order);
            return report;
        }
        if (count.gaveUp || count.positions >= maxPositions) {
            report.verdict = ProofReport::Verdict::Unsettled;
            return report;
        }
    }
    // Reached only when every choice was skipped or searched to its end without a solution.
    report.verdict = ProofReport::Verdict::NoSolution;
    return report;
}

}  // namespace zx::reasoning
