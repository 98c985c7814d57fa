// Two games press "Neu" at the same moment on one game folder, round
// after round, and after every round the player list and every save file
// must agree: each player who got a number is in the list once, at that
// number, with a save file of his own; nobody is lost, nobody's save
// file is another's.
//
// Each round forks two children that set up the new-player screen with a
// typed name, wait together on one pipe, and press Enter when the parent
// closes it. On even rounds both play as if each had started on the
// folder (the "Neu" takes the folder's lock itself and waits for the
// other); on odd rounds each first takes the folder's lock the way the
// program's start does, for its whole run, and a child that finds it
// taken ends as the program does, with the folder-in-use exit code.
//
// Usage: new_player_race [rounds (200)] [time limit in seconds (240)]
// Exit code 0 when every round checked out and all rounds ran.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StressSupport.h"
#include "game/Game.h"
#include "game/NewPlayer.h"
#include "game/PlayerFiles.h"
#include "platform/ScriptedDevice.h"
#include "rules/DefaultLevelBlock.h"
#include "shell/ProgramStop.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using zx::stress::Expect;
using zx::stress::Failure;
using zx::stress::Lines;
using zx::stress::Read;

// The list and a new player's save file as they must be, written out
// independently of the game.
std::string List(const std::vector<std::string>& names, std::size_t count) {
    std::vector<std::string> lines{std::to_string(count)};
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back(names[i]);
        lines.push_back(std::string(zx::kDefaultLevelBlock));
        lines.push_back(std::to_string(zx::kDefaultLevelCount));
    }
    return Lines(lines);
}

std::string NewSave(const std::string& name) {
    std::vector<std::string> lines{name, std::string(zx::kDefaultLevelBlock), std::to_string(zx::kDefaultLevelCount)};
    for (int i = 1; i <= zx::kDefaultLevelCount; ++i) lines.emplace_back("0");
    return Lines(lines);
}

// Letters only, as the name entry takes them.
std::string NameFor(int round, int child) {
    std::string name = child == 0 ? "Xaver" : "Yvonne";
    for (int n = round + 1; n > 0; n /= 26) name.push_back(static_cast<char>('a' + n % 26));
    return name;
}

constexpr int kRefused = zx::kExitFolderInUse;

