// The player files in the current directory: the player list "spin.dat",
// its scratch copy "spin2.dat" and one save file per player.
//
// A file is read whole and checked before anything is used or written:
// a count out of range, or a list that promises more players than it
// holds, stops the program with a run-time error naming the file and the
// line, and no file has been changed by then. Every file is replaced
// whole (see TextFileWriter), so a stop at any moment leaves each one
// either as it was or as it should become.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/PlayerRecord.h"

namespace zx {

inline constexpr std::string_view kPlayerListFile = "spin.dat";
inline constexpr std::string_view kScratchListFile = "spin2.dat";
// The count line of the list and PlayerNumber are one byte.
inline constexpr int kMaxPlayerCount = 255;

// "sav" + number + ".sav".
std::string SaveFileName(int playerNumber);

// Appends the record's name, level block and level count to the player
// list and returns the new player's number. The list as it was is first
// written to the scratch list. A full list (255 players) is refused with
// a run-time error before anything is written.
int AppendPlayer(const PlayerRecord& record);

class GameFolderLock;

// "Neu": makes the record a new player of the game folder (the current
// directory). Under the folder's lock (held, or else taken here and
// waited for), so that no other game numbers a player at the same time,
// the list is read once; the record gets the next number, every mark 0,
// and its save file; then the scratch list and the list with the player
// appended are written. A failure leaves every file as it was.
void CreatePlayer(PlayerRecord& record, const GameFolderLock& held);

// Creates the record's save file anew: name, level block, level count and
// the marks 1..LevelCount.
void WriteSaveFile(const PlayerRecord& record);

// Reads save file playerNumber into the record: name (cut to 20), level
// block, level count and that many marks, each kept as read (only 1
// counts as solved), so that the file is written back as it was. Marks
// above the count are left alone; the caller sets PlayerNumber.
void ReadSaveFile(int playerNumber, PlayerRecord& record);

// One entry of the player list.
struct PlayerEntry {
    std::string PlayerName;  // as long as the line, up to 255
    std::string LevelBlockName;
    std::uint8_t LevelCount = 0;
};

// The whole list, checked; a level block name that the files cannot
// hold (see LevelBlockNameProblem) stops it at its line. Names are kept
// up to 255 characters, so that copying the list keeps them as they were.
std::vector<PlayerEntry> ReadPlayerList(std::string_view fileName);

// Browsing the list for the load screen: Open reads the count, each
// ReadEntry puts the next entry into the first three fields of a record.
// Opening again starts over from the first entry.
class PlayerListBrowser {
public:
    void Open();
    void Close();
    int Count() const { return static_cast<int>(entries_.size()); }
    // Reads the next entry (name cut to 20). Only Count() entries exist.
    void ReadEntry(PlayerRecord& record);

private:
    std::vector<PlayerEntry> entries_;
    std::size_t next_ = 0;
};

}  // namespace zx
