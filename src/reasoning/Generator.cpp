/*
 * Makes levels backwards: it plays random stones on a random board and takes the sums they end on
 * as the targets, so the played order is a solution from the outset. MakeLevel starts a fresh
 * random stream for an attempt and returns the first one that survives; a failed check abandons
 * the attempt, with its reason counted in the log if there is one. Graded plans must pass the
 * readability checks, the grader and ProveLevel, while ungraded ones go straight to the exact
 * proof. The random draws decide the level, so adding, dropping or reordering one changes what a
 * given seed yields.
 */
#include "reasoning/Generator.h"

#include <algorithm>
#include <chrono>

#include "reasoning/ExactProof.h"
#include "reasoning/Grader.h"
#include "reasoning/Prover.h"
#include "reasoning/Replay.h"
#include "reasoning/Solver.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// splitmix64: small, and the same sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        // Only this addition touches the state; the mixing below works on a copy. Unsigned
        // overflow wraps, which the sequence relies on.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // low..high, both included
    int Between(int low, int high) {
        // Needs low <= high: with high one below low the divisor would be 0. Between(1, 6) takes a
        // remainder of 0..5 and adds 1.
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

// Kreuz and KreuzA answer true here and in ColumnPass, an Einer or a lock in neither. Callers
// therefore test both functions to tell a pure row stone from a cross.
bool RowPass(int kind) { return kind == Horizontal || kind == Kreuz || kind == HorizontalA || kind == KreuzA; }
bool ColumnPass(int kind) { return kind == Vertikal || kind == Kreuz || kind == VertikalA || kind == KreuzA; }

// Two stones on the same line of the same shape could be merged into
// one, or cancel: the puzzle would have a shorter way out.
bool RepeatsLine(const std::vector<Move>& earlier, const Move& m) {
    // Plain and A stones of one direction count as the same shape: a Horizontal and a HorizontalA
    // on row 3 repeat each other whatever their columns. Crosses and Einer stones repeat only the
    // same kind on the same centre. The new move m must not be a lock, as only the earlier ones
    // are filtered.
    for (const Move& e : earlier) {
        if (IsLockStone(e.SelectedStone)) continue;
        const bool sameShape = e.SelectedStone == m.SelectedStone ||
                               (RowPass(e.SelectedStone) && RowPass(m.SelectedStone) && !ColumnPass(e.SelectedStone) &&
                                !ColumnPass(m.SelectedStone)) ||
                               (ColumnPass(e.SelectedStone) && ColumnPass(m.SelectedStone) &&
                                !RowPass(e.SelectedStone) && !RowPass(m.SelectedStone));
        if (!sameShape) continue;
        if (RowPass(m.SelectedStone) && !ColumnPass(m.SelectedStone) && e.CenterRow == m.CenterRow) return true;
        if (ColumnPass(m.SelectedStone) && !RowPass(m.SelectedStone) && e.CenterColumn == m.CenterColumn) return true;
        if (e.CenterColumn == m.CenterColumn && e.CenterRow == m.CenterRow) return true;
    }
    return false;
}

bool NoCellAtTheEdge(const PuzzleState& p) {
    // Nothing reached -9 or 9, so nothing was clamped.
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) {
            // A cell showing 9 may have landed there exactly or been cut back to it, and the board
            // cannot tell which, so both count as reached.
            if (p.Board[c][r] < -8 || p.Board[c][r] > 8) return false;
        }
    }
    return true;
}

// Graded plans: positions the grader and the prover may try on an attempt,
// and options their deductions may look at (a second or two each).
constexpr long kGradeBudget = 3'000;
constexpr long kGradeWork = 400'000'000;
constexpr long kProofBudget = 20'000;
constexpr long kProofWork = 800'000'000;

// Ungraded plans: the positions the exact proof may look at on an
// attempt; a level it cannot settle within them is not kept.
constexpr long kExactProofBudget = 20'000;

