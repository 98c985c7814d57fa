// Kills the game with SIGKILL at random moments while it writes player
// files, and checks after every kill that "spin.dat" and every save file
// still parse and hold either their old or their new content.
//
// Each trial forks a child that runs one of the game's own writes: the
// new-player screen (name typed, Enter: a save file, the scratch list,
// the list), or a level marked solved in a player's save file the way
// level completion does it. The parent kills the child after a random
// delay within the time such a write takes, then reads everything back
// with the game's readers and compares the bytes with what it expects.
//
// Then, through the program's real entry: a new player solves level 1
// and the window is closed at a random moment of the 300 ms pause that
// follows the solving placement (the game's clock is the scripted
// device's, so every moment of the pause is reached). The save file
// must hold the level every time. SIGTERM on the real window is the
// same stop; e2e/run.sh sends both to the real program.
//
// Usage: crash_saves [trials (1000)] [time limit in seconds (300)]
// Exit code 0 when every trial checked out and all trials ran.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "StressSupport.h"
#include "game/Game.h"
#include "game/NewPlayer.h"
#include "game/PlayerFiles.h"
#include "game/ProgramEntry.h"
#include "platform/ScriptedDevice.h"
#include "rules/DefaultLevelBlock.h"
#include "screens/Layout.h"
#include "shell/ProgramStop.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using zx::stress::Expect;
using zx::stress::Failure;
using zx::stress::Lines;
using zx::stress::Read;

// What the files should hold, written out independently of the game.
struct Model {
    std::vector<std::string> names;          // the list, in order
    std::map<int, std::string> saves;        // save file contents by number
    std::vector<std::array<int, 51>> marks;  // per player, [1..50]

    std::string List(std::size_t count) const {
        std::vector<std::string> lines{std::to_string(count)};
        for (std::size_t i = 0; i < count; ++i) {
            lines.push_back(names[i]);
            lines.push_back(std::string(zx::kDefaultLevelBlock));
            lines.push_back(std::to_string(zx::kDefaultLevelCount));
        }
        return Lines(lines);
    }
    static std::string Save(const std::string& name, const std::array<int, 51>& marks) {
        std::vector<std::string> lines{name, std::string(zx::kDefaultLevelBlock),
                                       std::to_string(zx::kDefaultLevelCount)};
        for (int i = 1; i <= zx::kDefaultLevelCount; ++i) lines.push_back(std::to_string(marks[i]));
        return Lines(lines);
    }
};

std::string NameFor(int trial) {
    std::string name = "Spieler";
    for (int n = trial + 1; n > 0; n /= 26) name.push_back(static_cast<char>('a' + n % 26));
    return name.substr(0, zx::kMaxPlayerNameLength);
}

// The child's work: the game's own code, then exit without any clean-up
// of our own.
[[noreturn]] void RunAction(bool newPlayer, const std::string& name, int player, int level) {
    try {
        if (newPlayer) {
            zx::ScriptedDevice device;
            zx::Game game(device);
            game.shell.mouse.StartUp();
            game.shell.GraphicsOpen(9, 2, "");
            device.Type(name).Key(13);
            try {
                zx::NewPlayer(game);
            } catch (const zx::ScriptEnded&) {
                // The screen waits for a click after the files are written.
            }
        } else {
            zx::PlayerRecord record;
            zx::ReadSaveFile(player, record);
            record.PlayerNumber = static_cast<std::uint8_t>(player);
            record.LevelDone[static_cast<std::size_t>(level)] = 1;
            zx::WriteSaveFile(record);
        }
    } catch (const zx::RunTimeError& error) {
        std::fprintf(stderr, "child: %s\n", error.what());
        _exit(3);
    }
    _exit(0);
}

// Every file must parse with the game's readers.
void Parses(int players) {
    try {
        zx::ReadPlayerList(zx::kPlayerListFile);
        for (int k = 1; k <= players; ++k) {
            zx::PlayerRecord record;
            zx::ReadSaveFile(k, record);
        }
    } catch (const zx::RunTimeError& error) {
        throw Failure{std::string("a file does not parse: ") + error.what()};
    }
}

