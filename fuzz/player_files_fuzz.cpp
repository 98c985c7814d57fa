// Fuzzes the player-list and save-file readers with arbitrary contents:
// the same bytes are read as "spin.dat" (whole, and browsed entry by
// entry) and as a save file. What is taken must round-trip: appending a
// player to a list that was read keeps every entry and adds one, and a
// save file written from a record that was read reads back the same.
// A refused file is left on disk as it was.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzScratch.h"
#include "game/PlayerFiles.h"
#include "shell/ProgramStop.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string Contents(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool SameEntries(const std::vector<zx::PlayerEntry>& a, const std::vector<zx::PlayerEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].PlayerName != b[i].PlayerName || a[i].LevelBlockName != b[i].LevelBlockName ||
            a[i].LevelCount != b[i].LevelCount) {
            return false;
        }
    }
    return true;
}

void FuzzList(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    zx::fuzz::WriteInput("spin.dat", data, size);
    std::vector<zx::PlayerEntry> entries;
    try {
        entries = zx::ReadPlayerList(zx::kPlayerListFile);
    } catch (const zx::RunTimeError&) {
        // Refused everywhere: browsing and appending stop before writing.
        bool refused = false;
        try {
            zx::PlayerListBrowser browser;
            browser.Open();
        } catch (const zx::RunTimeError&) {
            refused = true;
        }
        Check(refused);
        std::remove("spin2.dat");
        refused = false;
        try {
            zx::AppendPlayer(zx::PlayerRecord{"Neu", "Zahlengarten", 50, {}, 0});
        } catch (const zx::RunTimeError&) {
            refused = true;
        }
        Check(refused);
        Check(Contents("spin.dat") == input);
        std::ifstream scratch("spin2.dat");
        Check(!scratch.good());
        return;
    }
    Check(entries.size() <= zx::kMaxPlayerCount);

    zx::PlayerListBrowser browser;
    browser.Open();
    Check(browser.Count() == static_cast<int>(entries.size()));
    for (const zx::PlayerEntry& entry : entries) {
        zx::PlayerRecord record;
        browser.ReadEntry(record);
        Check(record.PlayerName.size() <= zx::kMaxPlayerNameLength);
        Check(entry.PlayerName.compare(0, record.PlayerName.size(), record.PlayerName) == 0);
        Check(record.LevelBlockName == entry.LevelBlockName && record.LevelCount == entry.LevelCount);
        Check(entry.LevelCount <= zx::kMaxLevelCount);
    }
    browser.Close();

    if (entries.size() == zx::kMaxPlayerCount) return;  // AppendPlayer refuses; covered by the unit tests
    const zx::PlayerRecord added{"Neu", "Zahlengarten", 50, {}, 0};
    const int number = zx::AppendPlayer(added);
    Check(number == static_cast<int>(entries.size()) + 1);
    Check(SameEntries(zx::ReadPlayerList("spin2.dat"), entries));
    std::vector<zx::PlayerEntry> after = zx::ReadPlayerList(zx::kPlayerListFile);
    Check(after.size() == entries.size() + 1);
    const zx::PlayerEntry last = after.back();
    after.pop_back();
    Check(SameEntries(after, entries));
    Check(last.PlayerName == "Neu" && last.LevelBlockName == "Zahlengarten" && last.LevelCount == 50);
}

void FuzzSave(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    zx::fuzz::WriteInput("sav7.sav", data, size);
    zx::PlayerRecord record;
    record.PlayerName = "Alt";
    record.LevelDone.fill(9);
    const zx::PlayerRecord before = record;
    try {
        zx::ReadSaveFile(7, record);
    } catch (const zx::RunTimeError&) {
        Check(record.PlayerName == before.PlayerName && record.LevelDone == before.LevelDone);
        Check(Contents("sav7.sav") == input);
        return;
    }
    Check(record.PlayerName.size() <= zx::kMaxPlayerNameLength);
    Check(record.LevelCount <= zx::kMaxLevelCount);
    for (int i = 1; i <= zx::kMaxLevelCount; ++i) {
        const auto mark = record.LevelDone[static_cast<std::size_t>(i)];
        // Marks are kept as read; those beyond the count are left alone.
        Check(i <= record.LevelCount || mark == 9);
    }
    record.PlayerNumber = 8;
    zx::WriteSaveFile(record);
    zx::PlayerRecord again;
    zx::ReadSaveFile(8, again);
    Check(again.PlayerName == record.PlayerName && again.LevelBlockName == record.LevelBlockName &&
          again.LevelCount == record.LevelCount);
    for (int i = 1; i <= record.LevelCount; ++i) {
        Check(again.LevelDone[static_cast<std::size_t>(i)] == record.LevelDone[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zx::fuzz::EnterScratchFolder();
    FuzzList(data, size);
    FuzzSave(data, size);
    return 0;
}
