// The level blocks that ship with the game: every level is solvable by
// its solution under the game's rules, the files are what the block's
// plan makes, and the stones come in the order a player learns them.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Files.h"
#include "LevelFiles.h"
#include "reasoning/Block.h"
#include "reasoning/Grader.h"
#include "reasoning/Playing.h"
#include "reasoning/Replay.h"
#include "reasoning/Solution.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"
#include "rules/StoneEffects.h"

namespace zx::tools {

using namespace zx::reasoning;
namespace {

using test::ReadLevelAt;
using test::ReadSolutionAt;
using test::SolutionPathFor;

const std::filesystem::path kLevels = std::filesystem::path(ZX_SOURCE_DIR) / "levels";

std::filesystem::path ShippedLevel(const BlockPlan& block, int number) {
    return kLevels / LevelFileName(block.name, static_cast<std::uint8_t>(number));
}
std::filesystem::path ShippedLevel(int number) { return ShippedLevel(ShippedBlocks().front(), number); }

std::vector<BlockLevel> ReadBlock(const BlockPlan& plan, int levels = kDefaultLevelCount) {
    std::vector<BlockLevel> block;
    for (int number = 1; number <= levels; ++number) {
        const std::filesystem::path file = ShippedLevel(plan, number);
        block.push_back(BlockLevel{ReadLevelAt(file), ReadSolutionAt(SolutionPathFor(file)).moves, {}, {}});
    }
    return block;
}

std::string WithoutCarriageReturns(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    std::erase(text, '\r');
    return text;
}

int Stones(const PuzzleState& level) {
    int stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
    return stones;
}

TEST(ShippedLevels, TwoBlocksWhoseFileNamesDiffer) {
    ASSERT_EQ(ShippedBlocks().size(), 2u);
    EXPECT_EQ(ShippedBlocks()[0].name, kDefaultLevelBlock);
    EXPECT_NE(ShippedBlocks()[0].name.substr(0, 6), ShippedBlocks()[1].name.substr(0, 6));
    EXPECT_EQ(ShippedBlockOf("Gipfel"), &ShippedBlocks()[1]);
    EXPECT_EQ(ShippedBlockOf("Zahlen"), &ShippedBlocks()[0]);
    EXPECT_EQ(ShippedBlockOf("Eigene"), nullptr);
}

// One case a level, so that the cases can run side by side: a graded
// level is graded and proven again as it is made. Under the sanitizers,
// where that takes minutes for a large grid, the graded levels of up to
// 6 x 6 are made; the optimised run makes them all.
class ShippedLevelMade : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShippedLevelMade, IsExactlyWhatTheBlocksPlanMakes) {
    const BlockPlan& block = ShippedBlocks()[static_cast<std::size_t>(GetParam().first)];
    const int number = GetParam().second;
    ASSERT_EQ(block.levels.size(), kDefaultLevelCount);
    const LevelPlan& plan = block.levels[static_cast<std::size_t>(number - 1)];
#if defined(__SANITIZE_ADDRESS__)
    if (plan.graded && plan.columns * plan.rows > 36) GTEST_SKIP() << "made in the optimised build";
#endif
    const std::optional<MadeLevel> made = MakeLevel(plan);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(WithoutCarriageReturns(ShippedLevel(block, number)), FormatLevelFile(made->level, ""));
    const std::vector<Move> shipped = ReadSolutionAt(SolutionPathFor(ShippedLevel(block, number))).moves;
    EXPECT_EQ(FormatSolution(shipped, ""), FormatSolution(made->solution, ""));
}

std::vector<std::pair<int, int>> EveryShippedLevel() {
    std::vector<std::pair<int, int>> levels;
    for (int block = 0; block < 2; ++block) {
        for (int number = 1; number <= kDefaultLevelCount; ++number) levels.emplace_back(block, number);
    }
    return levels;
}

// Zahlen1 .. Gipfel50, as the level files are named.
std::string LevelCaseName(const ::testing::TestParamInfo<std::pair<int, int>>& c) {
    return ShippedBlocks()[static_cast<std::size_t>(c.param.first)].name.substr(0, 6) + std::to_string(c.param.second);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ShippedLevelMade, ::testing::ValuesIn(EveryShippedLevel()), LevelCaseName);

// The shipped solution has no stone to spare, and its stones make one
// grid whatever their order: each one left out (the rest in their order)
// does not solve the level; in any order the locks allow, each lock on
// any line at 0 at its moment, they solve it only at the last stone and
// leave the shipped grid, or do not solve it at all.
const std::vector<std::string> kStillToRemake = {"Zahlen50", "Gipfel32", "Gipfel40", "Gipfel44", "Gipfel45"};

class ShippedSolution : public ::testing::TestWithParam<std::pair<int, int>> {};

struct OrderCheck {
    const PuzzleState& level;
    const std::vector<Move>& stones;
    CellGrid shipped{};
    std::vector<bool> used;
    std::vector<Move> order;
    std::string fault;

