#include "game/PlayerFiles.h"

#include <algorithm>
#include <string>

#include "game/GameFolder.h"
#include "rules/LevelFile.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {

namespace {

// A number that must fit its field; anything else stops the program at
// the line it came from.
int ReadCount(TextFileReader& reader, int max, const Reason& what) {
    const long value = reader.ReadNumber();
    if (value < 0 || value > max) {
        const std::string range = "0.." + std::to_string(max);
        reader.Fail(kRangeCheckError, {what.german + " " + std::to_string(value) + " liegt nicht in " + range,
                                       what.english + " " + std::to_string(value) + " is outside " + range,
                                       {}});
    }
    return static_cast<int>(value);
}

int ReadLevelCount(TextFileReader& reader) {
    return ReadCount(reader, kMaxLevelCount, {"die Levelzahl", "level count", {}});
}

// Every field a file promises must be there: a file cut short would be
// read with invented values and written back with them for good.
std::string ReadWholeText(TextFileReader& reader, std::size_t maxLength, const Reason& what) {
    if (reader.AtEnd()) reader.FailMissing(what);
    return reader.ReadText(maxLength);
}

// A level block name names the player's level files: one that the files
// cannot hold is refused at its line, before anything is written.
std::string ReadBlockName(TextFileReader& reader, const Reason& what) {
    if (reader.AtEnd()) reader.FailMissing(what);
    // One character more than may be, to see a name that is too long.
    std::string name = reader.ReadText(kMaxLevelBlockNameChars + 1);
    if (const std::optional<Reason> problem = LevelBlockNameProblem(name)) reader.Fail(kRangeCheckError, *problem);
    return name;
}

int ReadWholeLevelCount(TextFileReader& reader, const Reason& what) {
    if (reader.OnlyBlanksLeft()) reader.FailMissing(what);
    return ReadLevelCount(reader);
}

void StageList(TextFileWriter& writer, const std::vector<PlayerEntry>& entries) {
    writer.WriteNumber(static_cast<long>(entries.size()));
    for (const PlayerEntry& entry : entries) {
        writer.WriteText(entry.PlayerName);
        writer.WriteText(entry.LevelBlockName);
        writer.WriteNumber(entry.LevelCount);
    }
}

void WriteList(std::string_view fileName, const std::vector<PlayerEntry>& entries) {
    TextFileWriter writer(fileName);
    StageList(writer, entries);
    writer.Commit();
}

}  // namespace

std::string SaveFileName(int playerNumber) { return "sav" + std::to_string(playerNumber) + ".sav"; }

std::vector<PlayerEntry> ReadPlayerList(std::string_view fileName) {
    TextFileReader reader(fileName);
    const int count = ReadCount(reader, kMaxPlayerCount, {"die Spielerzahl", "player count", {}});
    std::vector<PlayerEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        const std::string of = std::to_string(count);
        PlayerEntry entry;
        entry.PlayerName =
            ReadWholeText(reader, kMaxLevelBlockNameChars,
                          {"der Name von Spieler " + n + " (von " + of + ")", "player " + n + " of " + of, {}});
        entry.LevelBlockName =
            ReadBlockName(reader, {"der Level-Block von Spieler " + n, "the level block of player " + n, {}});
        entry.LevelCount = static_cast<std::uint8_t>(
            ReadWholeLevelCount(reader, {"die Levelzahl von Spieler " + n, "the level count of player " + n, {}}));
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
        const std::string max = std::to_string(kMaxPlayerCount);
        throw RunTimeError(kRangeCheckError, kPlayerListFile, 1,
                           {"die Liste hat schon " + max + " Spieler, mehr passen nicht hinein",
                            "the list already holds " + max + " players, no more can be added",
                            "Für weitere Spieler mit --data-dir ORDNER einen neuen Spielordner anlegen."});
    }
    return entries;
}

// The scratch copy holds the list as it was; the list is then replaced
// whole, so a stop between the two writes leaves both whole.
int Append(std::vector<PlayerEntry> entries, const PlayerRecord& record) {
    WriteList(kScratchListFile, entries);
    entries.push_back({record.PlayerName, record.LevelBlockName, record.LevelCount});
    WriteList(kPlayerListFile, entries);
    return static_cast<int>(entries.size());
}

}  // namespace

int AppendPlayer(const PlayerRecord& record) { return Append(ReadListWithRoom(), record); }

void CreatePlayer(PlayerRecord& record, const GameFolderLock& held) {
    GameFolderLock taken;
    if (!held.Held()) taken.Take(".");
    std::vector<PlayerEntry> entries = ReadListWithRoom();
    record.PlayerNumber = static_cast<std::uint8_t>(entries.size() + 1);
    record.LevelDone.fill(0);
    // The save file comes first: a stop between the writes then leaves a
    // save file that the next new player overwrites, never a player in
    // the list without one.
    WriteSaveFile(record);
    // A failed "Neu" leaves every file as it was: the new save file goes
    // again when the list cannot take the player.
    struct RemoveUnlessListed {
        std::string name;
        bool listed = false;
        ~RemoveUnlessListed() {
            if (!listed) RemoveFile(name);
        }
    } saveFile{SaveFileName(record.PlayerNumber)};
    Append(std::move(entries), record);
    saveFile.listed = true;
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
    read.PlayerName = ReadWholeText(reader, kMaxPlayerNameLength, {"der Name des Spielers", "the player's name", {}});
    read.LevelBlockName = ReadBlockName(reader, {"der Level-Block", "the level block", {}});
    read.LevelCount = static_cast<std::uint8_t>(ReadWholeLevelCount(reader, {"die Levelzahl", "the level count", {}}));
    for (int i = 1; i <= read.LevelCount; ++i) {
        const std::string level = std::to_string(i);
        const std::string of = std::to_string(read.LevelCount);
        if (reader.OnlyBlanksLeft()) {
            reader.FailMissing({"die Markierung von Level " + level + " (von " + of + ")",
                                "the mark of level " + level + " (of " + of + ")",
                                {}});
        }
        // Only 1 means solved; any other mark is open and is kept as it
        // was written, so that the file is written back as read.
        read.LevelDone[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
            ReadCount(reader, 255, {"die Markierung von Level " + level, "the mark of level " + level, {}}));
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
