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

// Checks WriteUstar and ReadUstar against each other, against the tar command run through the
// shell, and against archives altered byte by byte. Players supplies the sample files: one is
// empty and one fills exactly one 512-byte block, so that no padding follows it. WeList and
// TarLists turn one archive into two comparable lists, ours and tar's. Edited changes a header and
// mends its checksum, so that a test reaches the check behind the checksum, while WithByte leaves
// the checksum wrong on purpose. Pax builds on Edited to put an extended header in front of
// another archive.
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
    // The assertion ends only this helper, not the calling test; it is needed before the loop,
    // which indexes b by the size of a.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].bytes, b[i].bytes) << a[i].name;
        EXPECT_EQ(a[i].modified, b[i].modified) << a[i].name;
    }
}

TEST(Ustar, ReadsBackWhatItWrote) {
    const std::string archive = WriteUstar(Players());
    // A tar archive is made of 512-byte blocks, so headers, padded contents and end marker must
    // add up to a multiple of that.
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
    // What tar complains about goes to a file, so that a failure can show it in the test's
    // message.
    ASSERT_EQ(std::system("tar -xf players.tar -C out 2>tar.err"), 0) << test::ReadFile("tar.err");
    for (const ArchivedFile& file : players) {
        EXPECT_EQ(test::ReadFile(fs::path("out") / file.name), file.bytes) << file.name;
        struct stat info {};
        ASSERT_EQ(::stat((fs::path("out") / file.name).c_str(), &info), 0);
        // tar restores the modification time from the header, so this checks that field as an
        // outside reader understands it, down to time 0 for the empty file.
        EXPECT_EQ(info.st_mtime, file.modified) << file.name;
    }
    ASSERT_EQ(std::system("tar -tvf players.tar >list.txt"), 0);
    EXPECT_NE(test::ReadFile("list.txt").find("-rw-r--r--"), std::string::npos) << test::ReadFile("list.txt");

    // GNU tar's own format, and the POSIX one, of the whole folder ("./").
    for (const char* format : {"gnu", "ustar", "posix"}) {
        SCOPED_TRACE(format);
        // The archive lies beside the folder, not in it: -C moves tar into out only for the files
        // it packs, so packed.tar does not end up in itself.
        const std::string command = std::string("tar --format=") + format + " -C out -cf packed.tar . 2>tar.err";
        ASSERT_EQ(std::system(command.c_str()), 0) << test::ReadFile("tar.err");
        std::vector<ArchivedFile> files;
        std::string error;
        ASSERT_TRUE(ReadUstar(test::ReadFile("packed.tar"), files, error)) << error;
        std::vector<std::string> names;
        for (const ArchivedFile& file : files) names.push_back(file.name);
        // tar packs a folder in the order the file system lists it, which is not fixed, so the
        // names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        // Packing "." also stores an entry for the folder itself. It must not show up here, and
        // the files must come without their leading "./".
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

struct Listed {
    std::string name;
    std::uint64_t size;
    bool operator==(const Listed&) const = default;
    // GoogleTest finds this by argument lookup and prints names and sizes when two lists differ.
    friend void PrintTo(const Listed& listed, std::ostream* out) { *out << listed.name << " " << listed.size; }
};

// Names and sizes as `tar -tv` lists them (names as they are, owners as
// numbers, so that the fifth field on is the name).
std::vector<Listed> TarLists(const std::string& archive) {
    // The archive's name goes into the command unquoted, so it has to be a plain one, as pax.tar
    // and one.tar are.
    const std::string command = "tar --quoting-style=literal --numeric-owner -tvf " + archive + " >list.txt 2>tar.err";
    EXPECT_EQ(std::system(command.c_str()), 0) << test::ReadFile("tar.err");
    std::vector<Listed> listed;
    std::istringstream lines(test::ReadFile("list.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string mode, owner, date, time;
        std::uint64_t size = 0;
        // With numeric owners a line looks like "-rw-r--r-- 1000/1000 600 2026-01-01 00:00 mit
        // Leerzeichen": owner and group are one field, and five reads stop just before the name.
        fields >> mode >> owner >> size >> date >> time;
        std::string name;
        // The rest of the line is taken whole, since a name may hold spaces; reading it with >>
        // would leave only "mit".
        std::getline(fields >> std::ws, name);
        listed.push_back({name, size});
    }
    return listed;
}

std::vector<Listed> WeList(const std::string& archive, std::string& error) {
    std::vector<ArchivedFile> files;
    std::vector<Listed> listed;
    if (!ReadUstar(test::ReadFile(archive), files, error)) return listed;
    // The size is that of the bytes really read, so a wrong length shows up even if the header was
    // understood.
    for (const ArchivedFile& file : files) listed.push_back({file.name, file.bytes.size()});
    return listed;
}

// The pax format of the system's tar: long and odd names in extended
// headers, which are what the desktop unpacks, and so what we read.
TEST(Ustar, ReadsThePaxFormatAsTheSystemsTarListsIt) {
    test::ScratchDir scratch;
    fs::create_directory("in");
    // The first two names are longer than the 100 bytes of a header's name field. The others hold
    // spaces, UTF-8 bytes, equals signs, the look of a record ("20 path=x") or a leading dash.
    const std::vector<std::string> names = {std::string(150, 'n'),
                                            std::string(255, 'l'),
                                            "mit Leerzeichen",
                                            "\xc3\x9cmlaut \xc3\xb6.sav",
                                            "a=b=c",
                                            "20 path=x",
                                            "-strich",
                                            "sav1.sav"};
    // The closing "--" ends tar's options; without it "-strich" would be taken for one.
    std::string command = "tar --format=posix -C in -cf pax.tar --";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Each file gets a size of its own, from 0 to 2100 bytes, so that contents given to the
        // wrong name are noticed, and files of several blocks occur too.
        test::WriteFile(fs::path("in") / names[i], std::string(i * 300, 'x'));
        command += " '" + names[i] + "'";
    }
    ASSERT_EQ(std::system((command + " 2>tar.err").c_str()), 0) << test::ReadFile("tar.err");
    std::string error;
    const std::vector<Listed> ours = WeList("pax.tar", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ours, TarLists("pax.tar"));
    // Two lists that both lack a file would still be equal; the count rules that out.
    EXPECT_EQ(ours.size(), names.size());

    // Records put in by the system's tar itself: a size that overrides
    // the header's is read as tar reads it; a path is checked as any
    // name is; a link target or a sparse map makes it no plain file.
    test::WriteFile("spin.dat", "1\r\nAnna\r\nZahlengarten\r\n50\r\n");
    struct Case {
        const char* what;
        const char* options;
        const char* refusal;  // empty: read, and listed as tar lists it
    };
    // With ":=" tar writes the record into the extended header of the file itself. In the first
    // case 5 replaces the real 27 bytes; both round up to one block, so the end marker is still
    // found where it is.
    const Case cases[] = {
        {"a shorter size", "--pax-option=size:=5", ""},
        {"a path to a file in the top folder", "--pax-option=path:=sav2.sav", ""},
        {"a path out of the folder", "--pax-option=path:=../../etc/evil",
         "../../etc/evil: not a file name in the top folder"},
        {"a path into a folder", "--pax-option=path:=sub/spin.dat", "sub/spin.dat: not a file name in the top folder"},
        {"a link target", "--pax-option=linkpath:=/etc/passwd",
         "spin.dat: not a plain file (its extended header has linkpath)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(
            std::system((std::string("tar --format=posix ") + c.options + " -cf one.tar spin.dat 2>tar.err").c_str()),
            0)
            << test::ReadFile("tar.err");
        const std::vector<Listed> read = WeList("one.tar", error);
        if (*c.refusal == '\0') {
            EXPECT_EQ(error, "");
            EXPECT_EQ(read, TarLists("one.tar"));
        } else {
            EXPECT_EQ(error, c.refusal);
            EXPECT_TRUE(read.empty());
        }
        // The message is shared by the cases and the sparse check below, so one refusal must not
        // be mistaken for the next.
        error.clear();
    }
    // truncate makes a hole of 1 MiB and printf adds one byte behind it, which gives tar a hole to
    // describe in a sparse map.
    ASSERT_EQ(std::system("truncate -s 1M sparse && printf x >>sparse && "
                          "tar --format=posix --sparse -cf sparse.tar sparse 2>tar.err"),
              0)
        << test::ReadFile("tar.err");
    EXPECT_TRUE(WeList("sparse.tar", error).empty());
    EXPECT_NE(error.find("not a plain file (its extended header has GNU.sparse."), std::string::npos) << error;
}

std::string WithByte(std::string archive, std::size_t at, char value) {
    // The archive is a copy, so the caller's stays as it was.
    archive[at] = value;
    return archive;
}

// A header whose fields are changed, with its checksum made right again.
std::string Edited(std::string archive, std::size_t offset, std::string_view value) {
    // Nothing checks the length: the value has to fit its field, and brings its own NUL where it
    // is shorter than what stood there.
    std::copy(value.begin(), value.end(), archive.begin() + static_cast<std::ptrdiff_t>(offset));
    std::uint64_t sum = 0;
    // The checksum is the sum of the header's 512 unsigned bytes, with its own field, bytes 148 to
    // 155, counted as spaces.
    for (std::size_t i = 0; i < 512; ++i) sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(archive[i]);
    char digits[8];
    // Six octal digits are enough: 512 times 255 is 130560, or 377000 in octal.
    std::snprintf(digits, sizeof digits, "%06o", static_cast<unsigned>(sum));
    // Seven bytes are copied, the digits and their NUL; the field's eighth byte stays as it was
    // written.
    std::copy(digits, digits + 7, archive.begin() + 148);
    return archive;
}

// Headers as older and other tars write them, read as ours.
TEST(Ustar, ReadsOldAndGnuHeadersOfPlainFilesAsItsOwn) {
    const std::string one = WriteUstar({Players()[0]});
    struct Case {
        const char* what;
        std::string archive;
    };
    // Offset 0 is the name, 156 the type and 257 the magic. Strings with a NUL inside are given
    // their length, since a bare literal would end at the first NUL.
    const Case cases[] = {
        {"a plain file of the old type NUL", Edited(one, 156, std::string(1, '\0'))},
        {"GNU tar's magic", Edited(one, 257, std::string("ustar  \0", 8))},
        {"a name under ./", Edited(one, 0, std::string("./spin.dat\0", 11))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ArchivedFile> files;
        std::string error;
        ASSERT_TRUE(ReadUstar(c.archive, files, error)) << error;
        ExpectSame(files, {Players()[0]});
    }
}

// An extended header of the pax format, of type x or g, holding records.
std::string Pax(const std::string& records, char type = 'x') {
    // The records are written as the contents of an ordinary file, which gives them a right size
    // field and padding to a full block.
    const std::string archive = WriteUstar({{"PaxHeader", records, 0}});
    // The last 1024 bytes are the end marker, two zero blocks. They must go, or the archive
    // appended after this header would lie behind the end.
    return Edited(archive.substr(0, archive.size() - 1024), 156, std::string(1, type));
}

TEST(Ustar, RefusesEveryKindOfDamage) {
    const std::string good = WriteUstar(Players());
    const std::string one = WriteUstar({Players()[0]});
    struct Case {
        const char* what;
        std::string archive;
        // A part of the message is enough, but it must name the right reason: a refusal on other
        // grounds fails the case.
        const char* says;
    };
    // A record's length counts its own digits, the space and the newline: "9 size=x\n" is 9 bytes,
    // so only the value is wrong there, while "99 path=a\n" claims more than there is. The size
    // 77777 is octal for 32767, far past the end of an archive with one small file. The global
    // path renames both files to abc, which is why the second one is refused.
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
        {"a hard link", Edited(one, 156, "1"), "not a plain file"},
        {"a long name of GNU tar", Edited(one, 156, "L"), "not a plain file"},
        {"a folder", Edited(one, 156, "5"), "not a plain file"},
        {"a size in an extended header that is no number", Pax("9 size=x\n") + one,
         "extended header at byte 0 is damaged"},
        {"an extended record longer than its header", Pax("99 path=a\n") + one, "extended header at byte 0 is damaged"},
        {"an extended record without =", Pax("9 pathab\n") + one, "extended header at byte 0 is damaged"},
        {"an extended header with no file after it", Pax("12 path=abc\n") + WriteUstar({}), "no file after it"},
        {"a path with a NUL", Pax(std::string("12 path=a\0c\n", 12)) + one, "not a file name in the top folder"},
        {"a global path for every file", Pax("12 path=abc\n", 'g') + WriteUstar({Players()[0], Players()[1]}),
         "abc: in the archive twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list starts with an entry in it, so that the last check shows a refused read empties
        // it.
        std::vector<ArchivedFile> files{{"left over", "", 0}};
        std::string error;
        EXPECT_FALSE(ReadUstar(c.archive, files, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(files.empty());
    }
}

}  // namespace
}  // namespace zx