    // Plays the next stone in every way; false at the first fault.
    bool From(const PuzzleState& p) {
        const std::size_t placed = order.size();
        for (std::size_t i = 0; i < stones.size(); ++i) {
            if (used[i]) continue;
            // Alike stones need one turn.
            bool again = false;
            for (std::size_t j = 0; j < i; ++j) again = again || (!used[j] && stones[j] == stones[i]);
            if (again) continue;
            std::vector<Move> ways;
            const Move& m = stones[i];
            if (IsLockStone(m.SelectedStone)) {
                const bool row = m.SelectedStone == LockX;
                for (int line = 1; line <= (row ? p.Rows() : p.Columns()); ++line) {
                    for (int j = 1; j <= (row ? p.Columns() : p.Rows()); ++j) {
                        const Move lock = MakeMove(m.SelectedStone, true, 1, row ? j : line, row ? line : j);
                        if (PlacementRefusal(p, lock) != Refusal::None) continue;
                        ways.push_back(lock);
                        break;
                    }
                }
            } else if (PlacementRefusal(p, m) == Refusal::None) {
                ways.push_back(m);
            }
            for (const Move& way : ways) {
                PuzzleState next = p;
                PlayMove(next, way);
                used[i] = true;
                order.push_back(way);
                const bool ok = Check(next);
                order.pop_back();
                used[i] = false;
                if (!ok) return false;
            }
        }
        return order.size() == placed;
    }

    bool Check(PuzzleState& next) {
        const bool solved = SolutionCheck(next);
        const bool last = order.size() == stones.size();
        if (solved && (!last || !SameGrid(level, next.Board, shipped))) {
            fault = (last ? "another grid: " : "solved before its last stone: ") + FormatSolution(order, "");
            return false;
        }
        return last || From(next);
    }
};

TEST_P(ShippedSolution, HasNoStoneToSpareAndLeavesOneGridInEveryOrder) {
    const BlockPlan& block = ShippedBlocks()[static_cast<std::size_t>(GetParam().first)];
    const std::filesystem::path file = ShippedLevel(block, GetParam().second);
    const PuzzleState level = ReadLevelAt(file);
    const std::vector<Move> solution = ReadSolutionAt(SolutionPathFor(file)).moves;
    ASSERT_TRUE(ReplaySolution(level, solution).passed);
    PuzzleState start = level;
    UpdateDifferences(start);

    for (std::size_t out = 0; out < solution.size(); ++out) {
        PuzzleState p = start;
        bool solves = false;
        for (std::size_t i = 0; i < solution.size() && !solves; ++i) {
            if (i == out) continue;
            if (PlacementRefusal(p, solution[i]) != Refusal::None) break;
            PlayMove(p, solution[i]);
            solves = SolutionCheck(p);
        }
        if (std::find(kStillToRemake.begin(), kStillToRemake.end(), file.stem().string()) == kStillToRemake.end()) {
            EXPECT_FALSE(solves) << "solved without " << FormatMove(solution[out]);
        }
    }

    OrderCheck check{level, solution, {}, std::vector<bool>(solution.size(), false), {}, {}};
    PuzzleState end = start;
    for (const Move& m : solution) PlayMove(end, m);
    check.shipped = end.Board;
    const bool fine = check.From(start);
    // Refused by the exact proof and still to be made anew: the check
    // must keep seeing why.
    const std::string name = file.stem().string();
    if (std::find(kStillToRemake.begin(), kStillToRemake.end(), name) != kStillToRemake.end()) {
        EXPECT_FALSE(fine) << name << " passes now: make it an exact row";
    } else {
        EXPECT_TRUE(fine) << check.fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, ShippedSolution, ::testing::ValuesIn(EveryShippedLevel()),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& c) {
                             return ShippedBlocks()[static_cast<std::size_t>(c.param.first)].name.substr(0, 6) +
                                    std::to_string(c.param.second);
                         });

TEST(ShippedLevels, TeachOneStoneKindAtATimeAndGrow) {
    std::array<int, kStoneKinds + 1> firstLevel{};
    int firstMinus = 0;
    int firstBigBase = 0;
    for (int number = 1; number <= kDefaultLevelCount; ++number) {
        const PuzzleState level = ReadLevelAt(ShippedLevel(number));
        int newKinds = 0;
        int kinds = 0;
        for (int kind = 1; kind <= kStoneKinds; ++kind) {
            if (level.StoneStock[kind] == 0) continue;
            ++kinds;
            if (firstLevel[kind] == 0) {
                firstLevel[kind] = number;
                ++newKinds;
            }
        }
        // A new kind comes alone; a lock stone needs one known stone to cross its line.
        if (newKinds > 0) {
            EXPECT_EQ(newKinds, 1) << "level " << number;
            const bool lockLevel = level.StoneStock[LockX] + level.StoneStock[LockY] > 0;
            EXPECT_LE(kinds, lockLevel ? 2 : 1) << "level " << number;
        }
        for (const Move& p : ReadSolutionAt(SolutionPathFor(ShippedLevel(number))).moves) {
            if (!p.Plus() && firstMinus == 0) firstMinus = number;
            if (!IsLockStone(p.SelectedStone) && p.BaseValue > 1 && firstBigBase == 0) firstBigBase = number;
        }
    }
    const int order[] = {Einer, Horizontal, Vertikal, Kreuz, LockX, LockY, HorizontalA, VertikalA, KreuzA};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_LT(firstLevel[order[i - 1]], firstLevel[order[i]]) << StoneKindName(order[i]);
    }
    EXPECT_LE(firstMinus, 3);
    EXPECT_LE(firstBigBase, 3);

