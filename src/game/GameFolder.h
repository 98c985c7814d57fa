// Where the game plays: the one folder whose player list, save files and
// levels it reads and writes by plain name, and the installed level
// folder that lends it the levels it does not hold itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    std::string folder;  // absolute; empty when error is set
    From from = From::CurrentFolder;
    std::string error;
};

// --data-dir if given; else the current folder if it holds a player list,
// as the game has always run; else $XDG_DATA_HOME/zomperix, or
// ~/.local/share/zomperix when that is unset or not absolute.
GameFolderChoice ChooseGameFolder(const FolderFacts& facts);

// Makes the folder (with its parents) and an empty player list in it
// when they are missing, and checks that the game can write there.
// False with a message naming the folder and the problem.
bool PrepareGameFolder(const std::string& folder, std::string& error);

// The first of the candidate folders that exists, or empty.
std::string FirstFolderThatExists(const std::vector<std::string>& candidates);

// True when the folder holds a file of that name, or one that differs
// only in letter case, as the level reader takes it.
bool FolderHoldsFile(const std::string& folder, const std::string& diskName);

// The number of levels of a block, counted from level 1 while a level
// file of the next number is in one of the folders; at most maxCount.
int CountBlockLevels(const std::string& cp437BlockName, const std::vector<std::string>& folders, int maxCount);

}  // namespace zx