std::optional<MadeLevel> Attempt(const LevelPlan& plan, Random& random, AttemptLog* log) {
    const auto reject = [&](const char* reason) -> std::optional<MadeLevel> {
        if (log != nullptr) ++log->rejected[reason];
        return std::nullopt;
    };
    // p is the running position: it starts as the bare board and stock and then takes the stones
    // one by one.
    PuzzleState p;
    p.ResetForLevel();
    p.ColumnCount = static_cast<std::uint8_t>(plan.columns);
    p.RowCount = static_cast<std::uint8_t>(plan.rows);
    p.MaxValue = static_cast<std::uint8_t>(plan.maxValue);
    for (int c = 1; c <= plan.columns; ++c) {
        for (int r = 1; r <= plan.rows; ++r)
            p.Board[c][r] = static_cast<std::int16_t>(random.Between(plan.lowValue, plan.highValue));
    }
    std::vector<int> kinds;
    std::vector<int> locks;
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        for (int i = 0; i < plan.stock[kind]; ++i) (IsLockStone(kind) ? locks : kinds).push_back(kind);
        p.StoneStock[kind] = static_cast<std::int16_t>(plan.stock[kind]);
    }
    // A Fisher-Yates shuffle from the back. Locks are left out of it because their position is
    // drawn separately below.
    for (std::size_t i = kinds.size(); i > 1; --i) std::swap(kinds[i - 1], kinds[random.Next() % i]);
    // Locks go somewhere in the first half, so that later stones run
    // across the locked lines; a lock as the last stone could never be
    // what solves the level.
    const int firstHalf = static_cast<int>(kinds.size()) / 2;
    // A lock to be made possible in play needs a stone before it.
    for (const int lock : locks) {
        // firstHalf was taken before any lock went in, so it does not grow with them. Five stones
        // give 2: a lock is inserted at 0..2, or at 1..2 if it must be made possible. With a
        // single stone firstHalf is 0, and the max keeps the range at 1..1 instead of an invalid
        // 1..0.
        const int at = plan.madePossible ? random.Between(1, std::max(firstHalf, 1)) : random.Between(0, firstHalf);
        kinds.insert(kinds.begin() + at, lock);
    }
    // Taken before the first stone is played, since the finished level needs the untouched board
    // and the full stock. startSums serves only to compare a line's sum with the one it began
    // with.
    const PuzzleState start = p;
    PuzzleState startSums = p;
    startSums.ComputeSums();

    std::vector<Move> solution;
    bool lastPlus = true;
    int lastValue = 1;
    for (const int kind : kinds) {
        bool placed = false;
        // A stone gets 60 random tries, and a continue uses one up. Earlier stones are not taken
        // back, so a stone that fits nowhere ends the attempt.
        for (int tries = 0; tries < 60 && !placed; ++tries) {
            const int column = random.Between(1, plan.columns);
            const int row = random.Between(1, plan.rows);
            Move m;
            if (IsLockStone(kind)) {
                // The sign and value stay as the last stone left them.
                m = MakeMove(kind, lastPlus, lastValue, column, row);
            } else {
                const bool tent = kind == HorizontalA || kind == VertikalA || kind == KreuzA;
                // minusTents overrides the sign mode for the A stones. The sign is drawn only in a
                // mixed plan and for a stone not already forced to minus, so other cases use up no
                // random number here.
                const bool plus =
                    !(plan.minusTents && tent) &&
                    (plan.signs == SignMode::Plus || (plan.signs == SignMode::Mixed && random.Next() % 2 == 0));
                // The min keeps the range valid when minBase exceeds maxValue: 5 against 3 gives
                // 3..3.
                m = MakeMove(kind, plus, random.Between(std::min(plan.minBase, plan.maxValue), plan.maxValue), column,
                             row);
                if (RepeatsLine(solution, m)) continue;
            }
            if (plan.graded && IsLockStone(kind)) {
                // The line is frozen at the sum it has now, which becomes
                // its target; a sum of 0 would give the lock away.
                p.ComputeSums();
                const int sum = kind == LockX ? p.RowSum[m.CenterRow] : p.ColumnSum[m.CenterColumn];
                if (sum == 0 || p.CellLocked(m.CenterColumn, m.CenterRow)) continue;
                // Made possible in play: a stone before has moved the line off its start.
                const int startSum =
                    kind == LockX ? startSums.RowSum[m.CenterRow] : startSums.ColumnSum[m.CenterColumn];
                // A line still at its starting sum would meet its target from the first move, so
                // the lock would not depend on an earlier stone.
                if (plan.madePossible && sum == startSum) continue;
                (kind == LockX ? p.RowTarget[m.CenterRow] : p.ColumnTarget[m.CenterColumn]) =
                    static_cast<std::int16_t>(sum);
            }
            if (!DescribeRefusal(p, m).empty()) continue;
            // Played on a copy, so a move turned down by the next check leaves the board in p as
            // it was.
            PuzzleState next = p;
            PlayMove(next, m);
            // Checked after every stone rather than once at the end, because a later stone can
            // pull a cell back from 9 and hide that it was there.
            if (!plan.limit && !NoCellAtTheEdge(next)) continue;
            p = next;
            solution.push_back(m);
            // After a lock this stores the same sign and value again, as the lock was made from
            // them.
            lastPlus = m.Plus();
            lastValue = m.BaseValue;
            placed = true;
        }
        if (!placed) return reject("a stone found no place");
    }

    // A mixed level asks for both signs.
    if (plan.signs == SignMode::Mixed) {
        int plus = 0, minus = 0;
        for (const Move& m : solution) {
            if (IsLockStone(m.SelectedStone)) continue;
            ++(m.Plus() ? plus : minus);
        }
        // A single signed stone cannot show both signs, so the demand starts at two.
        if (plus + minus >= 2 && (plus == 0 || minus == 0)) return reject("one sign only");
    }

    MadeLevel made;
    made.level = start;
    // The targets are the line sums after the last stone, put on the starting board saved above.
    p.ComputeSums();
    for (int r = 1; r <= plan.rows; ++r) made.level.RowTarget[r] = static_cast<std::int16_t>(p.RowSum[r]);
    for (int c = 1; c <= plan.columns; ++c) made.level.ColumnTarget[c] = static_cast<std::int16_t>(p.ColumnSum[c]);
    made.solution = solution;
    // The play above ran before the final targets existed, so the order is replayed from the start
    // with them in place, ahead of the costlier grading and proof.
    if (!ReplaySolution(made.level, made.solution).passed) return reject("not solved by its stones alone");

    if (plan.graded) {
        if (plan.readable && !CountReadableLines(made.level, made.solution).Enough())
            return reject("too few readable lines");
        if (plan.spread && OneSideShared(made.level)) return reject("one side shares a difference");
        GradeSettings settings;
        settings.maxPositions = kGradeBudget;
        settings.maxWork = kGradeWork;
        settings.keepClear = !plan.limit;
        const auto gradeStart = std::chrono::steady_clock::now();
        const GradeReport grade = GradeLevel(made.level, settings);
        // The time is added before the report is judged, so rejected attempts count towards it
        // too; the proof times are logged the same way.
        if (log != nullptr) log->gradeMs += MsSince(gradeStart);
        if (!grade.solved) return reject("the grader does not solve it");
        if (grade.guesses > plan.maxGuesses || grade.maxOptions > plan.maxOptions) return reject("beyond the budget");
        if (grade.difficulty < plan.minDifficulty) return reject("too easy");
        if (!MissingFeature(plan, grade).empty()) return reject("a feature is missing");
        const auto proofStart = std::chrono::steady_clock::now();
        ProofReport proof = ProveLevel(made.level, kProofBudget, 0, kProofWork);
        if (log != nullptr) log->proveMs += MsSince(proofStart);
        if (proof.verdict != ProofReport::Verdict::Unique) return reject("not proven unique and minimal");
        made.grade = grade;
        made.proof = std::move(proof);
        return made;
    }

    // One final grid, and no way out with fewer stones, by the exact proof.
    const auto proofStart = std::chrono::steady_clock::now();
    // No time limit is passed, so only the number of positions bounds the proof and the verdict
    // does not hang on the machine's speed. Just the verdict is used: unlike a graded level, this
    // one is returned without its grade and proof filled in.
    const ProofReport::Verdict verdict = ProveExactly(made.level, kExactProofBudget).verdict;
    if (log != nullptr) log->proveMs += MsSince(proofStart);
    switch (verdict) {
        case ProofReport::Verdict::Unique: break;
        case ProofReport::Verdict::SeveralSolutions: return reject("more than one final grid");
        case ProofReport::Verdict::FewerStones: return reject("a way out with fewer stones");
        // Includes a proof that ran out of positions: unsettled is treated as failed.
        default: return reject("not proven unique and minimal");
    }
    return made;
}

}  // namespace

