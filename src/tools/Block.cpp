/*
 * Holds the tables from which two blocks of levels are planned, and the checks that say where
 * finished levels break the rules of their block. The tables become BlockPlans once, on first use,
 * and the checks take their thresholds from these plans. BlockRuleProblems runs the per-level
 * check over a block, keeps a LevelFigures for each level and hands them to the block-wide check,
 * which ends with the difficulty curve. Problems come back as text, and an empty vector means that
 * none was found. BlocksProblems stands apart: it compares the mean difficulties of neighbouring
 * blocks.
 */
#include "tools/Block.h"

#include <algorithm>
#include <cstdio>

#include "rules/DefaultLevelBlock.h"
#include "tools/Grader.h"
#include "tools/Prover.h"
#include "tools/Replay.h"

namespace zx::tools {

namespace {

// Stock in stock order: LockX, LockY, Einer, Horizontal, Vertikal, Kreuz,
// HorizontalA, VertikalA, KreuzA.
struct Row {
    // The table rows are initialised by position, so the order of these fields is the order of the
    // numbers in both tables. A new field belongs at the end, with a default, or the values of the
    // existing rows shift.
    int columns, rows;
    std::array<int, kStoneKinds> stock;
    int maxValue;
    SignMode signs;
    int low, high, minBase;
    const char* note;
    // Made under the block's rules: the budget's tier (0: an early level
    // kept as it was first made), the readable rule, the seed (0: the
    // level's number), the attempt at which the search found the level,
    // the figure it must reach, and what else it must ask of its player.
    // The tier is the budget the level was made under; it may be stricter
    // than its place allows, as the late levels are ordered by their figure.
    int tier = 0;
    bool readable = false;
    std::uint64_t seed = 0;
    int firstAttempt = 0;
    double minDifficulty = 0;
    int wants = 0;
};

// What a level must ask of its player beyond its budget.
constexpr int kTimed = 1;   // a lock made possible in play
// Powers of two, so that a row can ask for several at once: kMinus | kLimit is 10, and PlansOf
// takes it apart again with &.
constexpr int kLimit = 2;   // the limit as the key or the trap
// Sets plan.limit as well as plan.finale in PlansOf; plan.madePossible comes from kTimed alone.
constexpr int kFinale = 4;  // both, and two tents over one another
constexpr int kMinus = 8;   // its (A) stones with the minus sign

constexpr SignMode P = SignMode::Plus;
constexpr SignMode M = SignMode::Minus;
constexpr SignMode X = SignMode::Mixed;

// Zahlengarten. Each stone kind comes alone before it is mixed with the
// others, in the order a player learns them; the grids and the stocks
// grow steadily; from 36 on, a climb to the finale.
// clang-format off
const Row kGarden[] = {
    // Einer
    {3, 2, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, P, 0, 3, 1, "one Einer: the differences point at the cell"},
    {3, 2, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, M, 0, 3, 1, "one Einer with the minus sign"},
    {3, 3, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 3, P, 0, 3, 2, "one Einer with a base value above 1"},
    {3, 3, {0, 0, 2, 0, 0, 0, 0, 0, 0}, 3, X, -2, 3, 1, "two Einer, one up and one down"},
    {4, 3, {0, 0, 3, 0, 0, 0, 0, 0, 0}, 4, X, -3, 4, 1, "three Einer"},
    // Horizontal
    {3, 2, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 1, P, 0, 3, 1, "one Horizontal: a whole row"},
    {4, 3, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 3, M, -2, 4, 2, "one Horizontal, minus, base value above 1"},
    {4, 3, {0, 0, 0, 2, 0, 0, 0, 0, 0}, 3, X, -3, 4, 1, "two Horizontal"},
    {4, 4, {0, 0, 1, 1, 0, 0, 0, 0, 0}, 3, X, -3, 4, 1, "Horizontal and Einer"},
    // Vertikal
    {3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 2, P, 0, 3, 1, "one Vertikal: a whole column"},
    {4, 4, {0, 0, 0, 0, 2, 0, 0, 0, 0}, 3, X, -3, 4, 1, "two Vertikal"},
    {4, 4, {0, 0, 1, 0, 1, 0, 0, 0, 0}, 3, X, -3, 4, 1, "Vertikal and Einer"},
    {5, 4, {0, 0, 0, 1, 1, 0, 0, 0, 0}, 3, X, -3, 4, 1, "Horizontal and Vertikal"},
    {5, 5, {0, 0, 1, 1, 1, 0, 0, 0, 0}, 4, X, -3, 4, 1, "Einer, Horizontal and Vertikal"},
    {5, 5, {0, 0, 2, 1, 1, 0, 0, 0, 0}, 4, X, -4, 4, 1, "four stones of three kinds"},
    // Kreuz
    {4, 4, {0, 0, 0, 0, 0, 1, 0, 0, 0}, 3, P, -2, 4, 1, "one Kreuz: a row and a column"},
    {5, 4, {0, 0, 0, 0, 0, 2, 0, 0, 0}, 3, X, -3, 4, 1, "two Kreuz"},
    {5, 5, {0, 0, 1, 1, 0, 1, 0, 0, 0}, 4, X, -3, 4, 1, "Kreuz, Horizontal and Einer"},
    {6, 5, {0, 0, 0, 1, 1, 2, 0, 0, 0}, 4, X, -4, 4, 1, "two Kreuz among the lines"},
    {6, 6, {0, 0, 2, 1, 1, 1, 0, 0, 0}, 5, X, -4, 4, 1, "five stones of four kinds", 2, false, 120, 40},
    // the lock stones
    {4, 4, {1, 0, 0, 0, 1, 0, 0, 0, 0}, 3, X, -2, 4, 1, "LockX: keep a finished row out of a Vertikal"},
    {4, 4, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 3, X, -2, 4, 1, "LockY: keep a finished column out of a Horizontal"},
    {5, 5, {1, 1, 0, 0, 0, 1, 0, 0, 0}, 4, X, -3, 4, 1, "both locks and a Kreuz"},
    {5, 5, {1, 0, 1, 0, 1, 0, 0, 0, 0}, 4, X, -3, 4, 1, "a lock made possible by one stone", 2, false, 224, 33, 0, kTimed},
    {6, 6, {1, 1, 1, 1, 1, 1, 0, 0, 0}, 5, X, -4, 4, 1, "both locks among four kinds", 2, false, 125, 1},
    // HorizontalA
    {4, 3, {0, 0, 0, 0, 0, 0, 1, 0, 0}, 3, P, 0, 4, 2, "one HorizontalA: less by the distance"},
    {5, 4, {0, 0, 0, 0, 0, 0, 1, 0, 0}, 4, M, -2, 4, 2, "one HorizontalA with the minus sign"},
    {5, 5, {0, 0, 1, 0, 0, 0, 2, 0, 0}, 4, X, -3, 4, 1, "two HorizontalA and an Einer"},
    // VertikalA
    {4, 5, {0, 0, 0, 0, 0, 0, 0, 1, 0}, 3, X, -2, 4, 2, "one VertikalA"},
    {5, 5, {0, 0, 0, 1, 0, 0, 0, 2, 0}, 4, X, -3, 4, 1, "two VertikalA and a Horizontal"},
    // KreuzA
    {5, 5, {0, 0, 0, 0, 0, 0, 0, 0, 1}, 3, X, -2, 4, 2, "one KreuzA"},
    {5, 5, {0, 0, 1, 0, 0, 0, 0, 0, 2}, 4, X, -3, 4, 1, "two KreuzA and an Einer"},
    {6, 6, {0, 0, 0, 0, 0, 0, 1, 1, 1}, 4, X, -3, 4, 1, "the three (A) stones"},
    {7, 6, {1, 0, 1, 0, 0, 0, 1, 1, 0}, 5, X, -4, 4, 1, "a lock before the (A) stones", 0, false, 35, 0},
    {6, 6, {0, 0, 0, 1, 1, 0, 0, 0, 2}, 5, X, -4, 4, 1, "KreuzA among the lines", 2, false, 134, 13},
    // everything together, climbing to the finale
    {7, 7, {0, 1, 1, 0, 0, 1, 1, 1, 0}, 5, X, -4, 4, 1, "LockY and four kinds", 2, true, 237, 0},
    {8, 8, {0, 0, 2, 1, 1, 0, 1, 0, 1}, 6, X, -4, 4, 1, "tents with the minus sign", 2, true, 241, 0, 0, kMinus},
    {7, 7, {1, 0, 1, 1, 1, 0, 0, 0, 1}, 5, X, -4, 4, 1, "a lock made possible among the lines", 2, true, 236, 0, 0, kTimed},
    {8, 8, {0, 1, 1, 1, 1, 0, 1, 0, 1}, 6, X, -4, 4, 1, "a lock made possible, two tents", 2, true, 239, 19, 0, kTimed},
    {8, 7, {0, 0, 2, 1, 1, 0, 0, 1, 1}, 6, X, -4, 4, 1, "six stones at the limit", 2, true, 238, 14, 0, kLimit},
    {8, 8, {0, 0, 1, 1, 1, 1, 1, 1, 0}, 6, X, -4, 4, 1, "six kinds", 2, true, 240, 259},
    {10, 10, {0, 1, 1, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "a lock made possible, two tents", 3, true, 2481, 2, 0, kTimed},
    {10, 10, {0, 0, 1, 1, 1, 0, 1, 1, 1}, 7, X, -4, 4, 1, "three falling tents", 3, true, 247, 1650, 0, kMinus},
    {9, 8, {1, 1, 1, 1, 1, 0, 0, 0, 1}, 6, X, -4, 4, 1, "both locks, one made possible", 3, true, 242, 6, 0, kTimed},
    {9, 9, {0, 1, 1, 1, 1, 0, 1, 0, 1}, 6, X, -4, 4, 1, "LockY, falling tents, the limit", 3, true, 2451, 14, 0, kMinus | kLimit},
    {9, 9, {0, 0, 1, 1, 1, 1, 1, 1, 0}, 6, X, -4, 4, 1, "two tents down to the limit", 3, true, 243, 89, 0, kMinus | kLimit},
    {10, 9, {1, 0, 1, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "a lock at the limit", 3, true, 2461, 11, 44, kTimed | kLimit},
    {9, 9, {1, 0, 1, 1, 1, 0, 1, 0, 1}, 6, X, -4, 4, 1, "a lock made possible among tents", 3, true, 2441, 67, 44, kTimed},
    {10, 10, {0, 1, 2, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "a lock, falling tents, the limit", 3, true, 249, 115, 0, kTimed | kLimit | kMinus},
    {10, 10, {1, 0, 1, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "the finale", 3, true, 250, 298, 0, kFinale | kMinus},
};

// Gipfelpfad, for those who finish the first block: every stone from the
// start, a ramp of its own, the late rules from its level 11 on.
const Row kSummit[] = {
    {6, 6, {0, 0, 1, 1, 1, 0, 1, 0, 0}, 5, X, -4, 4, 1, "four kinds to start", 2, false, 1001, 0},
    {6, 6, {0, 0, 1, 0, 1, 1, 0, 1, 0}, 5, X, -4, 4, 1, "a Kreuz and a VertikalA", 2, false, 1002, 1},
    {7, 6, {1, 0, 1, 1, 1, 0, 0, 0, 1}, 5, X, -4, 4, 1, "a lock and a KreuzA", 2, false, 1003, 1},
    {7, 7, {1, 0, 1, 0, 1, 0, 1, 0, 0}, 5, X, -4, 4, 1, "a lock made possible", 2, false, 1004, 1, 0, kTimed},
    {7, 7, {0, 0, 1, 1, 1, 1, 0, 0, 1}, 5, X, -4, 4, 1, "five kinds", 2, false, 1005, 0},
    {7, 7, {0, 1, 1, 1, 0, 0, 1, 1, 0}, 5, X, -4, 4, 1, "LockY and two tents", 2, false, 1006, 0},
    {7, 7, {0, 0, 2, 1, 1, 0, 1, 0, 0}, 6, X, -4, 4, 1, "two Einer and a tent", 2, false, 1007, 0},
    {7, 7, {1, 1, 1, 1, 1, 0, 0, 0, 0}, 5, X, -4, 4, 1, "both locks", 2, false, 1008, 0},
    {8, 7, {0, 1, 1, 1, 0, 1, 0, 1, 0}, 6, X, -4, 4, 1, "a lock made possible, a tent", 2, false, 1009, 1, 0, kTimed},
    {8, 8, {0, 0, 1, 1, 1, 0, 1, 0, 1}, 6, X, -4, 4, 1, "two tents over one another", 2, false, 1010, 0},
    {9, 9, {0, 1, 0, 1, 1, 0, 0, 0, 1}, 6, X, -4, 4, 1, "LockY and a KreuzA", 2, true, 10181, 0},
    {8, 8, {1, 0, 1, 1, 1, 1, 0, 0, 1}, 6, X, -4, 4, 1, "a lock among six", 2, true, 1013, 225},
    {8, 8, {0, 0, 1, 1, 1, 0, 1, 1, 0}, 6, X, -4, 4, 1, "a tent at the limit", 2, true, 1012, 7, 0, kLimit},
    {8, 8, {0, 0, 1, 1, 1, 1, 1, 1, 0}, 6, X, -4, 4, 1, "six kinds", 2, true, 1015, 534},
    {9, 9, {0, 0, 1, 1, 1, 1, 1, 0, 1}, 6, X, -4, 4, 1, "six stones, two tents", 2, true, 1020, 3318},
    {8, 8, {0, 0, 2, 1, 1, 0, 1, 1, 0}, 6, X, -4, 4, 1, "six stones", 2, true, 1011, 1},
    {9, 8, {1, 0, 1, 1, 1, 0, 1, 1, 0}, 6, X, -4, 4, 1, "a lock near the limit", 2, true, 1017, 5, 0, kLimit},
    {9, 8, {0, 0, 2, 1, 1, 0, 0, 1, 1}, 6, X, -4, 4, 1, "two tents across", 2, true, 1016, 4},
    {9, 9, {1, 0, 2, 1, 1, 0, 0, 0, 1}, 6, X, -4, 4, 1, "a lock made possible by an Einer", 2, true, 1019, 1, 0, kTimed},
    {8, 8, {0, 1, 1, 1, 1, 0, 1, 0, 1}, 6, X, -4, 4, 1, "a lock made possible, two tents", 2, true, 1014, 2, 0, kTimed},
    {9, 9, {1, 1, 1, 1, 1, 0, 0, 0, 1}, 6, X, -4, 4, 1, "both locks and a tent", 3, true, 1021, 0},
    {10, 10, {0, 0, 2, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "two Einer, falling tents", 3, true, 20221, 0, 0, kMinus},
    {10, 10, {0, 1, 1, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "a lock and two tents", 3, true, 1033, 13},
    {10, 10, {1, 0, 1, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "a lock made possible, two tents", 3, true, 10481, 2, 0, kTimed},
    {10, 10, {1, 1, 1, 1, 1, 0, 0, 0, 1}, 7, X, -4, 4, 1, "both locks and a KreuzA", 3, true, 10431, 63},
    {10, 10, {1, 0, 1, 1, 1, 1, 0, 1, 0}, 7, X, -4, 4, 1, "a lock made possible, a Kreuz and a tent", 3, true, 10341, 16, 0, kTimed},
    {10, 10, {1, 0, 1, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "two tents at the limit, ten by ten", 3, true, 20271, 9, 0, kLimit},
    {9, 9, {0, 0, 1, 1, 1, 0, 1, 1, 1}, 7, X, -4, 4, 1, "six kinds, three tents", 3, true, 1025, 2292},
    {10, 10, {0, 1, 1, 1, 1, 0, 0, 1, 1}, 7, X, -4, 4, 1, "LockY and two tents at the limit", 3, true, 20291, 14, 0, kLimit},
    {9, 9, {1, 0, 2, 1, 1, 0, 0, 0, 1}, 7, X, -4, 4, 1, "a lock at the limit", 3, true, 10321, 2, 0, kLimit},
    {10, 9, {1, 0, 1, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "two tents at the limit", 3, true, 1027, 1, 0, kLimit},
    {10, 10, {1, 0, 1, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "falling tents around a lock", 3, true, 10411, 65, 0, kLimit | kMinus},
    {10, 10, {0, 0, 2, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "two Einer, a HorizontalA and a KreuzA falling", 3, true, 20401, 1, 0, kMinus},
    {10, 10, {0, 1, 1, 1, 1, 0, 0, 1, 1}, 7, X, -4, 4, 1, "a lock made possible by a KreuzA", 3, true, 1029, 0, 0, kTimed},
    {10, 10, {0, 1, 2, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "LockY and falling tents", 3, true, 1036, 74},
    {10, 10, {0, 1, 1, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "a lock at the limit, two tents", 3, true, 10461, 9, 0, kLimit},
    {10, 10, {0, 0, 2, 1, 1, 0, 0, 1, 1}, 7, X, -4, 4, 1, "six stones, two tents", 3, true, 1035, 1},
    {10, 9, {0, 1, 2, 1, 1, 0, 0, 0, 1}, 7, X, -4, 4, 1, "a lock and a KreuzA", 3, true, 1026, 1},
    {10, 9, {0, 0, 2, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "two Einer and two tents", 3, true, 1028, 0},
    {10, 10, {1, 0, 1, 1, 1, 0, 0, 1, 1}, 7, X, -4, 4, 1, "a lock, two tents, the limit", 3, true, 10371, 8, 0, kLimit},
    {10, 10, {1, 1, 1, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "both locks among the lines", 3, true, 1030, 14},
    {9, 9, {0, 1, 1, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "LockY among six kinds", 3, true, 1023, 3},
    {10, 10, {0, 1, 2, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "LockY, seven stones, falling at the limit", 3, true, 20391, 36, 0, kLimit | kMinus},
    {10, 10, {0, 1, 2, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "falling tents at the limit", 3, true, 1042, 54, 0, kMinus | kLimit},
    {10, 10, {0, 0, 2, 1, 1, 0, 0, 1, 1}, 7, X, -4, 4, 1, "two falling tents at the limit", 3, true, 10451, 76, 0, kLimit | kMinus},
    {9, 9, {0, 0, 2, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "a cut Einer", 3, true, 1022, 2, 0, kLimit},
    {10, 10, {0, 1, 2, 1, 1, 0, 0, 0, 1}, 7, X, -4, 4, 1, "a lock made possible and a KreuzA", 3, true, 20261, 0, 0, kTimed},
    {9, 9, {1, 0, 1, 1, 1, 0, 0, 1, 1}, 7, X, -4, 4, 1, "a lock made possible between two tents", 3, true, 10242, 3, 0, kTimed},
    {10, 10, {0, 1, 2, 1, 1, 0, 1, 1, 0}, 7, X, -4, 4, 1, "the limit, a lock made possible, falling tents", 3, true, 10491, 28, 0, kTimed | kLimit | kMinus},
    {10, 10, {1, 0, 2, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "the summit", 3, true, 1044, 42, 0, kFinale | kTimed | kMinus | kLimit},
};
// clang-format on

static_assert(std::size(kGarden) == kDefaultLevelCount);
// A row added to or dropped from a table stops the build here. BlockWideProblems and CurveProblems
// recognise a full block by the same count.
static_assert(std::size(kSummit) == kDefaultLevelCount);

// Turns table rows into plans; a level's number is its row's index plus one. Moving a row
// therefore changes its number, its seed if the row gives 0, and possibly whether it counts as
// late.
std::vector<LevelPlan> PlansOf(const Row* rows, std::size_t count, int lateFrom) {
    std::vector<LevelPlan> plans;
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        const int number = static_cast<int>(i + 1);
        LevelPlan plan;
        plan.columns = row.columns;
        plan.rows = row.rows;
        // Kinds count from 1 and the table's array from 0: kind 3, the Einer, is read from
        // stock[2].
        for (int kind = 1; kind <= kStoneKinds; ++kind)
            plan.stock[kind] = row.stock[static_cast<std::size_t>(kind - 1)];
        plan.maxValue = row.maxValue;
        plan.signs = row.signs;
        plan.lowValue = row.low;
        plan.highValue = row.high;
        plan.minBase = row.minBase;
        // The first garden row gives 0 and so gets seed 1. The 34th gives 35 itself, which keeps
        // its seed apart from its place.
        plan.seed = row.seed != 0 ? row.seed : static_cast<std::uint64_t>(number);
        plan.note = row.note;
        // Tier 0 and tier 1 both get the budget {0, 0} below, so this flag is what tells an early
        // level from a graded one without guesses.
        plan.graded = row.tier > 0;
        plan.maxGuesses = BudgetOf(row.tier).guesses;
        plan.maxOptions = BudgetOf(row.tier).options;
        plan.readable = row.readable;
        plan.firstAttempt = row.firstAttempt;
        plan.minDifficulty = row.minDifficulty;
        plan.tier = row.tier;
        // A row of tier 0 stays without spread even at a late place, since both conditions must
        // hold.
        plan.spread = plan.graded && number >= lateFrom;
        plan.madePossible = (row.wants & kTimed) != 0;
        // The finale bit brings the limit with it. The last garden row wants kFinale | kMinus,
        // which is 12: limit, finale and minusTents become true, madePossible stays false.
        plan.limit = (row.wants & (kLimit | kFinale)) != 0;
        plan.finale = (row.wants & kFinale) != 0;
        plan.minusTents = (row.wants & kMinus) != 0;
        plans.push_back(plan);
    }
    return plans;
}

// Rounds for the messages only; the checks compare the exact doubles. Two figures can thus read
// the same in a message although they differ: 44.01 and 44.04 both give 44.0. A text too long for
// the buffer is cut by snprintf.
std::string Figure(double d) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", d);
    return text;
}

// The thresholds are level numbers counted from 1 and belong to the present order of the table
// rows. The order of the blocks matters too, as BlocksProblems measures each later block against
// the one before it.
std::vector<BlockPlan> MakeBlocks() {
    BlockPlan garden;
    garden.name = std::string(kDefaultLevelBlock);
    // The places in kGarden where a stone kind first appears; BlockTier allows no guess there. A
    // row inserted before one of them moves it and calls for a new number here.
    garden.teaching = {1, 6, 10, 16, 21, 22, 26, 29, 31};
    // The garden rows carry tier 3 from the 42nd on. The checks take the budget from this number
    // and not from the row, so raising it alone would hold levels to a stricter budget than they
    // were made under.
    garden.widerGuessesFrom = 42;
    garden.lateFrom = 36;
    // The order of difficulty is checked for numbers above this one, so the first pair compared is
    // 37 and 38.
    garden.mixedFrom = 37;
    garden.timedLocksFrom = 26;
    // Locks count from level 23 on, which leaves out levels 21 and 22, where the two lock stones
    // are introduced.
    garden.locksAtAnySumAfter = 22;
    // Must come after lateFrom is set, because PlansOf derives the spread flag from it.
    garden.levels = PlansOf(kGarden, std::size(kGarden), garden.lateFrom);

    // This block names no teaching levels, so its budgets follow from widerGuessesFrom alone: tier
    // 2 up to level 20, tier 3 from 21 on.
    BlockPlan summit;
    summit.name = "Gipfelpfad";
    summit.widerGuessesFrom = 21;
    summit.lateFrom = 11;
    summit.mixedFrom = 11;
    // With 1 here and 0 below, the lock rules count from the first level of the block.
    summit.timedLocksFrom = 1;
    summit.locksAtAnySumAfter = 0;
    summit.levels = PlansOf(kSummit, std::size(kSummit), summit.lateFrom);
    return {garden, summit};
}

}  // namespace

Budget BudgetOf(int tier) {
    switch (tier) {
        case 1: return {0, 0};
        case 2: return {2, 4};
        case 3: return {2, 8};
    }
    // Reached by tier 0, which PlansOf passes for the early rows, and by a number without a case.
    // Both get the strictest budget, so a wrong tier cannot loosen a check.
    return {0, 0};
}

// Built on the first call, and only once even if several threads call together. The vector lives
// until the program ends and is not changed, so references to it and pointers from ShippedBlockOf
// stay valid.
const std::vector<BlockPlan>& ShippedBlocks() {
    static const std::vector<BlockPlan> blocks = MakeBlocks();
    return blocks;
}

// Compares the first six bytes only, with case: "Gipfelpfad 2" finds Gipfelpfad, "Gipf" does not.
// The first match wins, so a new block must differ from the earlier ones within those six bytes.
// Returns null when no block fits, which the caller has to expect.
const BlockPlan* ShippedBlockOf(const std::string& name) {
    for (const BlockPlan& block : ShippedBlocks()) {
        if (block.name.substr(0, 6) == name.substr(0, 6)) return &block;
    }
    return nullptr;
}

// Gives the budget a level is checked against, from its place and not from the tier in its table
// row. The teaching list goes first: garden level 31 gets tier 1, 41 gets tier 2 and 42 gets tier
// 3.
int BlockTier(const BlockPlan& block, int number) {
    if (std::find(block.teaching.begin(), block.teaching.end(), number) != block.teaching.end()) return 1;
    return number < block.widerGuessesFrom ? 2 : 3;
}

// Expects one vector of difficulties for each block, in the order of ShippedBlocks and by level
// within it, as BlockRuleProblems fills them. With fewer than two blocks there is nothing to
// compare and the result is empty.
std::vector<std::string> BlocksProblems(const std::vector<std::vector<double>>& difficulty) {
    std::vector<std::string> problems;
    // An empty range gives 0 instead of a division by zero. The size is compared before the
    // subtraction counts, as an unsigned difference would wrap.
    const auto mean = [](const std::vector<double>& d, std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < d.size(); ++i) sum += d[i];
        return d.size() > from ? sum / static_cast<double>(d.size() - from) : 0.0;
    };
    for (std::size_t b = 1; b < difficulty.size() && b < ShippedBlocks().size(); ++b) {
        // Index 25 is level 26, so the earlier block is measured by its later levels only, while
        // the next block is measured whole. If the earlier block has 25 levels or fewer, its mean
        // is 0 and a positive mean after it passes.
        const double before = mean(difficulty[b - 1], 25);
        const double after = mean(difficulty[b], 0);
        // Equal means are a problem too, as the later block has to be strictly harder.
        if (after <= before) {
            char text[160];
            std::snprintf(text, sizeof text, "%s is not harder on average (%.1f) than levels 26 to 50 of %s (%.1f)",
                          ShippedBlocks()[b].name.c_str(), after, ShippedBlocks()[b - 1].name.c_str(), before);
            problems.push_back(text);
        }
    }
    return problems;
}

// Checks one level by itself and collects its breaches instead of stopping at the first. The
// number counts from 1 and decides which rules apply. The figures are handed out even when
// problems were found, because the block-wide rules need them for each level; figuresOut may be
// null.
std::vector<std::string> LevelRuleProblems(const BlockPlan& plan, int number, const BlockLevel& blockLevel,
                                           LevelFigures* figuresOut) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& text) {
        problems.push_back(plan.name + " " + std::to_string(number) + ": " + text);
    };
    const std::size_t i = static_cast<std::size_t>(number - 1);
    const PuzzleState& level = blockLevel.level;
    LevelFigures figures;
    const Budget budget = BudgetOf(BlockTier(plan, number));
    const GradeReport grade = GradeLevel(level);
    // Kept for an unsolved level as well, so that the curve has one entry per level and its
    // indices still match the level numbers.
    figures.difficulty = grade.difficulty;
    // A chain in which each check needs the one before it: only a solution that exists can be
    // replayed, and the guesses are weighed only when the replay passes. At most one of the three
    // problems is reported.
    if (!grade.solved) {
        problem("the grader does not solve it");
    } else if (!ReplaySolution(level, grade.solution).passed) {
        problem("the grader's solution is not played as reasoned: " + ReplaySolution(level, grade.solution).problem);
    } else if (grade.guesses > budget.guesses || (grade.guesses > 0 && grade.maxOptions > budget.options)) {
        // Options count only once a guess was made. Under tier 2, with its budget {2, 4}, two
        // guesses of up to four options pass, but a single guess among five does not; under tier 1
        // one guess is already too many.
        problem("the grader needs " + std::to_string(grade.guesses) + " guesses of up to " +
                std::to_string(grade.maxOptions) + " options; the budget is " + std::to_string(budget.guesses) +
                " of up to " + std::to_string(budget.options));
    }
    // Run whatever the grader said, since finding one solution does not show that there is no
    // second. Any verdict other than Unique is reported in the prover's words.
    const ProofReport proof = ProveLevel(level);
    if (proof.verdict != ProofReport::Verdict::Unique) problem(proof.Describe());
    // A number beyond the planned levels has no plan to ask for features, so only this check is
    // skipped for it.
    if (i < plan.levels.size()) {
        if (const std::string missing = MissingFeature(plan.levels[i], grade); !missing.empty()) problem(missing);
    }
    if (number >= plan.lateFrom) {
        // Counted along the solution that came with the level, not along the one the grader found.
        const ReadableLines lines = CountReadableLines(level, blockLevel.solution);
        if (!lines.Enough()) {
            problem("only " + std::to_string(lines.rows) + " rows and " + std::to_string(lines.columns) +
                    " columns are touched by crossing effects alone; " + std::to_string(lines.rowsNeeded) + " and " +
                    std::to_string(lines.columnsNeeded) + " are needed");
        }
        if (OneSideShared(level)) problem("more than half of one side's lines share one difference");
        // Noted here and judged in BlockWideProblems, which wants enough such levels in the block
        // and not the limit in each of them.
        figures.limited = grade.limitKey || grade.ordersFailed > 0;
    }
    // Locks made possible before this place do not count: garden level 24 asks for one, but the
    // garden counts from 26.
    if (number >= plan.timedLocksFrom) figures.timedLock = grade.locksMadePossible > 0;
    // This number is fixed for both blocks, unlike the thresholds taken from the plan. From here
    // on a level needs six stones, counted over all kinds, and its (A) stones played with the
    // minus sign are noted.
    if (number >= 41) {
        int stones = 0;
        for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
        if (stones < 6) problem("only " + std::to_string(stones) + " stones");
        // The comparison relies on HorizontalA, VertikalA and KreuzA being the last stone kinds. A
        // flag is set for each kind, so two such stones of one kind in a level count once.
        for (const Move& m : blockLevel.solution) {
            if (m.SelectedStone >= HorizontalA && !m.Plus())
                figures.minusTent[static_cast<std::size_t>(m.SelectedStone)] = true;
        }
    }
    if (number > plan.locksAtAnySumAfter) {
        for (const Move& m : blockLevel.solution) {
            if (!IsLockStone(m.SelectedStone)) continue;
            ++figures.locks;
            // The comparison adds 1 or 0. A LockX on a row with target 3 raises both counters, one
            // on a row with target 0 raises only locks. The other lock is looked up by its column.
            figures.lockedAtNonZero +=
                (m.SelectedStone == LockX ? level.RowTarget[m.CenterRow] : level.ColumnTarget[m.CenterColumn]) != 0;
        }
    }
    if (figuresOut != nullptr) *figuresOut = figures;
    return problems;
}

// Checks the rules that no single level can break. The figures must be in level order, because
// their index becomes the level number in the messages of CurveProblems.
std::vector<std::string> BlockWideProblems(const BlockPlan& plan, const std::vector<LevelFigures>& figures) {
    std::vector<std::string> problems;
    int locks = 0, lockedAtNonZero = 0, timed = 0, limited = 0;
    // One slot more than there are kinds, so that a kind is its own index; slot 0 stays unused.
    std::array<int, kStoneKinds + 1> minusTentLevels{};
    std::vector<double> difficulty;
    for (const LevelFigures& level : figures) {
        locks += level.locks;
        lockedAtNonZero += level.lockedAtNonZero;
        timed += level.timedLock ? 1 : 0;
        limited += level.limited ? 1 : 0;
        for (int kind = HorizontalA; kind <= KreuzA; ++kind) {
            minusTentLevels[static_cast<std::size_t>(kind)] += level.minusTent[static_cast<std::size_t>(kind)] ? 1 : 0;
        }
        difficulty.push_back(level.difficulty);
    }
    const auto whole = [&](const std::string& text) { problems.push_back(plan.name + ": " + text); };
    // Doubling avoids a division and its rounding: 4 of 8 locks pass, 3 of 7 fail as 6 is below 7,
    // and a block without locks passes with 0 against 0.
    if (2 * lockedAtNonZero < locks) {
        whole("only " + std::to_string(lockedAtNonZero) + " of the " + std::to_string(locks) +
              " locks after the teaching levels freeze a line whose target is not 0");
    }
    // The minimum counts are meant for a full block; a shorter one could miss them merely for want
    // of levels. They count levels, so two timed locks in one level count once.
    if (figures.size() == kDefaultLevelCount) {
        if (timed < 6) {
            whole("only " + std::to_string(timed) + " levels from " + std::to_string(plan.timedLocksFrom) +
                  " on have a lock that must be made possible in play; 6 are needed");
        }
        if (limited < 2) {
            whole("the limit is the key or the trap in only " + std::to_string(limited) + " levels from " +
                  std::to_string(plan.lateFrom) + " on; 2 are needed");
        }
        // Each (A) kind needs two levels of its own: five levels with HorizontalA do not make up
        // for a single one with KreuzA.
        for (int kind = HorizontalA; kind <= KreuzA; ++kind) {
            if (minusTentLevels[static_cast<std::size_t>(kind)] < 2) {
                whole(std::string(StoneKindName(kind)) + " goes down with the minus sign in " +
                      std::to_string(minusTentLevels[static_cast<std::size_t>(kind)]) +
                      " levels from 41 on; 2 are needed");
            }
        }
    }
    const std::vector<std::string> curve = CurveProblems(plan, difficulty);
    problems.insert(problems.end(), curve.begin(), curve.end());
    return problems;
}

// Checks a block whose first entry is level 1. The problems of the levels come first, in level
// order, then those of the block as a whole. If difficultyOut is given, it gets one entry for each
// level, including levels with problems.
std::vector<std::string> BlockRuleProblems(const BlockPlan& plan, const std::vector<BlockLevel>& block,
                                           std::vector<double>* difficultyOut) {
    std::vector<std::string> problems;
    // Sized before the loop, so that each level writes its figures straight into its own slot.
    std::vector<LevelFigures> figures(block.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::vector<std::string> level = LevelRuleProblems(plan, static_cast<int>(i + 1), block[i], &figures[i]);
        problems.insert(problems.end(), level.begin(), level.end());
    }
    const std::vector<std::string> whole = BlockWideProblems(plan, figures);
    problems.insert(problems.end(), whole.begin(), whole.end());
    if (difficultyOut != nullptr) {
        // Entries left from an earlier call would shift the level numbers, so the vector is
        // emptied first.
        difficultyOut->clear();
        for (const LevelFigures& level : figures) difficultyOut->push_back(level.difficulty);
    }
    return problems;
}

// Judges the run of difficulties, given in level order. The first two rules compare neighbours and
// work for a block of any length; the last needs a full one.
std::vector<std::string> CurveProblems(const BlockPlan& plan, const std::vector<double>& difficulty) {
    std::vector<std::string> problems;
    const auto problem = [&](std::size_t i, const std::string& text) {
        problems.push_back(plan.name + " " + std::to_string(i + 1) + ": " + text);
    };
    // Starts at the second level, as the first has none before it; an empty or single entry
    // passes.
    for (std::size_t i = 1; i < difficulty.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // Only a rise is limited, and exactly one step still passes: after 20.0, a level at 55.0
        // is fine and one at 55.1 is not.
        if (difficulty[i] > difficulty[i - 1] + kDifficultyStep) {
            problem(i, "difficulty " + Figure(difficulty[i]) + " is more than a step above " +
                           Figure(difficulty[i - 1]) + " before it");
        }
        // The finale stands apart: it has to be among the three hardest, not
        // the hardest of all.
        const bool finale = i < plan.levels.size() && plan.levels[i].finale;
        // Neighbours are compared only within one tier, so a level that opens a wider budget may
        // be easier than the one before it: garden 42 is not held against 41, nor summit 21
        // against 20. Equal figures pass.
        if (number > plan.mixedFrom && !finale && BlockTier(plan, number) == BlockTier(plan, number - 1) &&
            difficulty[i] < difficulty[i - 1]) {
            problem(i, "difficulty " + Figure(difficulty[i]) + " is below " + Figure(difficulty[i - 1]) +
                           " before it in the same budget");
        }
    }
    const std::size_t n = difficulty.size();
    if (n == kDefaultLevelCount) {
        // The easiest of the last three is the bar for the rest. With 70, 64 and 68 at the end, an
        // earlier level at 64 is reported, as it has to lie below.
        const double lastThree = std::min({difficulty[n - 3], difficulty[n - 2], difficulty[n - 1]});
        // Adding to i instead of subtracting from n keeps the unsigned arithmetic from wrapping.
        // With 50 levels this covers 1 to 47.
        for (std::size_t i = 0; i + 3 < n; ++i) {
            if (difficulty[i] >= lastThree) {
                problem(i, "difficulty " + Figure(difficulty[i]) + " is not below the last three levels' (" +
                               Figure(lastThree) + ")");
            }
        }
    }
    return problems;
}

}  // namespace zx::tools
