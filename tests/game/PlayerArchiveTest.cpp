// The players' archive taken in by the page: only the files the game
// reads, each read as the game reads it, or nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Files.h"
#include "game/PlayerArchive.h"
#include "platform/Ustar.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// Builds a save of 50 levels in which the first levels, as many as solved says, are marked 1 and
// the rest 0.
std::string Save(const std::string& name, int solved) {
    std::string save = name + "\r\nZahlengarten\r\n50\r\n";
    for (int i = 1; i <= 50; ++i) save += i <= solved ? "1\r\n" : "0\r\n";
    return save;
}

// The order of the names in the list decides the save numbers, so Anna belongs to sav1.sav and
// Bert to sav2.sav. The scratch list holds one player fewer, which must not be taken as a
// contradiction.
const ArchivedFile kList{"spin.dat", "2\r\nAnna\r\nZahlengarten\r\n50\r\nBert\r\nZahlengarten\r\n50\r\n", 1700000000};
const ArchivedFile kScratch{"spin2.dat", "1\r\nAnna\r\nZahlengarten\r\n50\r\n", 1700000000};
const ArchivedFile kAnna{"sav1.sav", Save("Anna", 10), 1700000000};
const ArchivedFile kBert{"sav2.sav", Save("Bert", 0), 1700000000};

std::vector<std::string> Names(const std::vector<ArchivedFile>& files) {
    std::vector<std::string> names;
    for (const ArchivedFile& file : files) names.push_back(file.name);
    return names;
}

TEST(PlayerArchive, TakesTheListedPlayersInTheFoldersOrderByteForByte) {
    test::ScratchDir scratch;
    const fs::path before = fs::current_path();
    std::vector<ArchivedFile> taken;
    std::string error;
    // The files go in back to front, so the order checked below has to come from the function and
    // not from the archive.
    ASSERT_TRUE(TakePlayerArchive(WriteUstar({kBert, kAnna, kScratch, kList}), "check", taken, error)) << error;
    EXPECT_EQ(Names(taken), (std::vector<std::string>{"spin.dat", "spin2.dat", "sav1.sav", "sav2.sav"}));
    EXPECT_EQ(taken[0].bytes, kList.bytes);
    EXPECT_EQ(taken[2].bytes, kAnna.bytes);
    EXPECT_EQ(taken[2].modified, 1700000000);
    // The check works in a folder of its own, and neither that folder nor a changed current
    // directory may be left behind.
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(fs::exists("check")) << "the check folder goes again";
}

TEST(PlayerArchive, RefusesWhatTheGameWouldNotReadOrCannotRead) {
    test::ScratchDir scratch;
    // An empty list file is valid and means no players, so every save beside it is one too many.
    const ArchivedFile empty{"spin.dat", "", 0};
    struct Case {
        const char* what;
        std::vector<ArchivedFile> files;
        const char* says;
    };
    const Case cases[] = {
        {"no list", {kAnna}, "it holds no player list spin.dat"},
        {"a listed player's save missing", {kList, kAnna}, "sav2.sav"},
        {"a save of a player the list does not name",
         {kList, kAnna, kBert, {"sav7.sav", Save("Zed", 3), 0}},
         "sav7.sav: not files the game reads (spin.dat, spin2.dat and the save files of the 2 players in the list, "
         "sav1.sav to sav2.sav)"},
        {"saves and a list of no players",
         {empty, kAnna, {"notes.txt", "x", 0}},
         "sav1.sav, notes.txt: not files the game reads (spin.dat, spin2.dat and the save files of the 0 players in "
         "the list)"},
        {"a file over 1 MiB",
         {kList, kAnna, {"sav2.sav", Save("Bert", 0) + std::string(1 << 20, ' '), 0}},
         "sav2.sav: larger than 1 MiB"},
        {"a scratch list the game cannot read", {kList, kAnna, kBert, {"spin2.dat", "x\r\n", 0}}, "spin2.dat"},
        {"a save the game cannot read", {kList, kAnna, {"sav2.sav", "Bert\r\n", 0}}, "sav2.sav"},
        {"a list the game cannot read", {{"spin.dat", "3\r\nAnna\r\n", 0}}, "spin.dat"},
    };
    // The oversized save is otherwise readable: 174 bytes of a valid file plus 1 MiB of blanks, so
    // only its size can be the reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result starts out filled so that the check for an empty one proves that a refusal
        // clears it.
        std::vector<ArchivedFile> taken{kList};
        std::string error;
        EXPECT_FALSE(TakePlayerArchive(WriteUstar(c.files), "check", taken, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(taken.empty());
        EXPECT_FALSE(fs::exists("check"));
    }
    std::vector<ArchivedFile> taken;
    std::string error;
    // One byte over the limit is enough, and the message about the size shows that it is checked
    // before the content is looked at as an archive.
    EXPECT_FALSE(TakePlayerArchive(std::string(kMaxPlayerArchiveBytes + 1, '\0'), "check", taken, error));
    EXPECT_EQ(error, "the archive is larger than 16 MiB, far more than the players' files");
}

}  // namespace
}  // namespace zx