    const PuzzleState first = ReadLevelAt(ShippedLevel(1));
    EXPECT_EQ(first.ColumnCount * first.RowCount, 6);
    EXPECT_EQ(Stones(first), 1);
    const PuzzleState last = ReadLevelAt(ShippedLevel(kDefaultLevelCount));
    EXPECT_EQ(last.ColumnCount * last.RowCount, 100);
    EXPECT_GE(Stones(last), 6);
}

// Before the first level whose locks must both be made possible (25), a
// gentler one: a single stone brings the lock's row to 0.
TEST(ShippedLevels, AGentleStepBeforeTheLocksMustBeMadePossible) {
    const PuzzleState level = ReadLevelAt(ShippedLevel(24));
    const std::vector<Move> solution = ReadSolutionAt(SolutionPathFor(ShippedLevel(24))).moves;
    ASSERT_GE(solution.size(), 2u);
    EXPECT_FALSE(IsLockStone(solution[0].SelectedStone));
    EXPECT_TRUE(IsLockStone(solution[1].SelectedStone));
    const GradeReport grade = GradeLevel(level);
    EXPECT_EQ(grade.locksMadePossible, 1);
    EXPECT_EQ(grade.guesses, 0);
    EXPECT_EQ(GradeLevel(ReadLevelAt(ShippedLevel(25))).locksMadePossible, 2);
}

// Graded, proven unique and minimal, readable and spread, the locks, the
// limit, the stones and the curve up to the finale, and the second block
// harder than the end of the first: a case a level, so that the searches
// run side by side, and the whole blocks on the levels' figures. Run by
// ctest, each level's case leaves its figures in the folder
// ZX_BLOCK_FIGURES names (emptied before them), and the whole blocks are
// checked on those instead of grading and proving every level again; run
// alone, the whole blocks' case works them out itself. Grading and
// proving both blocks takes long under the sanitizers, so there it is
// left to the optimised run (the sanitizers see the same code on the
// small levels of the grader's own tests).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif

std::optional<std::filesystem::path> FiguresFolder() {
    const char* folder = std::getenv("ZX_BLOCK_FIGURES");
    if (folder == nullptr || *folder == 0) return std::nullopt;
    return std::filesystem::path(folder);
}

std::filesystem::path FiguresFile(const std::filesystem::path& folder, const BlockPlan& block, int number) {
    return folder / (block.name.substr(0, 6) + std::to_string(number) + ".figures");
}

// One line of numbers; the difficulty in its shortest exact form.
std::string FormatFigures(const LevelFigures& figures) {
    char difficulty[64];
    const auto end = std::to_chars(difficulty, difficulty + sizeof difficulty, figures.difficulty).ptr;
    std::string text(difficulty, end);
    for (const int value : {int{figures.timedLock}, int{figures.limited}, figures.locks, figures.lockedAtNonZero})
        text += " " + std::to_string(value);
    for (const bool minus : figures.minusTent) text += minus ? " 1" : " 0";
    return text + "\n";
}