// Level 1 of the shipped block solved by a new player "Anna", then the
// window closed `stopMs` after the solving click. Returns the failure, or
// empty when the save file holds the level and the program ended with 0.
std::string SolveAndStop(const fs::path& folder, int stopMs) {
    fs::create_directories(folder);
    fs::copy_file(fs::path(ZX_SOURCE_DIR) / "levels" / "Zahlen1.lvl", folder / "Zahlen1.lvl");
    std::ofstream(folder / "spin.dat").close();
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        fs::current_path(folder);
        zx::ScriptedDevice device;
        namespace layout = zx::layout;
        constexpr zx::Point anywhere{320, 300};
        constexpr zx::Point no = layout::Middle(layout::kNoBox);
        constexpr zx::Point menuNew = layout::Middle(layout::kMenuNewBox);
        constexpr zx::Point levelOne = layout::LevelCellMiddle(1);
        constexpr zx::Point einer = layout::Middle(layout::PanelBox(1, 2));
        constexpr zx::Point cell{layout::CellLeft(1) + 15, layout::CellTop(1) + 12};
        // The dedication, no intro, the title; Neu, a name; level 1.
        device.Click(anywhere.x, anywhere.y).Pause(400).Click(no.x, no.y).Pause(400).Click(anywhere.x, anywhere.y);
        device.Pause(400).Click(menuNew.x, menuNew.y).Type("Anna").Key(13).Pause(400).Click(anywhere.x, anywhere.y);
        device.Pause(700).Click(levelOne.x, levelOne.y).Pause(400).Click(anywhere.x, anywhere.y);
        // Einer, the cell (a preview), the same cell (placed, solved).
        device.Pause(400).Click(einer.x, einer.y).Pause(400).Click(cell.x, cell.y).Pause(400).Click(cell.x, cell.y);
        device.Pause(stopMs).Quit();
        zx::Game game(device);
        std::ostringstream err;
        int code = 9;
        try {
            code = zx::RunProgram(game, err);
        } catch (const zx::ScriptEnded&) {
            code = 8;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the program did not end with exit code 0 (status " + std::to_string(status) + ")";
    }
    std::array<int, 51> marks{};
    marks[1] = 1;
    const std::string save = Read(folder / "sav1.sav");
    if (save != Model::Save("Anna", marks)) return "sav1.sav does not hold level 1 as solved:\n" + save;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const double limit = argc > 2 ? std::atof(argv[2]) : 300.0;
    const fs::path base = fs::temp_directory_path() / ("zomperix-crash-" + std::to_string(getpid()));
    std::mt19937 random(20261222);

    fs::path folder;
    Model model;
    int folders = 0;
    auto freshFolder = [&] {
        if (!folder.empty()) fs::remove_all(folder);
        folder = base / std::to_string(folders++);
        fs::create_directories(folder);
        fs::current_path(folder);
        std::ofstream(zx::kPlayerListFile.data()).close();
        model = Model{};
    };
    fs::create_directories(base);
    freshFolder();

    // How long each kind of write takes from the fork to the exit, so
    // that the kills spread over the whole of it.
    double spanUs[2] = {0, 0};
    int done = 0, killed = 0, between = 0, completed = 0, untouched = 0;
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

    try {
        for (; done < trials; ++done) {
            if (elapsed() > limit) break;
            if (model.names.size() >= 250) freshFolder();  // the list holds at most 255 players
            const bool calibrating = done < 8;
            const bool newPlayer = model.names.empty() || (calibrating ? done % 2 == 0 : random() % 2 == 0);
            const int n = static_cast<int>(model.names.size());
            const std::string name = NameFor(done);
            const int player = newPlayer ? n + 1 : 1 + static_cast<int>(random() % static_cast<unsigned>(n));
            const int level = 1 + static_cast<int>(random() % zx::kDefaultLevelCount);

            const std::string listBefore = Read(zx::kPlayerListFile.data());
            const std::string saveBefore = Read(zx::SaveFileName(player));
            Expect(listBefore == model.List(model.names.size()) || model.names.empty(),
                   "spin.dat before the trial is not what the last trial left");

            const auto forkTime = Clock::now();
            const pid_t child = fork();
            if (child < 0) throw Failure{"fork failed"};
            if (child == 0) RunAction(newPlayer, name, player, level);
            bool wasKilled = false;
            int status = 0;
            if (calibrating) {
                waitpid(child, &status, 0);
                const double us = std::chrono::duration<double, std::micro>(Clock::now() - forkTime).count();
                spanUs[newPlayer] = std::max(spanUs[newPlayer], us);
            } else {
                const double delay = std::uniform_real_distribution<double>(0, spanUs[newPlayer])(random);
                while (std::chrono::duration<double, std::micro>(Clock::now() - forkTime).count() < delay) {}
                wasKilled = waitpid(child, &status, WNOHANG) == 0;
                if (wasKilled) kill(child, SIGKILL);
                waitpid(child, &status, 0);
                wasKilled = wasKilled && WIFSIGNALED(status);
            }
            if (!wasKilled) {
                Expect(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                       "the write ended by itself but failed (status " + std::to_string(status) + ")");
            }
            killed += wasKilled;

            const std::string listAfter = Read(zx::kPlayerListFile.data());
            const std::string saveAfter = Read(zx::SaveFileName(player));
            if (newPlayer) {
                std::array<int, 51> zeros{};
                const std::string newSave = Model::Save(name, zeros);
                Model grown = model;
                grown.names.push_back(name);
                const bool listOld = listAfter == listBefore;
                const bool listNew = listAfter == grown.List(grown.names.size());
                Expect(listOld || listNew, "spin.dat is neither the old nor the new list:\n" + listAfter);
                Expect(saveAfter == saveBefore || saveAfter == newSave,
                       zx::SaveFileName(player) + " is neither its old nor its new content:\n" + saveAfter);
                // The save file is written before the list names the player.
                if (listNew) Expect(saveAfter == newSave, "the list names a player whose save file is not written");
                const std::string scratch = Read(zx::kScratchListFile.data());
                if (listNew) Expect(scratch == model.List(model.names.size()), "spin2.dat is not the old list");
                if (listNew) {
                    model = grown;
                    model.marks.push_back(zeros);
                    model.saves[player] = newSave;
                    ++completed;
                } else if (saveAfter != saveBefore) {
                    ++between;
                } else {
                    ++untouched;
                }
                if (!wasKilled) Expect(listNew, "a new player that ran to the end is not in the list");
            } else {
                std::array<int, 51> marks = model.marks[static_cast<std::size_t>(player - 1)];
                marks[static_cast<std::size_t>(level)] = 1;
                const std::string newSave = Model::Save(model.names[static_cast<std::size_t>(player - 1)], marks);
                Expect(saveBefore == model.saves[player], "a save file changed outside its trial");
                Expect(saveAfter == saveBefore || saveAfter == newSave,
                       zx::SaveFileName(player) + " is neither its old nor its new content:\n" + saveAfter);
                Expect(listAfter == listBefore, "marking a level changed spin.dat");
                if (saveAfter == newSave && newSave != saveBefore) {
                    model.marks[static_cast<std::size_t>(player - 1)] = marks;
                    model.saves[player] = newSave;
                    ++completed;
                } else {
                    ++untouched;
                }
                if (!wasKilled) Expect(saveAfter == newSave, "a level marked to the end is not in the save file");
            }
            Parses(static_cast<int>(model.names.size()));
            for (const auto& [k, contents] : model.saves) {
                Expect(Read(zx::SaveFileName(k)) == contents, zx::SaveFileName(k) + " changed outside its trial");
            }
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "crash_saves: FAILED in trial %d (folder %s): %s\n", done + 1, folder.c_str(),
                     failure.message.c_str());
        return 1;
    }

    // A stop at every moment of the pause after the solving placement.
    const int stops = std::max(1, trials / 10);
    int stopped = 0;
    for (; stopped < stops && elapsed() <= limit; ++stopped) {
        const int stopMs = static_cast<int>(random() % 300);
        const std::string problem = SolveAndStop(base / ("solved" + std::to_string(stopped)), stopMs);
        if (!problem.empty()) {
            std::fprintf(stderr, "crash_saves: FAILED: closed %d ms after the solving placement: %s\n", stopMs,
                         problem.c_str());
            return 1;
        }
        fs::remove_all(base / ("solved" + std::to_string(stopped)));
    }

    // Temporary files that a kill left behind: hidden, never read.
    int leftovers = 0;
    for (const auto& folderEntry : fs::directory_iterator(folder)) {
        if (folderEntry.path().filename().string().rfind(".", 0) == 0) ++leftovers;
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(base);
    std::printf("crash_saves: %d trials in %.1f s (%d folders); %d killed while running, %d ran to the end\n", done,
                elapsed(), folders, killed, done - killed);
    std::printf("crash_saves: outcome old content %d, new content %d, save file written but list not yet %d\n",
                untouched, completed, between);
    std::printf(
        "crash_saves: write spans %.0f us (new player), %.0f us (level marked); %d temporary files "
        "left in the last folder\n",
        spanUs[1], spanUs[0], leftovers);
    std::printf("crash_saves: every file parsed and held its old or its new content after every trial\n");
    std::printf(
        "crash_saves: %d programs closed at random moments of the pause after the solving placement; "
        "the save file held the level every time\n",
        stopped);
    if (done < trials || stopped < stops) {
        std::fprintf(stderr, "crash_saves: only %d of %d trials ran within %.0f s\n", done, trials, limit);
        return 1;
    }
    return 0;
}
