/*
 * Holds the plans of two blocks of levels as tables, turns them into LevelPlans, and checks
 * finished levels against the rules of their block. ShippedBlocks builds the plans once from the
 * tables. BlockRuleProblems runs LevelRuleProblems on each level in parallel; that leaves a
 * LevelFigures per level, which BlockWideProblems adds up before it hands the difficulties to
 * CurveProblems. BlocksProblems then compares each block with the one before it. The checks return
 * their findings as lines of text, and an empty list means that the rules are kept.
 */
#include "reasoning/Block.h"

#include <algorithm>
#include <cstdio>

#include "reasoning/Grader.h"
#include "reasoning/Parallel.h"
#include "reasoning/Prover.h"
#include "reasoning/Replay.h"
#include "rules/DefaultLevelBlock.h"

namespace zx::reasoning {

namespace {

// The stones a level's solution uses, by kind.
struct Stock {
    // The tables below name these fields in designated initializers, which C++ accepts only in the
    // order of declaration, and a kind left out counts 0. PlansOf copies them one by one into an
    // array indexed by stone kind, so a new kind needs a place there too.
    int lockX = 0, lockY = 0, einer = 0, horizontal = 0, vertikal = 0, kreuz = 0, horizontalA = 0, vertikalA = 0,
        kreuzA = 0;
};

// One level of a block's plan.
struct Row {
    // Fields left out of a table row keep the defaults given here, so a row without a tier is an
    // ungraded level with signs mixed and no further wishes. The order of the fields matters, as
    // the designated initializers must follow it.
    int columns = 0, rows = 0;
    Stock stock;
    int maxValue = 1;
    SignMode signs = SignMode::Mixed;
    // The starting cells lie in low..high; the solution's base values are
    // at least minBase.
    int low = 0, high = 4, minBase = 1;
    const char* note = "";
    // Made under the block's rules: the budget's tier (0: an early level
    // kept as it was first made), the readable rule, the seed (0: the
    // level's number), the attempt at which the search found the level,
    // the figure it must reach, and what else it must ask of its player.
    // The tier is the budget the level was made under; it may be stricter
    // than its place allows, as the late levels are ordered by their figure.
    int tier = 0;
    // Set in the tables from each block's lateFrom on: from level 36 of the first block and from
    // level 11 of the second. A change of lateFrom in MakeBlocks should go along with a change of
    // these rows.
    bool readable = false;
    std::uint64_t seed = 0;
    // Belongs to the seed beside it: a search that starts at this attempt need not repeat the ones
    // before it. A new seed makes the old number meaningless.
    int firstAttempt = 0;
    double minDifficulty = 0;
    // A sum of the bits below, joined with |. With 0 the level has no wishes beyond its budget.
    int wants = 0;
};

// What a level must ask of its player beyond its budget.
constexpr int kTimed = 1;   // a lock made possible in play
// PlansOf also sets the plan's limit for a row with kFinale, so a finale need not name this bit.
constexpr int kLimit = 2;   // the limit as the key or the trap
constexpr int kFinale = 4;  // both, and two tents over one another
// The four wishes are separate powers of two, so that a row can combine them: kTimed | kLimit |
// kMinus is 1 + 2 + 8 = 11, and each can be tested again with &.
constexpr int kMinus = 8;   // its (A) stones with the minus sign

// Zahlengarten. Each stone kind comes alone before it is mixed with the
// others, in the order a player learns them; the grids and the stocks
// grow steadily; from 36 on, a climb to the finale.
// clang-format off
const Row kGarden[] = {
    // Einer
    {.columns = 3, .rows = 2, .stock = {.einer = 1}, .maxValue = 1, .signs = SignMode::Plus, .low = 0, .high = 3,
     .note = "one Einer: the differences point at the cell"},
    {.columns = 3, .rows = 2, .stock = {.einer = 1}, .maxValue = 1, .signs = SignMode::Minus, .low = 0, .high = 3,
     .note = "one Einer with the minus sign"},
    {.columns = 3, .rows = 3, .stock = {.einer = 1}, .maxValue = 3, .signs = SignMode::Plus, .low = 0, .high = 3, .minBase = 2,
     .note = "one Einer with a base value above 1"},
    {.columns = 3, .rows = 3, .stock = {.einer = 2}, .maxValue = 3, .low = -2, .high = 3,
     .note = "two Einer, one up and one down"},
    {.columns = 4, .rows = 3, .stock = {.einer = 3}, .maxValue = 4, .low = -3, .high = 4,
     .note = "three Einer"},
    // Horizontal
    {.columns = 3, .rows = 2, .stock = {.horizontal = 1}, .maxValue = 1, .signs = SignMode::Plus, .low = 0, .high = 3,
     .note = "one Horizontal: a whole row"},
    {.columns = 4, .rows = 3, .stock = {.horizontal = 1}, .maxValue = 3, .signs = SignMode::Minus, .low = -2, .high = 4, .minBase = 2,
     .note = "one Horizontal, minus, base value above 1"},
    {.columns = 4, .rows = 3, .stock = {.horizontal = 2}, .maxValue = 3, .low = -3, .high = 4,
     .note = "two Horizontal"},
    {.columns = 4, .rows = 4, .stock = {.einer = 1, .horizontal = 1}, .maxValue = 3, .low = -3, .high = 4,
     .note = "Horizontal and Einer"},
    // Vertikal
    {.columns = 3, .rows = 3, .stock = {.vertikal = 1}, .maxValue = 2, .signs = SignMode::Plus, .low = 0, .high = 3,
     .note = "one Vertikal: a whole column"},
    {.columns = 4, .rows = 4, .stock = {.vertikal = 2}, .maxValue = 3, .low = -3, .high = 4,
     .note = "two Vertikal"},
    {.columns = 4, .rows = 4, .stock = {.einer = 1, .vertikal = 1}, .maxValue = 3, .low = -3, .high = 4,
     .note = "Vertikal and Einer"},
    {.columns = 5, .rows = 4, .stock = {.horizontal = 1, .vertikal = 1}, .maxValue = 3, .low = -3, .high = 4,
     .note = "Horizontal and Vertikal"},
    {.columns = 5, .rows = 5, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1}, .maxValue = 4, .low = -3, .high = 4,
     .note = "Einer, Horizontal and Vertikal"},
    {.columns = 5, .rows = 5, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1}, .maxValue = 4, .low = -4, .high = 4,
     .note = "four stones of three kinds"},
    // Kreuz
    {.columns = 4, .rows = 4, .stock = {.kreuz = 1}, .maxValue = 3, .signs = SignMode::Plus, .low = -2, .high = 4,
     .note = "one Kreuz: a row and a column"},
    {.columns = 5, .rows = 4, .stock = {.kreuz = 2}, .maxValue = 3, .low = -3, .high = 4,
     .note = "two Kreuz"},
    {.columns = 5, .rows = 5, .stock = {.einer = 1, .horizontal = 1, .kreuz = 1}, .maxValue = 4, .low = -3, .high = 4,
     .note = "Kreuz, Horizontal and Einer"},
    {.columns = 6, .rows = 5, .stock = {.horizontal = 1, .vertikal = 1, .kreuz = 2}, .maxValue = 4, .low = -4, .high = 4,
     .note = "two Kreuz among the lines"},
    {.columns = 6, .rows = 6, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .kreuz = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "five stones of four kinds", .tier = 2, .seed = 120, .firstAttempt = 40},
    // the lock stones
    {.columns = 4, .rows = 4, .stock = {.lockX = 1, .vertikal = 1}, .maxValue = 3, .low = -2, .high = 4,
     .note = "LockX: keep a finished row out of a Vertikal"},
    {.columns = 4, .rows = 4, .stock = {.lockY = 1, .horizontal = 1}, .maxValue = 3, .low = -2, .high = 4,
     .note = "LockY: keep a finished column out of a Horizontal"},
    {.columns = 5, .rows = 5, .stock = {.lockX = 1, .lockY = 1, .kreuz = 1}, .maxValue = 4, .low = -3, .high = 4,
     .note = "both locks and a Kreuz"},
    {.columns = 5, .rows = 5, .stock = {.lockX = 1, .einer = 1, .vertikal = 1}, .maxValue = 4, .low = -3, .high = 4,
     .note = "a lock made possible by one stone", .tier = 2, .seed = 224, .firstAttempt = 33, .wants = kTimed},
    {.columns = 6, .rows = 6, .stock = {.lockX = 1, .lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "both locks among four kinds", .tier = 2, .seed = 125, .firstAttempt = 1},
    // HorizontalA
    {.columns = 4, .rows = 3, .stock = {.horizontalA = 1}, .maxValue = 3, .signs = SignMode::Plus, .low = 0, .high = 4, .minBase = 2,
     .note = "one HorizontalA: less by the distance"},
    {.columns = 5, .rows = 4, .stock = {.horizontalA = 1}, .maxValue = 4, .signs = SignMode::Minus, .low = -2, .high = 4, .minBase = 2,
     .note = "one HorizontalA with the minus sign"},
    {.columns = 5, .rows = 5, .stock = {.einer = 1, .horizontalA = 2}, .maxValue = 4, .low = -3, .high = 4,
     .note = "two HorizontalA and an Einer"},
    // VertikalA
    {.columns = 4, .rows = 5, .stock = {.vertikalA = 1}, .maxValue = 3, .low = -2, .high = 4, .minBase = 2,
     .note = "one VertikalA"},
    {.columns = 5, .rows = 5, .stock = {.horizontal = 1, .vertikalA = 2}, .maxValue = 4, .low = -3, .high = 4,
     .note = "two VertikalA and a Horizontal"},
    // KreuzA
    {.columns = 5, .rows = 5, .stock = {.kreuzA = 1}, .maxValue = 3, .low = -2, .high = 4, .minBase = 2,
     .note = "one KreuzA"},
    {.columns = 5, .rows = 5, .stock = {.einer = 1, .kreuzA = 2}, .maxValue = 4, .low = -3, .high = 4,
     .note = "two KreuzA and an Einer"},
    {.columns = 6, .rows = 6, .stock = {.horizontalA = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 4, .low = -3, .high = 4,
     .note = "the three (A) stones"},
    {.columns = 7, .rows = 6, .stock = {.lockX = 1, .einer = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "a lock before the (A) stones", .seed = 35},
    {.columns = 6, .rows = 6, .stock = {.horizontal = 1, .vertikal = 1, .kreuzA = 2}, .maxValue = 5, .low = -4, .high = 4,
     .note = "KreuzA among the lines", .tier = 2, .seed = 134, .firstAttempt = 13},
    // everything together, climbing to the finale
    {.columns = 7, .rows = 7, .stock = {.lockY = 1, .einer = 1, .kreuz = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "LockY and four kinds", .tier = 2, .readable = true, .seed = 237},
    {.columns = 8, .rows = 8, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "tents with the minus sign", .tier = 2, .readable = true, .seed = 241, .wants = kMinus},
    {.columns = 7, .rows = 7, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "a lock made possible among the lines", .tier = 2, .readable = true, .seed = 236, .wants = kTimed},
    {.columns = 8, .rows = 8, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a lock made possible, two tents", .tier = 2, .readable = true, .seed = 239, .firstAttempt = 19, .wants = kTimed},
    {.columns = 8, .rows = 7, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "six stones at the limit", .tier = 2, .readable = true, .seed = 238, .firstAttempt = 14, .wants = kLimit},
    {.columns = 8, .rows = 8, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "six kinds", .tier = 2, .readable = true, .seed = 240, .firstAttempt = 259},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock made possible, two tents", .tier = 3, .readable = true, .seed = 2481, .firstAttempt = 2, .wants = kTimed},
    {.columns = 10, .rows = 10, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "three falling tents", .tier = 3, .readable = true, .seed = 247, .firstAttempt = 1650, .wants = kMinus},
    {.columns = 9, .rows = 8, .stock = {.lockX = 1, .lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "both locks, one made possible", .tier = 3, .readable = true, .seed = 242, .firstAttempt = 6, .wants = kTimed},
    {.columns = 9, .rows = 9, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "LockY, falling tents, the limit", .tier = 3, .readable = true, .seed = 2451, .firstAttempt = 14, .wants = kMinus | kLimit},
    {.columns = 9, .rows = 9, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "two tents down to the limit", .tier = 3, .readable = true, .seed = 243, .firstAttempt = 89, .wants = kMinus | kLimit},
    {.columns = 10, .rows = 9, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock at the limit", .tier = 3, .readable = true, .seed = 2461, .firstAttempt = 11, .minDifficulty = 44, .wants = kTimed | kLimit},
    {.columns = 9, .rows = 9, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a lock made possible among tents", .tier = 3, .readable = true, .seed = 2441, .firstAttempt = 67, .minDifficulty = 44, .wants = kTimed},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock, falling tents, the limit", .tier = 3, .readable = true, .seed = 249, .firstAttempt = 115, .wants = kTimed | kLimit | kMinus},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "the finale", .tier = 3, .readable = true, .seed = 250, .firstAttempt = 298, .wants = kFinale | kMinus},
};

// Gipfelpfad, for those who finish the first block: every stone from the
// start, a ramp of its own, the late rules from its level 11 on.
const Row kSummit[] = {
    {.columns = 6, .rows = 6, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "four kinds to start", .tier = 2, .seed = 1001},
    {.columns = 6, .rows = 6, .stock = {.einer = 1, .vertikal = 1, .kreuz = 1, .vertikalA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "a Kreuz and a VertikalA", .tier = 2, .seed = 1002, .firstAttempt = 1},
    {.columns = 7, .rows = 6, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "a lock and a KreuzA", .tier = 2, .seed = 1003, .firstAttempt = 1},
    {.columns = 7, .rows = 7, .stock = {.lockX = 1, .einer = 1, .vertikal = 1, .horizontalA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "a lock made possible", .tier = 2, .seed = 1004, .firstAttempt = 1, .wants = kTimed},
    {.columns = 7, .rows = 7, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1, .kreuzA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "five kinds", .tier = 2, .seed = 1005},
    {.columns = 7, .rows = 7, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "LockY and two tents", .tier = 2, .seed = 1006},
    {.columns = 7, .rows = 7, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "two Einer and a tent", .tier = 2, .seed = 1007},
    {.columns = 7, .rows = 7, .stock = {.lockX = 1, .lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1}, .maxValue = 5, .low = -4, .high = 4,
     .note = "both locks", .tier = 2, .seed = 1008},
    {.columns = 8, .rows = 7, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .kreuz = 1, .vertikalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a lock made possible, a tent", .tier = 2, .seed = 1009, .firstAttempt = 1, .wants = kTimed},
    {.columns = 8, .rows = 8, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "two tents over one another", .tier = 2, .seed = 1010},
    {.columns = 9, .rows = 9, .stock = {.lockY = 1, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "LockY and a KreuzA", .tier = 2, .readable = true, .seed = 10181},
    {.columns = 8, .rows = 8, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a lock among six", .tier = 2, .readable = true, .seed = 1013, .firstAttempt = 225},
    {.columns = 8, .rows = 8, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a tent at the limit", .tier = 2, .readable = true, .seed = 1012, .firstAttempt = 7, .wants = kLimit},
    {.columns = 8, .rows = 8, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "six kinds", .tier = 2, .readable = true, .seed = 1015, .firstAttempt = 534},
    {.columns = 9, .rows = 9, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "six stones, two tents", .tier = 2, .readable = true, .seed = 1020, .firstAttempt = 3318},
    {.columns = 8, .rows = 8, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "six stones", .tier = 2, .readable = true, .seed = 1011, .firstAttempt = 1},
    {.columns = 9, .rows = 8, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a lock near the limit", .tier = 2, .readable = true, .seed = 1017, .firstAttempt = 5, .wants = kLimit},
    {.columns = 9, .rows = 8, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "two tents across", .tier = 2, .readable = true, .seed = 1016, .firstAttempt = 4},
    {.columns = 9, .rows = 9, .stock = {.lockX = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a lock made possible by an Einer", .tier = 2, .readable = true, .seed = 1019, .firstAttempt = 1, .wants = kTimed},
    {.columns = 8, .rows = 8, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "a lock made possible, two tents", .tier = 2, .readable = true, .seed = 1014, .firstAttempt = 2, .wants = kTimed},
    {.columns = 9, .rows = 9, .stock = {.lockX = 1, .lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 6, .low = -4, .high = 4,
     .note = "both locks and a tent", .tier = 3, .readable = true, .seed = 1021},
    {.columns = 10, .rows = 10, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "two Einer, falling tents", .tier = 3, .readable = true, .seed = 20221, .wants = kMinus},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock and two tents", .tier = 3, .readable = true, .seed = 1033, .firstAttempt = 13},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock made possible, two tents", .tier = 3, .readable = true, .seed = 10481, .firstAttempt = 2, .wants = kTimed},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "both locks and a KreuzA", .tier = 3, .readable = true, .seed = 10431, .firstAttempt = 63},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .kreuz = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock made possible, a Kreuz and a tent", .tier = 3, .readable = true, .seed = 10341, .firstAttempt = 16, .wants = kTimed},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "two tents at the limit, ten by ten", .tier = 3, .readable = true, .seed = 20271, .firstAttempt = 9, .wants = kLimit},
    {.columns = 9, .rows = 9, .stock = {.einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "six kinds, three tents", .tier = 3, .readable = true, .seed = 1025, .firstAttempt = 2292},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "LockY and two tents at the limit", .tier = 3, .readable = true, .seed = 20291, .firstAttempt = 14, .wants = kLimit},
    {.columns = 9, .rows = 9, .stock = {.lockX = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock at the limit", .tier = 3, .readable = true, .seed = 10321, .firstAttempt = 2, .wants = kLimit},
    {.columns = 10, .rows = 9, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "two tents at the limit", .tier = 3, .readable = true, .seed = 1027, .firstAttempt = 1, .wants = kLimit},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "falling tents around a lock", .tier = 3, .readable = true, .seed = 10411, .firstAttempt = 65, .wants = kLimit | kMinus},
    {.columns = 10, .rows = 10, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "two Einer, a HorizontalA and a KreuzA falling", .tier = 3, .readable = true, .seed = 20401, .firstAttempt = 1, .wants = kMinus},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock made possible by a KreuzA", .tier = 3, .readable = true, .seed = 1029, .wants = kTimed},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "LockY and falling tents", .tier = 3, .readable = true, .seed = 1036, .firstAttempt = 74},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock at the limit, two tents", .tier = 3, .readable = true, .seed = 10461, .firstAttempt = 9, .wants = kLimit},
    {.columns = 10, .rows = 10, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "six stones, two tents", .tier = 3, .readable = true, .seed = 1035, .firstAttempt = 1},
    {.columns = 10, .rows = 9, .stock = {.lockY = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock and a KreuzA", .tier = 3, .readable = true, .seed = 1026, .firstAttempt = 1},
    {.columns = 10, .rows = 9, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "two Einer and two tents", .tier = 3, .readable = true, .seed = 1028},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock, two tents, the limit", .tier = 3, .readable = true, .seed = 10371, .firstAttempt = 8, .wants = kLimit},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "both locks among the lines", .tier = 3, .readable = true, .seed = 1030, .firstAttempt = 14},
    {.columns = 9, .rows = 9, .stock = {.lockY = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "LockY among six kinds", .tier = 3, .readable = true, .seed = 1023, .firstAttempt = 3},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "LockY, seven stones, falling at the limit", .tier = 3, .readable = true, .seed = 20391, .firstAttempt = 36, .wants = kLimit | kMinus},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "falling tents at the limit", .tier = 3, .readable = true, .seed = 1042, .firstAttempt = 54, .wants = kMinus | kLimit},
    {.columns = 10, .rows = 10, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "two falling tents at the limit", .tier = 3, .readable = true, .seed = 10451, .firstAttempt = 76, .wants = kLimit | kMinus},
    {.columns = 9, .rows = 9, .stock = {.einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a cut Einer", .tier = 3, .readable = true, .seed = 1022, .firstAttempt = 2, .wants = kLimit},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock made possible and a KreuzA", .tier = 3, .readable = true, .seed = 20261, .wants = kTimed},
    {.columns = 9, .rows = 9, .stock = {.lockX = 1, .einer = 1, .horizontal = 1, .vertikal = 1, .vertikalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "a lock made possible between two tents", .tier = 3, .readable = true, .seed = 10242, .firstAttempt = 3, .wants = kTimed},
    {.columns = 10, .rows = 10, .stock = {.lockY = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .vertikalA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "the limit, a lock made possible, falling tents", .tier = 3, .readable = true, .seed = 10491, .firstAttempt = 28, .wants = kTimed | kLimit | kMinus},
    {.columns = 10, .rows = 10, .stock = {.lockX = 1, .einer = 2, .horizontal = 1, .vertikal = 1, .horizontalA = 1, .kreuzA = 1}, .maxValue = 7, .low = -4, .high = 4,
     .note = "the summit", .tier = 3, .readable = true, .seed = 1044, .firstAttempt = 42, .wants = kFinale | kTimed | kMinus | kLimit},
};
// clang-format on

static_assert(std::size(kGarden) == kDefaultLevelCount);
// A row lost or added by mistake in either table stops the build. The length matters beyond the
// tables: BlockWideProblems and CurveProblems apply some of their rules only to a block of exactly
// kDefaultLevelCount levels.
static_assert(std::size(kSummit) == kDefaultLevelCount);

// Turns a table into plans, one for each row and in the same order, so that the plan at index i
// belongs to level i + 1. The checks rely on this when they look up a level's plan by its number
// less 1. lateFrom is a level number, not an index.
std::vector<LevelPlan> PlansOf(const Row* rows, std::size_t count, int lateFrom) {
    std::vector<LevelPlan> plans;
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        const int number = static_cast<int>(i + 1);
        LevelPlan plan;
        plan.columns = row.columns;
        plan.rows = row.rows;
        const Stock& stock = row.stock;
        // Indexed by stone kind. Kinds count from 1, so place 0 is a filler, and the order here
        // must be that of the stone kinds. Level 24 of the first block, with a LockX, an Einer and
        // a Vertikal, becomes {0, 1, 0, 1, 0, 1, 0, 0, 0, 0}.
        plan.stock = {0,           stock.lockX,       stock.lockY,     stock.einer, stock.horizontal, stock.vertikal,
                      stock.kreuz, stock.horizontalA, stock.vertikalA, stock.kreuzA};
        plan.maxValue = row.maxValue;
        plan.signs = row.signs;
        plan.lowValue = row.low;
        plan.highValue = row.high;
        plan.minBase = row.minBase;
        // A seed of 0 stands for the level's own number, so moving a row without a seed to another
        // place changes what it is made from. Level 19 of the first block gets 19 in this way,
        // while level 34 names its seed, 35, and keeps it wherever it stands.
        plan.seed = row.seed != 0 ? row.seed : static_cast<std::uint64_t>(number);
        plan.note = row.note;
        // Tells an early level without a tier from one that has to keep a budget. The two limits
        // below can't show the difference, since BudgetOf gives {0, 0} for tier 0 just as for tier
        // 1.
        plan.graded = row.tier > 0;
        // The budget comes from the tier in the row, under which the level was made.
        // LevelRuleProblems judges by BlockTier instead, which goes by the level's place, so the
        // two tiers may differ.
        plan.maxGuesses = BudgetOf(row.tier).guesses;
        plan.maxOptions = BudgetOf(row.tier).options;
        plan.readable = row.readable;
        plan.firstAttempt = row.firstAttempt;
        plan.minDifficulty = row.minDifficulty;
        plan.tier = row.tier;
        // Needs both a tier and a late place. Level 35 of the first block has tier 2 but lies
        // before lateFrom = 36, so it gets false; level 36, also of tier 2, gets true.
        plan.spread = plan.graded && number >= lateFrom;
        plan.madePossible = (row.wants & kTimed) != 0;
        // Either bit is enough. The last row of the first block has kFinale | kMinus = 12 and
        // comes out with limit, finale and minusTents set, though it doesn't name kLimit.
        plan.limit = (row.wants & (kLimit | kFinale)) != 0;
        plan.finale = (row.wants & kFinale) != 0;
        plan.minusTents = (row.wants & kMinus) != 0;
        plans.push_back(plan);
    }
    return plans;
}

// Writes a difficulty with one decimal for the messages. Comparisons use the unrounded numbers, so
// two that differ may read alike in a message: 43.96 and 44.04 both appear as 44.0. snprintf cuts
// off a text too long for the buffer and still ends it with a null.
std::string Figure(double d) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", d);
    return text;
}

// The order of the blocks is part of the rules, because BlocksProblems expects each to be harder
// than the one before it. In each block lateFrom must be set before PlansOf is called with it.
std::vector<BlockPlan> MakeBlocks() {
    BlockPlan garden;
    garden.name = std::string(kDefaultLevelBlock);
    // The levels at which a stone kind first appears, one for each of the nine kinds: Einer at 1,
    // Horizontal at 6, up to KreuzA at 31. BlockTier puts them in tier 1, which allows no guess,
    // so this list must follow when rows of the table are moved.
    garden.teaching = {1, 6, 10, 16, 21, 22, 26, 29, 31};
    // From this number on BlockTier answers 3 instead of 2. It is also where the rows of the table
    // change from tier 2 to tier 3.
    garden.widerGuessesFrom = 42;
    garden.lateFrom = 36;
    // CurveProblems compares only numbers above this one with their predecessor, so the first pair
    // that must not fall is 37 and 38.
    garden.mixedFrom = 37;
    // Level 24 already asks for a lock made possible in play, but it lies before this number and
    // so doesn't count towards the six that BlockWideProblems wants.
    garden.timedLocksFrom = 26;
    // Leaves out the locks of levels 21 and 22, where each lock stone is introduced. The count of
    // locks on lines with a target other than 0 starts at level 23.
    garden.locksAtAnySumAfter = 22;
    garden.levels = PlansOf(kGarden, std::size(kGarden), garden.lateFrom);

    BlockPlan summit;
    // This block sets no teaching levels, so the list stays empty and BlockTier gives 2 up to
    // level 20 and 3 from 21 on. Its name must differ from the first block's within the first six
    // characters, or ShippedBlockOf can't tell them apart.
    summit.name = "Gipfelpfad";
    summit.widerGuessesFrom = 21;
    summit.lateFrom = 11;
    summit.mixedFrom = 11;
    summit.timedLocksFrom = 1;
    // Level numbers start at 1, so with 0 the locks of every level in this block count.
    summit.locksAtAnySumAfter = 0;
    summit.levels = PlansOf(kSummit, std::size(kSummit), summit.lateFrom);
    return {garden, summit};
}

}  // namespace

// Gives the number of guesses allowed and the most options one of them may have. Tiers 2 and 3
// both allow two guesses; they differ in the options, 4 against 8.
Budget BudgetOf(int tier) {
    switch (tier) {
        case 1: return {0, 0};
        case 2: return {2, 4};
        case 3: return {2, 8};
    }
    // Reached by tier 0, the ungraded levels, and by any number without a case. It allows no
    // guesses, the strictest answer.
    return {0, 0};
}

// The blocks are built at the first call and kept until the program ends, so references and
// pointers into them, such as those from ShippedBlockOf, stay valid. The language runs the
// initialization of a local static once, even when several threads arrive together.
const std::vector<BlockPlan>& ShippedBlocks() {
    static const std::vector<BlockPlan> blocks = MakeBlocks();
    return blocks;
}

// Compares the first six characters, with upper and lower case distinct, and returns the first
// block that fits, or null. "Gipfel" and "Gipfelpfad" both find the second block; a shorter "Gip"
// does not match it, since all six characters of the block's name take part. The pointer belongs
// to the shared list and must not be deleted.
const BlockPlan* ShippedBlockOf(const std::string& nameOrPrefix) {
    for (const BlockPlan& block : ShippedBlocks()) {
        if (block.name.substr(0, 6) == nameOrPrefix.substr(0, 6)) return &block;
    }
    return nullptr;
}

// The tier a level's place in the block calls for, from 1 to 3 and never 0. The teaching list is
// asked first and wins over the number. In the first block, level 26 is tier 1 as a teaching
// level, 27 is tier 2, 41 still tier 2 and 42 tier 3.
int BlockTier(const BlockPlan& block, int number) {
    if (std::find(block.teaching.begin(), block.teaching.end(), number) != block.teaching.end()) return 1;
    return number < block.widerGuessesFrom ? 2 : 3;
}

// Takes one list of difficulties per block, in the order of ShippedBlocks, in the form
// BlockRuleProblems writes to its difficultyOut. The lists are matched with the blocks by position
// alone.
std::vector<std::string> BlocksProblems(const std::vector<std::vector<double>>& difficulty) {
    std::vector<std::string> problems;
    // The average from index `from` to the end. When nothing lies there the answer is 0 and no
    // division takes place, so a list of 25 or fewer values counts as 0 when it is averaged from
    // index 25.
    const auto mean = [](const std::vector<double>& d, std::size_t from) {
        double sum = 0;
        for (std::size_t i = from; i < d.size(); ++i) sum += d[i];
        return d.size() > from ? sum / static_cast<double>(d.size() - from) : 0.0;
    };
    // Starts at 1, as the first block has none before it; with fewer than two lists nothing is
    // checked. The second bound keeps the names below within the shipped blocks when more lists
    // are passed.
    for (std::size_t b = 1; b < difficulty.size() && b < ShippedBlocks().size(); ++b) {
        // Index 25 is level 26, so a full block of 50 enters with its harder half, while the next
        // block enters with all of its levels. The message below names 26 to 50 in words and has
        // to change together with this number.
        const double before = mean(difficulty[b - 1], 25);
        const double after = mean(difficulty[b], 0);
        // Equal averages are a problem too: the later block has to be truly harder. With 40.0
        // before and 40.0 after, a line is written.
        if (after <= before) {
            char text[160];
            std::snprintf(text, sizeof text, "%s is not harder on average (%.1f) than levels 26 to 50 of %s (%.1f)",
                          ShippedBlocks()[b].name.c_str(), after, ShippedBlocks()[b - 1].name.c_str(), before);
            problems.push_back(text);
        }
    }
    return problems;
}

// Checks one level by itself. `number` counts from 1 and decides which rules apply, through the
// limits in the block's plan. The checks go on after a problem, so one level may give several
// lines, each led by the block's name and the number. What can be judged only over the whole block
// goes into the figures for BlockWideProblems.
std::vector<std::string> LevelRuleProblems(const BlockPlan& plan, int number, const BlockLevel& blockLevel,
                                           LevelFigures* figuresOut) {
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& text) {
        problems.push_back(plan.name + " " + std::to_string(number) + ": " + text);
    };
    // The level's place in plan.levels. Where the plan has no entry at this index, the check for
    // missing features further down is skipped and the others still run.
    const std::size_t i = static_cast<std::size_t>(number - 1);
    const PuzzleState& level = blockLevel.level;
    LevelFigures figures;
    const Budget budget = BudgetOf(BlockTier(plan, number));
    // As the generator graded and proved it where it did (the same search,
    // so the same answer), else here; both at once.
    GradeReport grade;
    // Both reports are declared outside the parallel part because each task fills one of them
    // through the captured reference. No task touches the other's report, so they need no lock;
    // the code after the loop reads both and depends on the two tasks having ended.
    ProofReport proof;
    ParallelFor(2, [&](std::size_t task) {
        if (task == 0) {
            // A grade that came with the level is copied instead of being worked out again. It
            // must belong to this very level: one left over from before a change to the level
            // would be believed here.
            grade = blockLevel.grade ? *blockLevel.grade : GradeLevel(level);
        } else {
            proof = blockLevel.proof ? *blockLevel.proof : ProveLevel(level);
        }
    });
    // Taken over even when the grader fails below, so that the level keeps its place in the curve.
    figures.difficulty = grade.difficulty;
    // The three tests form a chain and at most one of them speaks: the replay has a meaning only
    // for a solved level, and the budget only for a solution that plays as reasoned.
    if (!grade.solved) {
        problem("the grader does not solve it");
    } else if (!ReplaySolution(level, grade.solution).passed) {
        problem("the grader's solution is not played as reasoned: " + ReplaySolution(level, grade.solution).problem);
    } else if (grade.guesses > budget.guesses || (grade.guesses > 0 && grade.maxOptions > budget.options)) {
        // The options matter only when there was a guess. Tier 2 allows two guesses of up to 4
        // options: three guesses of 2 options break it, and so does one guess of 5. In tier 1 a
        // single guess is already too many.
        problem("the grader needs " + std::to_string(grade.guesses) + " guesses of up to " +
                std::to_string(grade.maxOptions) + " options; the budget is " + std::to_string(budget.guesses) +
                " of up to " + std::to_string(budget.options));
    }
    // Stands outside the chain above, so a level that the grader solves is still reported when its
    // solution isn't proved to be the only one.
    if (proof.verdict != ProofReport::Verdict::Unique) problem(proof.Describe());
    if (i < plan.levels.size()) {
        // An empty text from MissingFeature means that the level has what its plan asks for. It
        // judges by the grade, so the grade has to be finished first.
        if (const std::string missing = MissingFeature(plan.levels[i], grade); !missing.empty()) problem(missing);
    }
    if (number >= plan.lateFrom) {
        // Counted on the solution stored with the level, not on the one the grader found. Rows and
        // columns each have a needed number of their own, and the message gives both pairs.
        const ReadableLines lines = CountReadableLines(level, blockLevel.solution);
        if (!lines.Enough()) {
            problem("only " + std::to_string(lines.rows) + " rows and " + std::to_string(lines.columns) +
                    " columns are touched by crossing effects alone; " + std::to_string(lines.rowsNeeded) + " and " +
                    std::to_string(lines.columnsNeeded) + " are needed");
        }
        if (OneSideShared(level)) problem("more than half of one side's lines share one difference");
        // Set only inside the late rules, so earlier levels keep the default and BlockWideProblems
        // counts just those from lateFrom on. Either a limit that served as the key or an order
        // that failed is enough.
        figures.limited = grade.limitKey || grade.ordersFailed > 0;
    }
    // One such lock is enough and several in a level count the same, as BlockWideProblems wants a
    // number of levels, not of locks. Before timedLocksFrom the figure keeps its default.
    if (number >= plan.timedLocksFrom) figures.timedLock = grade.locksMadePossible > 0;
    // A fixed number for both blocks, unlike the limits taken from the plan. The message in
    // BlockWideProblems about the minus sign also names 41.
    if (number >= 41) {
        int stones = 0;
        // Starts at 1 because place 0 of the stock belongs to no stone. Locks count as stones too:
        // one lock, one Einer, one Horizontal, one Vertikal and two (A) stones make the six that
        // are needed.
        for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
        if (stones < 6) problem("only " + std::to_string(stones) + " stones");
        for (const Move& m : blockLevel.solution) {
            // The (A) stones are the last kinds in the order, so >= picks out all three. The mark
            // is a flag for each kind, so two HorizontalA with the minus sign in one level count
            // as one level, not two.
            if (m.SelectedStone >= HorizontalA && !m.Plus())
                figures.minusTent[static_cast<std::size_t>(m.SelectedStone)] = true;
        }
    }
    // Strictly greater: with 22 in the plan, the locks of level 22 are still left out and those of
    // 23 are the first to count.
    if (number > plan.locksAtAnySumAfter) {
        for (const Move& m : blockLevel.solution) {
            if (!IsLockStone(m.SelectedStone)) continue;
            ++figures.locks;
            // A LockX is judged by the target of the row it lies in, a LockY by that of its
            // column. The comparison adds 1 when the target is not 0 and otherwise 0, so this
            // count can't exceed the number of locks.
            figures.lockedAtNonZero +=
                (m.SelectedStone == LockX ? level.RowTarget[m.CenterRow] : level.ColumnTarget[m.CenterColumn]) != 0;
        }
    }
    // Written last and also when there are problems, so the block's sums include levels that broke
    // a rule. A caller who needs only the problems passes null.
    if (figuresOut != nullptr) *figuresOut = figures;
    return problems;
}

// Expects the figures in the order of the levels, since the difficulties go on to CurveProblems,
// where the position gives the level number. LevelRuleProblems has already left out of the figures
// what lies before a rule's first level, so plain sums are enough here.
std::vector<std::string> BlockWideProblems(const BlockPlan& plan, const std::vector<LevelFigures>& figures) {
    std::vector<std::string> problems;
    int locks = 0, lockedAtNonZero = 0, timed = 0, limited = 0;
    // One place more than there are kinds, so that a stone kind can serve as the index without
    // subtracting 1.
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
    // At least half of the counted locks must freeze a line with a target other than 0. Doubling
    // avoids a division that would round: with 7 locks, 3 give 6 < 7 and are too few, while 4 give
    // 8 and pass. Without any locks 0 < 0 is false and nothing is reported.
    if (2 * lockedAtNonZero < locks) {
        whole("only " + std::to_string(lockedAtNonZero) + " of the " + std::to_string(locks) +
              " locks after the teaching levels freeze a line whose target is not 0");
    }
    // The counts below are meant for a full block, and a shorter one, with fewer levels to supply
    // them, isn't held to them. The rule on locks above and the curve below apply at any length.
    if (figures.size() == kDefaultLevelCount) {
        if (timed < 6) {
            whole("only " + std::to_string(timed) + " levels from " + std::to_string(plan.timedLocksFrom) +
                  " on have a lock that must be made possible in play; 6 are needed");
        }
        if (limited < 2) {
            whole("the limit is the key or the trap in only " + std::to_string(limited) + " levels from " +
                  std::to_string(plan.lateFrom) + " on; 2 are needed");
        }
        for (int kind = HorizontalA; kind <= KreuzA; ++kind) {
            // Each of the three (A) kinds needs its own two levels; many with a falling
            // HorizontalA don't make up for a missing KreuzA.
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

// The full check of one block: the levels' own problems first, then those of the block as a whole.
// block[i] is taken as level i + 1 of the plan, so a list that starts in the middle of a block
// would be judged by the wrong rules.
std::vector<std::string> BlockRuleProblems(const BlockPlan& plan, const std::vector<BlockLevel>& block,
                                           std::vector<double>* difficultyOut) {
    std::vector<std::string> problems;
    // Sized before the parallel loop, as the lists of problems are, so that each task writes to
    // its own element and no vector grows while others use it. Appending from the tasks would need
    // a lock and lose the order of the levels.
    std::vector<LevelFigures> figures(block.size());
    // The levels in parallel, their problems in the order of the block.
    std::vector<std::vector<std::string>> levels(block.size());
    ParallelFor(block.size(), [&](std::size_t i) {
        levels[i] = LevelRuleProblems(plan, static_cast<int>(i + 1), block[i], &figures[i]);
    });
    // Joined only after the loop, so the report reads the same whichever level finished first.
    for (const std::vector<std::string>& level : levels) problems.insert(problems.end(), level.begin(), level.end());
    const std::vector<std::string> whole = BlockWideProblems(plan, figures);
    problems.insert(problems.end(), whole.begin(), whole.end());
    if (difficultyOut != nullptr) {
        // Cleared first, so a list used for an earlier block doesn't keep its old values. One
        // value per level is written, those with problems included, ready to serve as one entry
        // for BlocksProblems.
        difficultyOut->clear();
        for (const LevelFigures& level : figures) difficultyOut->push_back(level.difficulty);
    }
    return problems;
}

// Checks how the difficulty runs from level to level: no leap upwards, no fall in the late part
// within one budget, and the last three above all the rest. It also takes a shorter list, to which
// the last of these rules doesn't apply.
std::vector<std::string> CurveProblems(const BlockPlan& plan, const std::vector<double>& difficulty) {
    std::vector<std::string> problems;
    const auto problem = [&](std::size_t i, const std::string& text) {
        problems.push_back(plan.name + " " + std::to_string(i + 1) + ": " + text);
    };
    // Starts at the second level, since each is compared with the one before it. Index i stands
    // for level i + 1, which is also the number `problem` prints.
    for (std::size_t i = 1; i < difficulty.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        // A rise of exactly kDifficultyStep is still allowed. This rule holds for the whole block,
        // the finale included, and says nothing about a fall.
        if (difficulty[i] > difficulty[i - 1] + kDifficultyStep) {
            problem(i, "difficulty " + Figure(difficulty[i]) + " is more than a step above " +
                           Figure(difficulty[i - 1]) + " before it");
        }
        // The finale stands apart: it has to be among the three hardest, not
        // the hardest of all.
        const bool finale = i < plan.levels.size() && plan.levels[i].finale;
        // A fall is allowed where the tier changes, as wider guesses begin a new climb: in the
        // first block level 42, the first of tier 3, may be easier than 41, but 43 may not be
        // easier than 42. Equal difficulties pass.
        if (number > plan.mixedFrom && !finale && BlockTier(plan, number) == BlockTier(plan, number - 1) &&
            difficulty[i] < difficulty[i - 1]) {
            problem(i, "difficulty " + Figure(difficulty[i]) + " is below " + Figure(difficulty[i - 1]) +
                           " before it in the same budget");
        }
    }
    const std::size_t n = difficulty.size();
    if (n == kDefaultLevelCount) {
        // The lowest of the last three is the mark the others must stay under, whichever of the
        // three it is. The test of the length above keeps n - 3 from running below zero.
        const double lastThree = std::min({difficulty[n - 3], difficulty[n - 2], difficulty[n - 1]});
        for (std::size_t i = 0; i + 3 < n; ++i) {
            // A tie is reported as well. If the last three are 50, 52 and 48, the mark is 48, and
            // an earlier level of 48.0 gets a line while one of 47.9 doesn't. Each level that
            // reaches the mark gets a line of its own.
            if (difficulty[i] >= lastThree) {
                problem(i, "difficulty " + Figure(difficulty[i]) + " is not below the last three levels' (" +
                               Figure(lastThree) + ")");
            }
        }
    }
    return problems;
}

}  // namespace zx::reasoning