std::optional<LevelFigures> ParseFigures(const std::string& text) {
    LevelFigures figures;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), figures.difficulty);
    if (error != std::errc()) return std::nullopt;
    std::istringstream rest(std::string(end, text.data() + text.size()));
    int timedLock = 0, limited = 0;
    rest >> timedLock >> limited >> figures.locks >> figures.lockedAtNonZero;
    figures.timedLock = timedLock != 0;
    figures.limited = limited != 0;
    for (bool& minus : figures.minusTent) {
        int value = 0;
        rest >> value;
        minus = value != 0;
    }
    std::string more;
    if (rest.fail() || (rest >> more)) return std::nullopt;
    return figures;
}

TEST(ShippedLevels, FiguresAreReadBackAsTheyWereWritten) {
    LevelFigures figures;
    figures.difficulty = 0.1 + 0.2;
    figures.limited = true;
    figures.locks = 3;
    figures.lockedAtNonZero = 2;
    figures.minusTent[KreuzA] = true;
    const std::optional<LevelFigures> back = ParseFigures(FormatFigures(figures));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->difficulty, figures.difficulty);
    EXPECT_EQ(back->timedLock, figures.timedLock);
    EXPECT_EQ(back->limited, figures.limited);
    EXPECT_EQ(back->locks, figures.locks);
    EXPECT_EQ(back->lockedAtNonZero, figures.lockedAtNonZero);
    EXPECT_EQ(back->minusTent, figures.minusTent);
    EXPECT_FALSE(ParseFigures("12.5 0 1 3\n").has_value()) << "cut short";
    EXPECT_FALSE(ParseFigures(FormatFigures(figures) + "7\n").has_value()) << "one too many";
}

BlockLevel ReadBlockLevel(const BlockPlan& block, int number) {
    const std::filesystem::path file = ShippedLevel(block, number);
    return BlockLevel{ReadLevelAt(file), ReadSolutionAt(SolutionPathFor(file)).moves, {}, {}};
}

class ShippedLevelKept : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShippedLevelKept, KeepsTheBlocksRules) {
    if (kUnderSanitizers) GTEST_SKIP() << "the whole blocks are graded and proven in the optimised build";
    const BlockPlan& block = ShippedBlocks()[static_cast<std::size_t>(GetParam().first)];
    const int number = GetParam().second;
    LevelFigures figures;
    for (const std::string& problem : LevelRuleProblems(block, number, ReadBlockLevel(block, number), &figures))
        ADD_FAILURE() << problem;
    if (const auto folder = FiguresFolder())
        test::WriteFile(FiguresFile(*folder, block, number), FormatFigures(figures));
}

INSTANTIATE_TEST_SUITE_P(Blocks, ShippedLevelKept, ::testing::ValuesIn(EveryShippedLevel()), LevelCaseName);

TEST(ShippedLevels, KeepTheBlocksRules) {
    if (kUnderSanitizers) GTEST_SKIP() << "the whole blocks are graded and proven in the optimised build";
    const std::optional<std::filesystem::path> folder = FiguresFolder();
    std::vector<std::vector<double>> difficulty;
    for (const BlockPlan& plan : ShippedBlocks()) {
        std::vector<LevelFigures> figures(kDefaultLevelCount);
        for (int number = 1; number <= kDefaultLevelCount; ++number) {
            LevelFigures& level = figures[static_cast<std::size_t>(number - 1)];
            if (!folder) {
                for (const std::string& problem : LevelRuleProblems(plan, number, ReadBlockLevel(plan, number), &level))
                    ADD_FAILURE() << problem;
                continue;
            }
            const std::filesystem::path file = FiguresFile(*folder, plan, number);
            const std::optional<LevelFigures> read = ParseFigures(test::ReadFile(file));
            ASSERT_TRUE(read.has_value()) << file << " holds no figures: its level's case did not run";
            level = *read;
        }
        for (const std::string& problem : BlockWideProblems(plan, figures)) ADD_FAILURE() << problem;
        difficulty.emplace_back();
        for (const LevelFigures& level : figures) difficulty.back().push_back(level.difficulty);
    }
    for (const std::string& problem : BlocksProblems(difficulty)) ADD_FAILURE() << problem;
}

