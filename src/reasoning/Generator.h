// Making levels: a random grid, then random placements played forward
// under the game's rules; the final sums become the targets, so a made
// level is solvable by construction with exactly the stones it was made
// with. A made level is kept only when it is a puzzle worth playing:
// nothing is clamped on the way (the differences tell the whole story),
// no stone repeats another's line, the level is not solved before its
// last stone, no single stone solves a level of several, and a level
// with lock stones cannot be solved without them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "reasoning/Grader.h"
#include "reasoning/Prover.h"
#include "reasoning/Solution.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

enum class SignMode { Plus, Minus, Mixed };

struct LevelPlan {
    int columns = 3;
    int rows = 2;
    std::array<int, kStoneKinds + 1> stock{};  // [1..9], the stones the solution uses
    int maxValue = 1;
    SignMode signs = SignMode::Mixed;
    int lowValue = 0;  // the starting cells lie in lowValue..highValue
    int highValue = 4;
    int minBase = 1;  // the smallest base value the solution uses
    std::uint64_t seed = 1;
    std::string note;  // what the level teaches, for the file's remarks

    // Graded plans keep a level only when the grader solves it within the
    // budget and the prover finds it unique and minimal; their locks may
    // freeze a line at any sum (never 0, which would be a tell), and
    // readable asks for the lines that only crossing effects touch.
    bool graded = false;
    int maxGuesses = 0;
    int maxOptions = 0;
    double minDifficulty = 0;  // the grader's figure the level must reach
    bool readable = false;
    int firstAttempt = 0;  // where the search found it, so that remaking it is quick
    int tier = 0;          // the block's budget tier (see Block.h)

    // What a graded level must also ask of its player (see Block.h).
    bool spread = false;        // no side with more than half of its lines on one non-zero difference
    bool madePossible = false;  // a lock on a line that a stone must first bring to 0
    bool limit = false;         // cells may reach -9..9; the limit must be the key or the trap
    bool finale = false;        // all of it at once, and two tents over one another
    bool minusTents = false;    // the (A) stones with the minus sign
};

// The differences of one side (rows, columns) share a non-zero amount in
// more than half of its lines.
bool OneSideShared(const PuzzleState& level);

// What the plan asks of the level beyond its budget, as the grader found
// it; empty when all of it is there.
std::string MissingFeature(const LevelPlan& plan, const GradeReport& grade);

// Lines in each direction that no stone's own effect touches, only the
// passes of stones centered in other lines crossing them, and how many
// such lines the readable rule asks for (the stones crossing them + 2).
struct ReadableLines {
    int rows = 0, columns = 0;
    int rowsNeeded = 0, columnsNeeded = 0;
    bool Enough() const { return rows >= rowsNeeded && columns >= columnsNeeded; }
};
ReadableLines CountReadableLines(const PuzzleState& level, const std::vector<Move>& solution);

struct MadeLevel {
    PuzzleState level;  // as the level file holds it: cells, targets, stock, MaxValue
    std::vector<Move> solution;
    int attempts = 0;  // grids tried before one was kept (from firstAttempt on)
    // A graded plan's grade and proof of the level, settled within bounds
    // below the block rules' own: the same search, so the same answer, as
    // those would find (the bounds only end a search, never steer it).
    std::optional<GradeReport> grade;
    std::optional<ProofReport> proof;
};

// Why attempts at a plan were not kept, for an author searching for one.
struct AttemptLog {
    std::map<std::string, long> rejected;  // attempts, by reason
    double gradeMs = 0;
    double proveMs = 0;
};

// Deterministic: the same plan always makes the same level. nullopt when
// no attempt within the bound made a level worth keeping.
std::optional<MadeLevel> MakeLevel(const LevelPlan& plan, int maxAttempts = 2000, AttemptLog* log = nullptr);

// The level file's text, one value per line with a short remark behind.
std::string FormatLevelFile(const PuzzleState& level, const std::string& note);

}  // namespace zx::reasoning