bool OneSideShared(const PuzzleState& level) {
    PuzzleState p = level;
    UpdateDifferences(p);
    const auto shared = [](const LineTotals& diff, int lines) {
        for (int i = 1; i <= lines; ++i) {
            if (diff[i] == 0) continue;
            int same = 0;
            for (int j = 1; j <= lines; ++j) same += diff[j] == diff[i] ? 1 : 0;
            // More than half of all lines on the side, those already at 0 included. Differences 3,
            // 3, 3, 0, 1 give 6 > 5 and count as shared; 2, 2, 0, 1 give 4 > 4 and do not.
            if (2 * same > lines) return true;
        }
        return false;
    };
    return shared(p.RowDiff, p.Rows()) || shared(p.ColumnDiff, p.Columns());
}

// Returns the first unmet demand, or an empty string if the grade shows all the plan asks for. A
// finale asks for all three features at once, whichever other flags are set.
std::string MissingFeature(const LevelPlan& plan, const GradeReport& grade) {
    const bool timed = grade.locksMadePossible > 0;
    const bool limit = grade.limitKey || grade.ordersFailed > 0;
    if ((plan.madePossible || plan.finale) && !timed) return "no lock must be made possible in play";
    if ((plan.limit || plan.finale) && !limit) return "the limit is neither the key nor the trap";
    if (plan.finale && !grade.crowdedTents) return "no two tents lie over one another";
    return {};
}