// The rules catch what they are for: a level with two solutions, a
// level above its budget, a cliff, a block no harder than the one before.
TEST(ShippedLevels, BlockRulesCatchABrokenBlock) {
    const BlockPlan& plan = ShippedBlocks().front();
    std::vector<BlockLevel> block = ReadBlock(plan, 6);
    EXPECT_TRUE(BlockRuleProblems(plan, block).empty()) << testing::PrintToString(BlockRuleProblems(plan, block));
    // Level 1 as the second Einer level's twin: two Einers where one is
    // enough leaves a solution with fewer stones; and a level that needs
    // a guess (the second block's 8) where a teaching level (6) stands.
    block[0].level.StoneStock[Einer] = 2;
    block[5] = ReadBlock(ShippedBlocks()[1], 8).back();
    const std::vector<std::string> problems = BlockRuleProblems(plan, block);
    const auto mentions = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("Zahlengarten 1: solvable with fewer stones")) << testing::PrintToString(problems);
    EXPECT_TRUE(mentions("Zahlengarten 6: the grader needs")) << testing::PrintToString(problems);

    const std::vector<double> first(50, 10.0);
    std::vector<double> second(50, 10.0);
    EXPECT_EQ(BlocksProblems({first, second}).size(), 1u);
    second[0] = 11;
    EXPECT_TRUE(BlocksProblems({first, second}).empty());
}

// The whole block's counts on the figures alone: each rule breaks when
// one level too few keeps it, and only that rule.
TEST(ShippedLevels, WholeBlockRulesOnTheFigures) {
    const BlockPlan& plan = ShippedBlocks().front();
    std::vector<LevelFigures> kept(kDefaultLevelCount);
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i].difficulty = static_cast<double>(i);
    for (std::size_t i = 44; i < 50; ++i) kept[i].timedLock = true;
    for (std::size_t i = 48; i < 50; ++i) {
        kept[i].limited = true;
        for (int kind = HorizontalA; kind <= KreuzA; ++kind) kept[i].minusTent[static_cast<std::size_t>(kind)] = true;
    }
    kept[30].locks = 2;
    kept[30].lockedAtNonZero = 1;
    EXPECT_TRUE(BlockWideProblems(plan, kept).empty()) << testing::PrintToString(BlockWideProblems(plan, kept));

    struct Case {
        const char* what;
        void (*change)(std::vector<LevelFigures>&);
        const char* problem;
    };
    const Case cases[] = {
        {"five timed locks", [](std::vector<LevelFigures>& f) { f[44].timedLock = false; }, "only 5 levels from"},
        {"the limit in one level", [](std::vector<LevelFigures>& f) { f[48].limited = false; },
         "the limit is the key or the trap in only 1 levels"},
        {"one minus KreuzA", [](std::vector<LevelFigures>& f) { f[49].minusTent[KreuzA] = false; },
         "KreuzA goes down with the minus sign in 1 levels"},
        {"most locks at 0", [](std::vector<LevelFigures>& f) { f[31].locks = 1; },
         "only 1 of the 3 locks after the teaching levels"},
    };
    for (const Case& c : cases) {
        std::vector<LevelFigures> figures = kept;
        c.change(figures);
        const std::vector<std::string> problems = BlockWideProblems(plan, figures);
        ASSERT_EQ(problems.size(), 1u) << c.what << ": " << testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << c.what << ": " << problems[0];
    }
}

// The curve on the figures alone: a cliff, a level easier than the one
// before it in the same budget from the first mixed level on (the first
// of them and the finale stand apart), a level as hard as the last three.
TEST(ShippedLevels, CurveRulesOnTheFigures) {
    const BlockPlan& plan = ShippedBlocks().front();
    ASSERT_EQ(plan.mixedFrom, 37);
    ASSERT_TRUE(plan.levels.back().finale);
    std::vector<double> climb(kDefaultLevelCount);
    for (std::size_t i = 0; i < climb.size(); ++i) climb[i] = static_cast<double>(i);
    EXPECT_TRUE(CurveProblems(plan, climb).empty()) << testing::PrintToString(CurveProblems(plan, climb));

    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> figures;  // level, figure
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a cliff", {{10, 45}}, {"Zahlengarten 10: difficulty 45.0 is more than a step above 8.0 before it"}},
        {"an easier level among the mixed",
         {{40, 30}},
         {"Zahlengarten 40: difficulty 30.0 is below 38.0 before it in the same budget"}},
        {"the first mixed level easier than the one before", {{37, 20}}, {}},
        {"a new budget starts lower", {{42, 30}}, {}},
        {"a finale below 49", {{50, 47.5}}, {}},
        {"a finale not among the three hardest",
         {{50, 46}},
         {"Zahlengarten 47: difficulty 46.0 is not below the last three levels' (46.0)"}},
        {"a level as hard as the last three",
         {{30, 47}},
         {"Zahlengarten 30: difficulty 47.0 is not below the last three levels' (47.0)"}},
    };
    for (const Case& c : cases) {
        std::vector<double> figures = climb;
        for (const auto& [number, figure] : c.figures) figures[static_cast<std::size_t>(number - 1)] = figure;
        EXPECT_EQ(CurveProblems(plan, figures), c.problems) << c.what;
    }
}

}  // namespace
}  // namespace zx::tools
