// Where the game plays: the one folder whose player list, save files and
// levels it reads and writes by plain name, and the installed level
// folder that lends it the levels it does not hold itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/ProgramStop.h"

namespace zx {

// What the choice depends on, gathered by the caller from the command
// line, the current folder and the environment.
struct FolderFacts {
    std::optional<std::string> dataDirOption;  // --data-dir
    std::string currentFolder;                 // absolute
    bool currentHoldsPlayerList = false;       // "spin.dat" in it
    std::string xdgDataHome;                   // $XDG_DATA_HOME, may be empty
    std::string home;                          // $HOME or the account's home, may be empty
};

struct GameFolderChoice {
    enum class From { Option, CurrentFolder, PlayerData };
    std::string folder;  // absolute; empty when no folder was chosen
    From from = From::CurrentFolder;
    // No folder: a bad --data-dir is the command line's fault (English,
    // usageError); a HOME that is missing or not absolute is the game's
    // start-up failure, told to the player (failure).
    std::string usageError;
    std::optional<ErrorReport> failure;
};

// --data-dir if given; else the current folder if it holds a player list,
// as the game has always run; else $XDG_DATA_HOME/zomperix, or
// ~/.local/share/zomperix when that is unset or not absolute.
GameFolderChoice ChooseGameFolder(const FolderFacts& facts);

// Makes the folder (with its parents) and an empty player list in it
// when they are missing, and checks that the game can write there.
// Nothing, or the failure naming the folder, the problem and what to do.
// made tells whether the folder was made now.
std::optional<ErrorReport> PrepareGameFolder(const std::string& folder, bool* made = nullptr);

// One game at a time per game folder: an exclusive lock on the folder
// itself, opened as a directory, so that every game locks the same object
// whatever lies at kLockFileName and whoever may write the folder. The
// system drops it when the process ends, however it ends. kLockFileName,
// where it is a plain file, holds the number of the process that plays
// and is locked too, as games of 2.0 lock only that file. On a file
// system without flock, an fcntl lock of the open file (dropped with the
// process as well) on kLockFileName stands in.
class GameFolderLock {
public:
    static constexpr const char* kLockFileName = "zomperix.lock";
    enum class Result {
        Taken,
        InUse,        // another game holds it
        Unsupported,  // no lock of any kind can be taken here
    };
    // The system's locking calls; tests put in those of a file system
    // that lacks one.
    struct Calls {
        int (*wholeFile)(int fd, int operation);  // flock
        int (*openFileRange)(int fd, bool wait);  // an fcntl write lock of the open file on all of it
    };
    static const Calls kSystemCalls;

    GameFolderLock() = default;
    explicit GameFolderLock(const Calls& calls) : calls_(&calls) {}
    ~GameFolderLock();
    GameFolderLock(GameFolderLock&& other) noexcept;
    GameFolderLock& operator=(GameFolderLock&& other) noexcept;
    GameFolderLock(const GameFolderLock&) = delete;
    GameFolderLock& operator=(const GameFolderLock&) = delete;

    bool Held() const { return folderFd_ >= 0 || fileFd_ >= 0; }

    // Takes the lock without waiting. With InUse, holderPid is the
    // process that holds it (0 when unknown); with Unsupported, why says
    // why the folder cannot be locked.
    Result TryTake(const std::string& folder, long& holderPid, Reason& why);
    // Takes the lock, waiting while another game holds it. Where the
    // folder cannot be locked at all, it returns without.
    void Take(const std::string& folder);

    // The failure told to the second game on a folder.
    static ErrorReport InUseReport(const std::string& folder, long holderPid);
    // The failure told where the folder cannot be locked; the game plays
    // there only when asked to with --no-lock.
    static ErrorReport UnsupportedReport(const std::string& folder, const Reason& why);

private:
    Result Lock(const std::string& folder, bool wait, long& holderPid, Reason& why);
    void Release();
    const Calls* calls_ = &kSystemCalls;
    int folderFd_ = -1;  // flock on the folder
    int fileFd_ = -1;    // the lock file: flock beside the folder's, or the fcntl lock alone
};

// The first of the candidate folders that exists, or empty.
std::string FirstFolderThatExists(const std::vector<std::string>& candidates);

// True when the folder holds a file of that name, or one that differs
// only in letter case, as the level reader takes it.
bool FolderHoldsFile(const std::string& folder, const std::string& diskName);

// The number of levels of a block, counted from level 1 while a level
// file of the next number is in one of the folders; at most maxCount.
int CountBlockLevels(const std::string& cp437BlockName, const std::vector<std::string>& folders, int maxCount);

}  // namespace zx
