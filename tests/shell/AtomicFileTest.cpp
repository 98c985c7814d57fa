// Replacing a file whole or not at all, and what each writer of the game
// (text files, pictures) makes of a failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "Files.h"
#include "platform/Png.h"
#include "shell/AtomicWrite.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

constexpr int kNobody = 65534;
constexpr int kSkipped = 250;

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Runs a write in a child process, so that the limits it is put under
// (another user, a file size limit) end with it. Its result is the exit
// code: 0 or an errno.
int InChild(const std::function<int()>& write) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(write());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// The disk fills after this many bytes of any file the process writes.
void DiskFullAfter(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The folder can be read but not written, also for root: the child gives
// up root first.
int AsAUserWhoMayNotWrite(const std::function<int()>& write) {
    return InChild([&] {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return kSkipped;
        return write();
    });
}

class AtomicFiles : public ::testing::Test {
protected:
    AtomicFiles() {
        // Another user must reach the folder to be refused inside it.
        fs::permissions(scratch.Path(), fs::perms(0755));
        fs::create_directory("data");
        test::WriteFile("data/spin.dat", "old\r\n");
    }
    ~AtomicFiles() override { fs::permissions("data", fs::perms(0755)); }

    test::ScratchDir scratch;
};

TEST_F(AtomicFiles, ReplacesTheFileWholeKeepingItsModeAndLeavesNoTemporary) {
    fs::permissions("data/spin.dat", fs::perms(0640));
    ASSERT_EQ(AtomicFile("data/spin.dat").Replace("new\r\n"), 0);
    EXPECT_EQ(test::ReadFile("data/spin.dat"), "new\r\n");
    EXPECT_EQ(fs::status("data/spin.dat").permissions(), fs::perms(0640));
    EXPECT_EQ(EntriesIn("data"), 1u);

    // A new file, through a link that stays a link.
    fs::create_symlink("data/new.sav", "link.sav");
    ASSERT_EQ(AtomicFile("link.sav").Replace("Anna\r\n"), 0);
    EXPECT_TRUE(fs::is_symlink("link.sav"));
    EXPECT_EQ(test::ReadFile("data/new.sav"), "Anna\r\n");
}

// Each way a write can fail leaves the old file as it was and no
// temporary beside it.
TEST_F(AtomicFiles, AFailedWriteLeavesTheOldFileAsItWas) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<int()> write;
        int error;
    };
    const Case cases[] = {
        {"a folder that cannot be written", [] { fs::permissions("data", fs::perms(0555)); },
         [] { return AsAUserWhoMayNotWrite([] { return AtomicFile("data/spin.dat").Replace("new\r\n"); }); }, EACCES},
        {"a disk that fills during the write", [] {},
         [] {
             return InChild([] {
                 DiskFullAfter(4096);
                 return AtomicFile("data/spin.dat").Replace(std::string(10000, 'x'));
             });
         },
         EFBIG},
        {"a rename that fails: a folder under the name", [] { fs::create_directories("data/sav1.sav/inside"); },
         [] { return AtomicFile("data/sav1.sav").Replace("new\r\n"); }, EISDIR},
        {"a link that goes round in a circle",
         [] {
             fs::create_symlink("b.sav", "data/a.sav");
             fs::create_symlink("a.sav", "data/b.sav");
         },
         [] { return AtomicFile("data/a.sav").Replace("new\r\n"); }, ELOOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const std::size_t before = EntriesIn("data");
        const int error = c.write();
        fs::permissions("data", fs::perms(0755));
        if (error == kSkipped) {
            ADD_FAILURE() << "could not give up root";
            continue;
        }
        EXPECT_EQ(error, c.error) << std::strerror(error);
        EXPECT_EQ(test::ReadFile("data/spin.dat"), "old\r\n");
        EXPECT_EQ(EntriesIn("data"), before) << "a temporary file was left behind";
    }
    EXPECT_TRUE(fs::is_directory("data/sav1.sav/inside"));
}

TEST_F(AtomicFiles, AStagedFileThatIsNeverInstalledIsRemoved) {
    {
        AtomicFile file("data/spin.dat");
        ASSERT_EQ(file.Stage("new\r\n"), 0);
        EXPECT_EQ(EntriesIn("data"), 2u);
        EXPECT_EQ(test::ReadFile("data/spin.dat"), "old\r\n") << "staging replaces nothing";
    }
    EXPECT_EQ(EntriesIn("data"), 1u);
    EXPECT_EQ(test::ReadFile("data/spin.dat"), "old\r\n");
}

// The writers above report the failure with the file's name and keep the
// old file.
TEST_F(AtomicFiles, TheGamesWritersNameTheFileAndKeepTheOldOne) {
    const int text = InChild([] {
        DiskFullAfter(4096);
        TextFileWriter writer("data", "spin.dat");
        writer.WriteText(std::string(250, 'A'));
        for (int i = 0; i < 100; ++i) writer.WriteText(std::string(250, 'B'));
        try {
            writer.Commit();
        } catch (const RunTimeError& e) {
            const std::string message = e.what();
            return message.find("spin.dat") == std::string::npos ? 1 : 0;
        }
        return 2;
    });
    EXPECT_EQ(text, 0) << "1: the message does not name the file, 2: reported as written";
    EXPECT_EQ(test::ReadFile("data/spin.dat"), "old\r\n");

    RgbImage picture;
    picture.width = 64;
    picture.height = 64;
    picture.pixels.assign(64 * 64, 0x123456);
    std::string error;
    ASSERT_TRUE(WritePng("data/old.png", picture, error)) << error;
    const std::string old = test::ReadFile("data/old.png");
    fs::permissions("data", fs::perms(0555));
    const int png = AsAUserWhoMayNotWrite([&] {
        picture.pixels.assign(64 * 64, 0xABCDEF);
        std::string message;
        if (WritePng("data/old.png", picture, message)) return 2;
        return message.find("data/old.png") == std::string::npos ? 1 : 0;
    });
    EXPECT_EQ(png, 0) << "1: the message does not name the file, 2: reported as written";
    fs::permissions("data", fs::perms(0755));
    EXPECT_EQ(test::ReadFile("data/old.png"), old);
    EXPECT_EQ(EntriesIn("data"), 2u);
}

}  // namespace
}  // namespace zx
