#include "game/PlayerFiles.h"

#include <algorithm>
#include <string>

#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {

namespace {

// A number that must fit its field; anything else stops the program at
// the line it came from.
int ReadCount(TextFileReader& reader, int max, std::string_view what) {
    const long value = reader.ReadNumber();
    if (value < 0 || value > max) {
        reader.Fail(kRangeCheckError,
                    std::string(what) + " " + std::to_string(value) + " is outside 0.." + std::to_string(max));
    }
    return static_cast<int>(value);
}

int ReadLevelCount(TextFileReader& reader) { return ReadCount(reader, kMaxLevelCount, "level count"); }

// Every field a file promises must be there: a file cut short would be
// read with invented values and written back with them for good.
std::string ReadWholeText(TextFileReader& reader, std::size_t maxLength, const std::string& what) {
    if (reader.AtEnd()) reader.FailMissing(what);
    return reader.ReadText(maxLength);
}

int ReadWholeLevelCount(TextFileReader& reader, const std::string& what) {
    if (reader.OnlyBlanksLeft()) reader.FailMissing(what);
    return ReadLevelCount(reader);
}

void WriteList(std::string_view fileName, const std::vector<PlayerEntry>& entries) {
    TextFileWriter writer(fileName);
    writer.WriteNumber(static_cast<long>(entries.size()));
    for (const PlayerEntry& entry : entries) {
        writer.WriteText(entry.PlayerName);
        writer.WriteText(entry.LevelBlockName);
        writer.WriteNumber(entry.LevelCount);
    }
    writer.Commit();
}

}  // namespace

std::string SaveFileName(int playerNumber) { return "sav" + std::to_string(playerNumber) + ".sav"; }

std::vector<PlayerEntry> ReadPlayerList(std::string_view fileName) {
    TextFileReader reader(fileName);
    const int count = ReadCount(reader, kMaxPlayerCount, "player count");
    std::vector<PlayerEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        const std::string player = "player " + std::to_string(k);
        PlayerEntry entry;
        entry.PlayerName = ReadWholeText(reader, kMaxLevelBlockNameLength, player + " of " + std::to_string(count));
        entry.LevelBlockName = ReadWholeText(reader, kMaxLevelBlockNameLength, "the level block of " + player);
        entry.LevelCount = static_cast<std::uint8_t>(ReadWholeLevelCount(reader, "the level count of " + player));
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

// The list, refused when it has no room for one more player: the count
// line and PlayerNumber would wrap, and the new player would take over
// the first player's save file.
std::vector<PlayerEntry> ReadListWithRoom() {
    std::vector<PlayerEntry> entries = ReadPlayerList(kPlayerListFile);
    if (static_cast<int>(entries.size()) >= kMaxPlayerCount) {
        throw RunTimeError(
            kRangeCheckError, kPlayerListFile, 1,
            "the list already holds " + std::to_string(kMaxPlayerCount) + " players, no more can be added");
    }
    return entries;
}

}  // namespace

int NextPlayerNumber() { return static_cast<int>(ReadListWithRoom().size()) + 1; }

int AppendPlayer(const PlayerRecord& record) {
    std::vector<PlayerEntry> entries = ReadListWithRoom();
    // The scratch copy holds the list as it was; the list is then
    // replaced whole, so a stop between the two writes leaves both whole.
    WriteList(kScratchListFile, entries);
    entries.push_back({record.PlayerName, record.LevelBlockName, record.LevelCount});
    WriteList(kPlayerListFile, entries);
    return static_cast<int>(entries.size());
}

void WriteSaveFile(const PlayerRecord& record) {
    TextFileWriter writer(SaveFileName(record.PlayerNumber));
    writer.WriteText(record.PlayerName);
    writer.WriteText(record.LevelBlockName);
    const int count = std::min<int>(record.LevelCount, kMaxLevelCount);
    writer.WriteNumber(count);
    for (int i = 1; i <= count; ++i) writer.WriteNumber(record.LevelDone[static_cast<std::size_t>(i)]);
    writer.Commit();
}

void ReadSaveFile(int playerNumber, PlayerRecord& record) {
    // Read into a copy, so that a bad file leaves the record as it was.
    PlayerRecord read = record;
    TextFileReader reader(SaveFileName(playerNumber));
    read.PlayerName = ReadWholeText(reader, kMaxPlayerNameLength, "the player's name");
    read.LevelBlockName = ReadWholeText(reader, kMaxLevelBlockNameLength, "the level block");
    read.LevelCount = static_cast<std::uint8_t>(ReadWholeLevelCount(reader, "the level count"));
    for (int i = 1; i <= read.LevelCount; ++i) {
        if (reader.OnlyBlanksLeft()) {
            reader.FailMissing("the mark of level " + std::to_string(i) + " (of " + std::to_string(read.LevelCount) +
                               ")");
        }
        // Only 1 means solved; every other value is open and is kept as 0,
        // so that the file is written back with 0 and 1 only.
        read.LevelDone[static_cast<std::size_t>(i)] = reader.ReadNumber() == 1 ? 1 : 0;
    }
    record = std::move(read);
}

void PlayerListBrowser::Open() {
    entries_ = ReadPlayerList(kPlayerListFile);
    next_ = 0;
}

void PlayerListBrowser::Close() {
    entries_.clear();
    next_ = 0;
}

void PlayerListBrowser::ReadEntry(PlayerRecord& record) {
    if (next_ >= entries_.size()) return;
    const PlayerEntry& entry = entries_[next_++];
    record.PlayerName = entry.PlayerName.substr(0, kMaxPlayerNameLength);
    record.LevelBlockName = entry.LevelBlockName;
    record.LevelCount = entry.LevelCount;
}

}  // namespace zx
