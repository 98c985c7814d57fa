// Where the game plays: the choice of the game folder, its first start,
// the levels lent by the installed level folder, and the block that new
// players get.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "TestSupport.h"
#include "game/GameFolder.h"
#include "game/LoadLevel.h"
#include "game/NewPlayer.h"
#include "shell/ProgramStop.h"

namespace zx {
namespace {

namespace fs = std::filesystem;
using From = GameFolderChoice::From;

// Follows the game folder from its choice to its use: ChooseGameFolder turns given facts into a
// folder or an error, PrepareGameFolder makes the folder and its player list, and GameFolderLock
// keeps a second game out of it. CountBlockLevels, LoadLevel and NewPlayer then work with the
// levels and players found there. The choice gets its facts as plain values, while the other tests
// use real files in a scratch folder that is the current directory, so relative names land inside
// it. Errors arrive as an ErrorReport or usage text, as a lock result with a Reason, or as a
// RunTimeError, and each test checks the form its function uses.
TEST(GameFolderChoice, FollowsTheOptionThenTheCurrentFolderThenTheDataFolder) {
    struct Case {
        const char* what;
        // In order: the --data-dir option, the current folder, whether a player list lies there,
        // XDG_DATA_HOME and HOME. An option that was not given is nullopt, which differs from one
        // given empty: the first moves on to the next rule, the second is an error.
        FolderFacts facts;
        std::string folder;  // empty: an error
        From from;
        std::string error = {};  // its words
    };
    const Case cases[] = {
        {"--data-dir, absolute",
         {"/srv/spiel", "/home/anna/x", false, "/home/anna/d", "/home/anna"},
         "/srv/spiel",
         From::Option},
        {"--data-dir, relative to the current folder",
         {"saves/", "/home/anna/x", false, "", "/home/anna"},
         "/home/anna/x/saves",
         From::Option},
        {"--data-dir wins over a player list here",
         {"/srv/spiel", "/home/anna/x", true, "", "/home/anna"},
         "/srv/spiel",
         From::Option},
        {"--data-dir empty",
         {"", "/home/anna/x", true, "", "/home/anna"},
         "",
         From::Option,
         "--data-dir: the folder name is empty"},
        {"a player list here: the old way",
         {std::nullopt, "/home/anna/x", true, "/home/anna/d", "/home/anna"},
         "/home/anna/x",
         From::CurrentFolder},
        {"XDG_DATA_HOME",
         {std::nullopt, "/home/anna/x", false, "/home/anna/d/", "/home/anna"},
         "/home/anna/d/zomperix",
         From::PlayerData},
        {"XDG_DATA_HOME relative: ignored",
         {std::nullopt, "/home/anna/x", false, "d", "/home/anna"},
         "/home/anna/.local/share/zomperix",
         From::PlayerData},
        {"only HOME",
         {std::nullopt, "/", false, "", "/home/anna"},
         "/home/anna/.local/share/zomperix",
         From::PlayerData},
        {"no home at all",
         {std::nullopt, "/", false, "", ""},
         "",
         From::PlayerData,
         "Kein Spielordner: HOME ist nicht gesetzt, und der Heimatordner des Kontos ist unbekannt."},
        {"HOME relative: not \"not set\"",
         {std::nullopt, "/", false, "", "anna"},
         "",
         From::PlayerData,
         "Kein Spielordner: HOME=anna: HOME ist kein absoluter Pfad (er beginnt nicht mit /). HOME auf"},
    };
    for (const Case& c : cases) {
        const GameFolderChoice choice = ChooseGameFolder(c.facts);
        // Compared as exact text, so slashes count: "/home/anna/d/" must give
        // "/home/anna/d/zomperix" with a single slash, and "saves/" must lose its last one.
        EXPECT_EQ(choice.folder, c.folder) << c.what;
        EXPECT_EQ(choice.from, c.from) << c.what;
        // usageError is looked at only when failure is unset, so a second error would go unseen
        // here; the last check of the loop makes sure that both are never set together.
        const std::string error = choice.failure ? TerminalLine(*choice.failure) : choice.usageError;
        if (c.error.empty()) {
            EXPECT_EQ(error, "") << c.what;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
        EXPECT_FALSE(choice.failure && !choice.usageError.empty()) << "one kind of failure: " << c.what;
    }
}

TEST(GameFolderPreparation, MakesTheFolderAndAnEmptyListOnceAndRefusesWhatItCannotWrite) {
    test::ScratchDir scratch;
    // None of the four folders below the scratch folder exists yet, so the parents have to be made
    // as well.
    const std::string folder = (scratch.Path() / "home/.local/share/zomperix").string();
    bool made = false;
    std::optional<ErrorReport> failure = PrepareGameFolder(folder, &made);
    ASSERT_FALSE(failure) << TerminalLine(*failure);
    EXPECT_TRUE(made);
    EXPECT_EQ(test::ReadFile(folder + "/spin.dat"), "");

    // A second start keeps the players.
    test::WriteFile(folder + "/spin.dat", "1\r\nAnna\r\nZahlengarten\r\n50\r\n");
    // made still holds true from the first call, so the call itself must set it to false for a
    // folder that was there before.
    failure = PrepareGameFolder(folder, &made);
    ASSERT_FALSE(failure) << TerminalLine(*failure);
    EXPECT_FALSE(made) << "there before";
    EXPECT_EQ(test::ReadFile(folder + "/spin.dat"), "1\r\nAnna\r\nZahlengarten\r\n50\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "nothing else written";

    test::WriteFile("datei", "x");
    // Two ways to fail: the name is taken by an ordinary file, or the folder would have to lie
    // beneath one.
    for (const std::string& bad : {(scratch.Path() / "datei").string(), (scratch.Path() / "datei/unter").string()}) {
        failure = PrepareGameFolder(bad);
        ASSERT_TRUE(failure) << bad;
        EXPECT_EQ(failure->place, bad);
        EXPECT_NE(TerminalLine(*failure).find("--data-dir ORDNER einen anderen Spielordner wählen."), std::string::npos)
            << TerminalLine(*failure);
    }
    EXPECT_EQ(test::ReadFile("datei"), "x");
}

TEST(BlockLevels, CountFromOneWhileTheNextFileIsInOneOfTheFolders) {
    test::ScratchDir scratch;
    fs::create_directories("installed");
    test::WriteFile("Eigene1.lvl", "");
    test::WriteFile("EIGENE2.LVL", "");  // the reader takes any letter case
    test::WriteFile("installed/Eigene3.lvl", "");
    test::WriteFile("Eigene5.lvl", "");  // after a gap: not part of the block
    // Levels 1 and 2 lie in the game folder and 3 only in the installed one. Level 4 is in
    // neither, so the count stops at 3 although a fifth file exists.
    EXPECT_EQ(CountBlockLevels("Eigene", {".", "installed"}, 50), 3);
    EXPECT_EQ(CountBlockLevels("Eigenes Spiel", {".", "installed"}, 50), 3) << "named by its first six letters";
    // Without the installed folder the gap already comes at level 3.
    EXPECT_EQ(CountBlockLevels("Eigene", {"."}, 50), 2);
    // The last argument is an upper limit: the third level is there but is not counted.
    EXPECT_EQ(CountBlockLevels("Eigene", {".", "installed"}, 2), 2);
    EXPECT_EQ(CountBlockLevels("Fremde", {".", "installed"}, 50), 0);
    EXPECT_EQ(CountBlockLevels("Eigene", {".", ""}, 50), 2) << "an empty folder is no folder";
}

// One game per folder, whatever a player or another program left at the
// lock file's name: the second game on a folder is refused, never a link
// is followed, and the lock goes with the first game.
TEST(GameFolderLock, KeepsASecondGameOutWhateverLiesAtTheLockFile) {
    struct Case {
        const char* what;
        // Called only after the scratch folder and "g" have been made, since its paths are
        // relative to them.
        std::function<void()> lay;  // in the game folder "g"
        // True where the second game can learn the first one's process id from an ordinary lock
        // file. With a link, a folder or a pipe at that name the lock must still hold, but the
        // holder is reported as 0.
        bool notesHolder;
    };
    const Case cases[] = {
        {"no lock file yet", [] {}, true},
        {"a lock file left by a game before", [] { test::WriteFile("g/zomperix.lock", "12345\n"); }, true},
        {"a dangling link", [] { fs::create_symlink("../nowhere", "g/zomperix.lock"); }, false},
        {"a link to a file outside",
         [] {
             test::WriteFile("outside", "keep");
             fs::create_symlink("../outside", "g/zomperix.lock");
         },
         false},
        {"a folder", [] { fs::create_directory("g/zomperix.lock"); }, false},
        {"a named pipe", [] { ASSERT_EQ(::mkfifo("g/zomperix.lock", 0644), 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that "outside" or a lock file from one case cannot decide
        // the next.
        test::ScratchDir scratch;
        fs::create_directory("g");
        c.lay();
        // Starts at a value that no case expects, so an expected 0 has to be written by TryTake.
        long holder = -1;
        Reason why;
        {
            // The inner block ends the life of both locks before "after" tries; the first one's
            // destructor is what frees the folder.
            GameFolderLock first;
            ASSERT_EQ(first.TryTake("g", holder, why), GameFolderLock::Result::Taken) << why.german;
            GameFolderLock second;
            EXPECT_EQ(second.TryTake("g", holder, why), GameFolderLock::Result::InUse);
            EXPECT_FALSE(second.Held());
            // Both locks belong to this process, so the holder is its own id. In the case with
            // "12345" left in the file this also shows that the first lock replaced the old note.
            EXPECT_EQ(holder, c.notesHolder ? static_cast<long>(::getpid()) : 0);
        }
        GameFolderLock after;
        EXPECT_EQ(after.TryTake("g", holder, why), GameFolderLock::Result::Taken) << "the lock went with the first";
        EXPECT_FALSE(fs::exists("nowhere")) << "nothing made through the link";
        if (fs::exists("outside")) {
            // Had the link been followed for writing, the process id would have replaced this
            // text.
            EXPECT_EQ(test::ReadFile("outside"), "keep");
        }
    }
}

TEST(GameFolderLock, AGameOfTheLastReleaseHoldingOnlyTheLockFileKeepsTheFolder) {
    test::ScratchDir scratch;
    test::WriteFile("zomperix.lock", "4242\n");
    // The test plays the other game itself. A flock belongs to the open file, not to the process,
    // so this descriptor conflicts with the one TryTake opens although both are in one process.
    const int old = ::open("zomperix.lock", O_RDWR | O_CLOEXEC);
    ASSERT_GE(old, 0);
    ASSERT_EQ(::flock(old, LOCK_EX), 0);
    GameFolderLock lock;
    long holder = 0;
    Reason why;
    EXPECT_EQ(lock.TryTake(".", holder, why), GameFolderLock::Result::InUse);
    // The number comes from the file's text and is not the id of the process that really holds the
    // lock.
    EXPECT_EQ(holder, 4242);
    ::close(old);
    // Closing the only descriptor of that open file released its flock, and a lock object that was
    // refused once can try again.
    EXPECT_EQ(lock.TryTake(".", holder, why), GameFolderLock::Result::Taken) << why.german;
}

// Fails as the system call would, with -1 and errno set, on a file system that offers no such
// lock.
int NoFlock(int, int) {
    errno = ENOLCK;
    return -1;
}
// Goes in the second place of GameFolderLock::Calls; together with NoFlock it leaves no kind of
// lock to be had.
int NoFcntlLock(int, bool) {
    errno = ENOLCK;
    return -1;
}

// A file system without flock: the lock file's fcntl lock keeps the second
// game out; where neither can be had, the game is told the true reason.
TEST(GameFolderLock, WithoutFlockTakesAnFcntlLockOnTheLockFileElseSaysWhyNot) {
    test::ScratchDir scratch;
    // Only flock is replaced; the second call stays the system's own, so this case takes real
    // fcntl locks.
    static const GameFolderLock::Calls fcntlOnly{NoFlock, GameFolderLock::kSystemCalls.openFileRange};
    static const GameFolderLock::Calls none{NoFlock, NoFcntlLock};
    long holder = 0;
    Reason why;
    {
        GameFolderLock first(fcntlOnly), second(fcntlOnly);
        ASSERT_EQ(first.TryTake(".", holder, why), GameFolderLock::Result::Taken) << why.german;
        EXPECT_TRUE(first.Held());
        // A classic fcntl lock belongs to the process and would let this second lock through. The
        // refusal needs a lock tied to the open file.
        EXPECT_EQ(second.TryTake(".", holder, why), GameFolderLock::Result::InUse);
        EXPECT_EQ(holder, static_cast<long>(::getpid()));
    }
    struct Case {
        const char* what;
        const GameFolderLock::Calls* calls;
        std::function<void()> lay;
        // A part of the German reason that must appear in it, not the whole text.
        const char* says;
    };
    const Case cases[] = {
        {"the lock file a link", &fcntlOnly, [] { fs::create_symlink("nowhere", "zomperix.lock"); },
         "das Dateisystem kennt keine Sperren mit flock, und zomperix.lock ist eine symbolische Verknüpfung"},
        {"the lock file a folder", &fcntlOnly, [] { fs::create_directory("zomperix.lock"); },
         "zomperix.lock ist ein Ordner"},
        {"no fcntl locks either", &none, [] {}, "das Dateisystem kennt keine Sperren mit flock und keine mit fcntl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so what the block above or the last case left must go first.
        // remove_all takes a file, a folder or a link alike, and of a link only the link itself.
        fs::remove_all("zomperix.lock");
        c.lay();
        GameFolderLock lock(*c.calls);
        // With flock at hand a link or a folder at this name did not prevent the lock. Without it
        // the lock file is the only thing left to lock, so the answer is Unsupported, which must
        // stay distinct from InUse.
        EXPECT_EQ(lock.TryTake(".", holder, why), GameFolderLock::Result::Unsupported);
        EXPECT_FALSE(lock.Held());
        EXPECT_NE(why.german.find(c.says), std::string::npos) << why.german;
        const std::string line = TerminalLine(GameFolderLock::UnsupportedReport("/spiel", why));
        EXPECT_NE(line.find("/spiel: " + why.german), std::string::npos) << line;
        // The player has to be told the option, not only the reason.
        EXPECT_NE(line.find("--no-lock"), std::string::npos) << line;
    }
    EXPECT_FALSE(fs::exists("nowhere")) << "nothing made through the link";
}

// A player of the block "Zahlengarten" whose game folder, the scratch folder, has no levels at
// first, while the installed folder inside it has levels 1 and 2. Level files are named by the
// block's first six letters, hence Zahlen1.lvl. Load turns either outcome into a string, so that a
// test can compare sizes and errors in the same way.
class InstalledLevels : public test::ScenarioTest {
protected:
    void SetUp() override {
        fs::create_directories(scratch.Path() / "installed");
        fs::copy_file(fs::path(ZX_SOURCE_DIR) / "levels/Zahlen1.lvl", scratch.Path() / "installed/Zahlen1.lvl");
        fs::copy_file(fs::path(ZX_SOURCE_DIR) / "levels/Zahlen2.lvl", scratch.Path() / "installed/Zahlen2.lvl");
        game.shell.GraphicsOpen(9, 2, "");
        game.CurrentPlayer.PlayerName = "Anna";
        game.CurrentPlayer.LevelBlockName = "Zahlengarten";
        game.installedLevelFolder = (scratch.Path() / "installed").string();
    }

    // The level's file as read: its column and row counts, or the error.
    std::string Load(int level) {
        game.LevelNumber = static_cast<std::uint8_t>(level);
        try {
            LoadLevel(game);
            return std::to_string(game.puzzle.ColumnCount) + "x" + std::to_string(game.puzzle.RowCount);
        } catch (const RunTimeError& error) {
            // The number stands right after "error ", so the tests compare only the start: 8
            // characters for "error 2:", 10 for "error 106:".
            return "error " + std::to_string(error.code()) + ": " + error.what();
        }
    }
};

TEST_F(InstalledLevels, LendOnlyTheLevelsTheGameFolderLacks) {
    EXPECT_EQ(Load(1), "3x2") << "from the installed folder";

    // Two columns and one row, the cells 1 and 2, the row target 3, the column targets 1 and 2,
    // nine stock counts and the largest value 1. The size differs from the installed level's 3x2,
    // so the result tells which file was read.
    test::WriteFile("Zahlen1.lvl",
                    "2\r\n1\r\n1\r\n2\r\n3\r\n1\r\n2\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
    EXPECT_EQ(Load(1), "2x1") << "the game folder's own level comes first";

    // The second value is no number. A good Zahlen2.lvl lies in the installed folder, but using it
    // here would hide the player's broken file.
    test::WriteFile("Zahlen2.lvl", "3\r\nzwei\r\n");
    EXPECT_EQ(Load(2).substr(0, 10), "error 106:") << "a broken level in the game folder stays an error";

    const std::string missing = Load(3);
    EXPECT_EQ(missing.substr(0, 8), "error 2:") << missing;
    EXPECT_NE(missing.find("Zahlen3.lvl"), std::string::npos) << missing;

    // The installed file is still on the disk, but with the folder's name cleared it must not be
    // found.
    game.installedLevelFolder.clear();
    fs::remove("Zahlen1.lvl");
    EXPECT_EQ(Load(1).substr(0, 8), "error 2:") << "without an installed folder, only the game folder";

    // Never a path out of the game folder, through the installed one either.
    game.installedLevelFolder = (scratch.Path() / "installed").string();
    // Even its first six letters, "../ins", hold a slash, so the name is refused as a path (error
    // 3) and not merely reported as missing (error 2).
    game.CurrentPlayer.LevelBlockName = "../installed/Zahlengarten";
    EXPECT_EQ(Load(1).substr(0, 8), "error 3:");
    // Still the two files that SetUp copied.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path() / "installed"), {}), 2) << "nothing written there";
}

TEST_F(InstalledLevels, NewPlayersGetTheBlockOfTheCommandLine) {
    test::WriteFile("spin.dat", "");
    game.newPlayerBlock = "Eigene";
    game.newPlayerLevelCount = 3;
    // The whole input is scripted before NewPlayer runs: the name, key 13 (Enter) and a click to
    // go on. If NewPlayer asked for more, scriptEnded would be set.
    device.Type("Ben").Key(13).Click(test::kAnywhere.x, test::kAnywhere.y);
    const auto outcome = test::RunUntilStop([&] { NewPlayer(game); });
    ASSERT_FALSE(outcome.scriptEnded);
    EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\nBen\r\nEigene\r\n3\r\n");
    // The first 20 characters, each line end counting as two: 5 for "Ben", 8 for "Eigene", 3 for
    // the level count, 3 for the first 0 and 1 for the digit after it.
    EXPECT_EQ(test::ReadFile("sav1.sav").substr(0, 20), "Ben\r\nEigene\r\n3\r\n0\r\n0");
}

}  // namespace
}  // namespace zx
