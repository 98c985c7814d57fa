// The players' archive: what we write GNU tar unpacks, what GNU tar packs
// we read, and every kind of damage is refused with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Files.h"
#include "platform/Ustar.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

std::vector<ArchivedFile> Players() {
    std::string save = "Anna\r\nZahlengarten\r\n50\r\n1\r\n";
    for (int i = 2; i <= 50; ++i) save += "0\r\n";
    return {{"spin.dat", "1\r\nAnna\r\nZahlengarten\r\n50\r\n", 1767225600},
            {"spin2.dat", "0\r\n", 1767225601},
            {"sav1.sav", save, 1767225602},
            {"empty", "", 0},
            {"block", std::string(512, 'x'), 42}};
}

void ExpectSame(const std::vector<ArchivedFile>& a, const std::vector<ArchivedFile>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].bytes, b[i].bytes) << a[i].name;
        EXPECT_EQ(a[i].modified, b[i].modified) << a[i].name;
    }
}

TEST(Ustar, ReadsBackWhatItWrote) {
    const std::string archive = WriteUstar(Players());
    EXPECT_EQ(archive.size() % 512, 0u);
    std::vector<ArchivedFile> files;
    std::string error;
    ASSERT_TRUE(ReadUstar(archive, files, error)) << error;
    ExpectSame(files, Players());
    // Written again, the same bytes.
    EXPECT_EQ(WriteUstar(files), archive);
}

// The system's tar, both ways: a desktop unpacks the download into the
// game folder, and packs the game folder for the browser.
TEST(Ustar, IsWhatTheSystemsTarReadsAndWrites) {
    test::ScratchDir scratch;
    const std::vector<ArchivedFile> players = Players();
    test::WriteFile("players.tar", WriteUstar(players));
    fs::create_directory("out");
    ASSERT_EQ(std::system("tar -xf players.tar -C out 2>tar.err"), 0) << test::ReadFile("tar.err");
    for (const ArchivedFile& file : players) {
        EXPECT_EQ(test::ReadFile(fs::path("out") / file.name), file.bytes) << file.name;
        struct stat info {};
        ASSERT_EQ(::stat((fs::path("out") / file.name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mtime, file.modified) << file.name;
    }
    ASSERT_EQ(std::system("tar -tvf players.tar >list.txt"), 0);
    EXPECT_NE(test::ReadFile("list.txt").find("-rw-r--r--"), std::string::npos) << test::ReadFile("list.txt");

    // GNU tar's own format, and the POSIX one, of the whole folder ("./").
    for (const char* format : {"gnu", "ustar", "posix"}) {
        SCOPED_TRACE(format);
        const std::string command = std::string("tar --format=") + format + " -C out -cf packed.tar . 2>tar.err";
        ASSERT_EQ(std::system(command.c_str()), 0) << test::ReadFile("tar.err");
        std::vector<ArchivedFile> files;
        std::string error;
        ASSERT_TRUE(ReadUstar(test::ReadFile("packed.tar"), files, error)) << error;
        std::vector<std::string> names;
        for (const ArchivedFile& file : files) names.push_back(file.name);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"block", "empty", "sav1.sav", "spin.dat", "spin2.dat"}));
        for (const ArchivedFile& file : files) {
            for (const ArchivedFile& player : players) {
                if (player.name == file.name) {
                    EXPECT_EQ(file.bytes, player.bytes) << file.name;
                }
            }
        }
    }
}

std::string WithByte(std::string archive, std::size_t at, char value) {
    archive[at] = value;
    return archive;
}

// A header whose fields are changed, with its checksum made right again.
std::string Edited(std::string archive, std::size_t offset, std::string_view value) {
    std::copy(value.begin(), value.end(), archive.begin() + static_cast<std::ptrdiff_t>(offset));
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(archive[i]);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06o", static_cast<unsigned>(sum));
    std::copy(digits, digits + 7, archive.begin() + 148);
    return archive;
}

TEST(Ustar, RefusesEveryKindOfDamage) {
    const std::string good = WriteUstar(Players());
    const std::string one = WriteUstar({Players()[0]});
    struct Case {
        const char* what;
        std::string archive;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"not a tar at all", std::string(2048, 'z'), "checksum"},
        {"a flipped byte in a header", WithByte(good, 10, 'X'), "checksum"},
        {"cut inside a file", good.substr(0, 512 + 10), "cut off"},
        {"cut after a header", good.substr(0, 512), "cut off"},
        {"cut before the end marker", good.substr(0, good.size() - 1024), "cut off"},
        {"a wrong magic", Edited(one, 257, std::string("tarus\0", 6)), "ustar"},
        {"a size past the end", Edited(one, 124, "00000077777"), "cut off"},
        {"a size that is no number", Edited(one, 124, "0000000009x"), "size"},
        {"a symbolic link", Edited(one, 156, "2"), "not a plain file"},
        {"a file in a folder", Edited(one, 0, std::string("sub/spin.dat\0", 13)), "top folder"},
        {"a way out of the folder", Edited(one, 0, std::string("../spin.dat\0", 12)), "top folder"},
        {"a name twice", WriteUstar({Players()[0], Players()[0]}), "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ArchivedFile> files{{"left over", "", 0}};
        std::string error;
        EXPECT_FALSE(ReadUstar(c.archive, files, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(files.empty());
    }
}

}  // namespace
}  // namespace zx
