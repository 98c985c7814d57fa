// How long a hint takes: every shipped level followed hint by hint from
// its start, each hint timed with the steady clock on this machine.
// Prints the slowest and the median hint, and the level of the slowest.
//     hint_figures LEVELDIR
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "reasoning/Block.h"
#include "reasoning/Hint.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

// Each level runs as a loop on one PuzzleState: ask for a hint, play its move, and hand the hint's
// remaining moves to the next request. The first answer that is not a Step ends the level, and any
// such answer but Solved makes the exit status 1; wrong usage gives 2.
int main(int argc, char** argv) {
    using namespace zx;
    if (argc != 2) {
        std::fprintf(stderr, "usage: hint_figures LEVELDIR\n");
        return 2;
    }
    std::vector<double> times;
    double slowest = 0;
    std::string slowestLevel;
    int unsolved = 0;
    for (const reasoning::BlockPlan& block : reasoning::ShippedBlocks()) {
        for (int number = 1; number <= kDefaultLevelCount; ++number) {
            const std::string name = LevelFileName(block.name, static_cast<std::uint8_t>(number));
            PuzzleState p;
            p.ResetForLevel();
            ReadLevelFile(p, name, argv[1]);
            // Fresh for each level, so its first hint is timed with no moves carried over.
            std::vector<Move> known;
            // The cap ends a level even if every answer is a Step.
            for (int step = 0; step < 200; ++step) {
                const auto start = std::chrono::steady_clock::now();
                const reasoning::Hint hint = reasoning::NextHint(p, known);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                // Stored before the answer is examined, so the closing request counts too: a level
                // solved in 12 moves adds 13 times.
                times.push_back(ms);
                if (ms > slowest) {
                    slowest = ms;
                    slowestLevel = name;
                }
                if (hint.what != reasoning::Hint::What::Step) {
                    if (hint.what != reasoning::Hint::What::Solved) {
                        ++unsolved;
                        // The step printed equals the moves already played, as counting starts at
                        // 0.
                        std::printf("%s: no step at %d (%d)\n", name.c_str(), step, static_cast<int>(hint.what));
                    }
                    break;
                }
                known = hint.rest;
                PlayMove(p, hint.move);
                SolutionCheck(p);
            }
        }
    }
    // The median is read by position and needs sorted times; of 4 times it is the third smallest.
    std::sort(times.begin(), times.end());
    std::printf("hints: %zu, slowest %.1f ms (%s), median %.1f ms, levels the hints did not solve: %d\n", times.size(),
                slowest, slowestLevel.c_str(), times[times.size() / 2], unsolved);
    return unsolved == 0 ? 0 : 1;
}