// A line is readable here if no stone has its own effect on it, so that only crossing passes touch
// it. On a 6 by 6 board, Horizontal stones on two different rows and one Vertikal leave 4 readable
// rows and 5 readable columns, against 1 + 2 = 3 rows and 2 + 2 = 4 columns needed. A cross marks
// its row and its column and raises both needs.
ReadableLines CountReadableLines(const PuzzleState& level, const std::vector<Move>& solution) {
    ReadableLines lines;
    std::array<bool, kMaxRows + 1> ownRow{};
    std::array<bool, kMaxColumns + 1> ownColumn{};
    for (const Move& m : solution) {
        if (IsLockStone(m.SelectedStone)) continue;
        // A row pass is the stone's own effect on its row and crosses every
        // column; a column pass the other way round; an Einer is its own
        // row's and column's.
        if (!ColumnPass(m.SelectedStone) || RowPass(m.SelectedStone))
            ownRow[static_cast<std::size_t>(m.CenterRow)] = true;
        if (!RowPass(m.SelectedStone) || ColumnPass(m.SelectedStone))
            ownColumn[static_cast<std::size_t>(m.CenterColumn)] = true;
        if (ColumnPass(m.SelectedStone)) ++lines.rowsNeeded;
        if (RowPass(m.SelectedStone)) ++lines.columnsNeeded;
    }
    lines.rowsNeeded += 2;
    lines.columnsNeeded += 2;
    for (int r = 1; r <= level.Rows(); ++r) lines.rows += ownRow[static_cast<std::size_t>(r)] ? 0 : 1;
    for (int c = 1; c <= level.Columns(); ++c) lines.columns += ownColumn[static_cast<std::size_t>(c)] ? 0 : 1;
    return lines;
}

std::optional<MadeLevel> MakeLevel(const LevelPlan& plan, int maxAttempts, AttemptLog* log) {
    for (int attempt = plan.firstAttempt; attempt < plan.firstAttempt + maxAttempts; ++attempt) {
        // The stream depends only on the seed and the attempt number, so one attempt can be
        // repeated alone by setting firstAttempt to it with maxAttempts 1, and a long run can be
        // split into ranges.
        Random random(plan.seed * 1000003u + static_cast<std::uint64_t>(attempt));
        if (std::optional<MadeLevel> made = Attempt(plan, random, log)) {
            // Counted from attempt 0, not from firstAttempt: starting at 10 and succeeding at 12
            // gives 13.
            made->attempts = attempt + 1;
            return made;
        }
    }
    return std::nullopt;
}

// Writes one value per line, and the order is fixed: size, cells column by column, row targets,
// column targets, stock by kind, MaxValue. The note joins the first line's remark, so a line break
// in it would upset that layout.
std::string FormatLevelFile(const PuzzleState& level, const std::string& note) {
    std::string text;
    const auto line = [&](long value, const std::string& remark) {
        std::string number = std::to_string(value);
        // Pads the number to five characters, or by one space if it is longer, so a remark never
        // runs into its value.
        number.resize(std::max<std::size_t>(number.size() + 1, 5), ' ');
        text += number + remark + "\n";
    };
    line(level.ColumnCount, "columns" + (note.empty() ? std::string() : " - " + note));
    line(level.RowCount, "rows");
    for (int c = 1; c <= level.Columns(); ++c) {
        for (int r = 1; r <= level.Rows(); ++r) {
            line(level.Board[c][r], "cell column " + std::to_string(c) + ", row " + std::to_string(r));
        }
    }
    // Summed on a copy because level is const; these sums appear only in the remarks, while the
    // values written are the targets.
    PuzzleState sums = level;
    sums.ComputeSums();
    for (int r = 1; r <= level.Rows(); ++r) {
        line(level.RowTarget[r],
             "target of row " + std::to_string(r) + " (sum at start " + std::to_string(sums.RowSum[r]) + ")");
    }
    for (int c = 1; c <= level.Columns(); ++c) {
        line(level.ColumnTarget[c],
             "target of column " + std::to_string(c) + " (sum at start " + std::to_string(sums.ColumnSum[c]) + ")");
    }
    for (int kind = 1; kind <= kStoneKinds; ++kind)
        line(level.StoneStock[kind], "stock of " + std::string(StoneKindName(kind)));
    line(level.MaxValue, "MaxValue");
    return text;
}

}  // namespace zx::reasoning