// The child: the new-player screen with the name typed, Enter pressed
// once the start pipe closes.
[[noreturn]] void Child(int startPipe, const std::string& name, bool startLock) {
    try {
        zx::ScriptedDevice device;
        zx::Game game(device);
        game.shell.mouse.StartUp();
        game.shell.GraphicsOpen(9, 2, "");
        device.Type(name).Key(13);
        char go = 0;
        while (read(startPipe, &go, 1) > 0) {}
        if (startLock) {
            long holder = 0;
            zx::Reason why;
            if (game.folderLock.TryTake(".", holder, why) == zx::GameFolderLock::Result::InUse) _exit(kRefused);
        }
        try {
            zx::NewPlayer(game);
        } catch (const zx::ScriptEnded&) {
            // The screen waits for a click after the files are written.
        }
    } catch (const zx::RunTimeError& error) {
        std::fprintf(stderr, "child %s: %s\n", name.c_str(), error.what());
        _exit(3);
    }
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const double limit = argc > 2 ? std::atof(argv[2]) : 240.0;
    const fs::path base = fs::temp_directory_path() / ("zomperix-race-" + std::to_string(getpid()));
    fs::create_directories(base);

    fs::path folder;
    std::vector<std::string> names;  // the list, in order
    int folders = 0;
    auto freshFolder = [&] {
        fs::current_path(base);
        if (!folder.empty()) fs::remove_all(folder);
        folder = base / std::to_string(folders++);
        fs::create_directories(folder);
        fs::current_path(folder);
        std::ofstream(zx::kPlayerListFile.data()).close();
        names.clear();
    };
    freshFolder();

    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    int done = 0, bothAdded = 0, refused = 0;
    try {
        for (; done < rounds; ++done) {
            if (elapsed() > limit) break;
            if (names.size() + 2 > zx::kMaxPlayerCount) freshFolder();
            const bool startLock = done % 2 == 1;
            int pipeEnds[2];
            Expect(pipe(pipeEnds) == 0, "pipe failed");
            std::string childName[2];
            pid_t child[2];
            for (int c = 0; c < 2; ++c) {
                childName[c] = NameFor(done, c);
                child[c] = fork();
                Expect(child[c] >= 0, "fork failed");
                if (child[c] == 0) {
                    close(pipeEnds[1]);
                    Child(pipeEnds[0], childName[c], startLock);
                }
            }
            close(pipeEnds[0]);
            // Both wake at once.
            close(pipeEnds[1]);
            std::vector<std::string> added;
            for (int c = 0; c < 2; ++c) {
                int status = 0;
                waitpid(child[c], &status, 0);
                Expect(WIFEXITED(status),
                       childName[c] + " did not end by itself (status " + std::to_string(status) + ")");
                const int code = WEXITSTATUS(status);
                if (code == kRefused && startLock) {
                    ++refused;
                    continue;
                }
                Expect(code == 0, childName[c] + " ended with exit code " + std::to_string(code));
                added.push_back(childName[c]);
            }
            if (added.size() == 2) ++bothAdded;
            Expect(!added.empty(), "neither game added its player");

            // The list: the players before, then the new ones, each once,
            // in the order they got their numbers.
            const std::size_t before = names.size();
            const std::string list = Read(zx::kPlayerListFile.data());
            std::vector<zx::PlayerEntry> entries;
            try {
                entries = zx::ReadPlayerList(zx::kPlayerListFile);
            } catch (const zx::RunTimeError& error) {
                throw Failure{std::string("spin.dat does not parse: ") + error.what()};
            }
            Expect(entries.size() == before + added.size(), "spin.dat holds " + std::to_string(entries.size()) +
                                                                " players, not " +
                                                                std::to_string(before + added.size()) + ":\n" + list);
            std::vector<std::string> grown = names;
            for (std::size_t k = before; k < entries.size(); ++k) grown.push_back(entries[k].PlayerName);
            for (const std::string& name : added) {
                Expect(std::count(grown.begin() + static_cast<long>(before), grown.end(), name) == 1,
                       name + " is not in spin.dat once:\n" + list);
            }
            Expect(list == List(grown, grown.size()), "spin.dat is not the list of every player:\n" + list);
            // The scratch copy holds the list as it was before the last append.
            Expect(Read(zx::kScratchListFile.data()) == List(grown, grown.size() - 1),
                   "spin2.dat is not the list before the last player");
            names = grown;
            // Every save file: the player at that number, nobody else's.
            for (std::size_t k = 1; k <= names.size(); ++k) {
                const std::string save = Read(zx::SaveFileName(static_cast<int>(k)));
                Expect(save == NewSave(names[k - 1]),
                       zx::SaveFileName(static_cast<int>(k)) + " is not " + names[k - 1] + "'s:\n" + save);
            }
            Expect(!fs::exists(zx::SaveFileName(static_cast<int>(names.size()) + 1)),
                   "a save file beyond the list: " + zx::SaveFileName(static_cast<int>(names.size()) + 1));
            for (const auto& entry : fs::directory_iterator(".")) {
                Expect(entry.path().filename().string().front() != '.',
                       "a temporary file is left: " + entry.path().filename().string());
            }
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "new_player_race: FAILED in round %d (folder %s): %s\n", done + 1, folder.c_str(),
                     failure.message.c_str());
        return 1;
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(base);
    std::printf(
        "new_player_race: %d rounds in %.1f s (%d folders): %d rounds of two \"Neu\" at once, both added in %d; "
        "%d rounds through the start's lock, the second game refused in %d\n",
        done, elapsed(), folders, (done + 1) / 2, bothAdded, done / 2, refused);
    if (done < rounds) {
        std::fprintf(stderr, "new_player_race: FAILED: only %d of %d rounds within %.0f s\n", done, rounds, limit);
        return 1;
    }
    return 0;
}
