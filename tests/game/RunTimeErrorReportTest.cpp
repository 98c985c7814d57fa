// Every run-time error the game can raise, raised by the game's own
// readers and writers on a small fixture and stopped the way the program
// stops: the stderr line and the message box name the file (in the game
// folder, with its line where there is one), say why and what to do, in
// German and in the same words.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <sstream>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "game/PlayerFiles.h"
#include "game/ProgramEntry.h"
#include "rules/LevelFile.h"
#include "rules/PuzzleState.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// Pushes the level, player-list and save-file code into failures and compares what comes out: the
// exit code, the stderr text and the report handed to the box callback. A table row gives a
// fixture that prepares files, an action that must fail, and the expected code, place and reason.
// The loop gives a row its own ScratchDir, device and Game, so rows do not build on one another.
// Two further tests cover the report for a folder already in use and the agreement between the
// manual page and ExitCodeTable(). This path is only text for the messages; the fixtures write
// relative names.
constexpr char kGameFolder[] = "/home/anna/.local/share/zomperix";

const std::string kList = "1\r\nAnna\r\nZahlengarten\r\n50\r\n";
const std::string kSave = "Anna\r\nZahlengarten\r\n2\r\n0\r\n0\r\n";

// The puzzle is thrown away, since only the error matters. The name is fixed, so a fixture has to
// write its broken level as Zahlen1.lvl.
void ReadLevel() {
    PuzzleState puzzle;
    ReadLevelFile(puzzle, "Zahlen1.lvl");
}

// The record agrees with kSave in name, block and level count. Number 1 goes with sav1.sav, the
// file that the saving rows expect to see named.
PlayerRecord Anna() {
    PlayerRecord p;
    p.PlayerName = "Anna";
    p.LevelBlockName = "Zahlengarten";
    p.LevelCount = 2;
    p.PlayerNumber = 1;
    return p;
}

void LoadAnna() {
    PlayerRecord p;
    ReadSaveFile(1, p);
}

void SaveAnna() { WriteSaveFile(Anna()); }

// Used for faults in spin.dat and, with a sound list in place, for one in the scratch file
// spin2.dat.
void AddPlayer() { AppendPlayer(Anna()); }

void Write(const char* name, const std::string& contents) { test::WriteFile(name, contents); }

// A write that the system refuses for its size, as a full disk refuses it.
void SaveAnnaOnAFullDisk() {
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with an error code that the writer can report, so this has to come before the
    // limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    // Only the soft limit goes down, because an unprivileged process could not raise a lowered
    // hard limit again. Four bytes are fewer than the first line of a save, "Anna\r\n", which
    // takes six.
    limit.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &limit);
    // SaveAnna is expected to leave by an exception, so the restoring sits in a destructor. Limit
    // and signal handler belong to the whole process; left as they are, they would hit later rows
    // that write files.
    struct Restore {
        rlimit old;
        void (*handler)(int);
        ~Restore() {
            // The limit comes back before the handler, so the default signal action is never in
            // force while the four-byte cap still holds.
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, handler);
        }
    } restore{old, oldHandler};
    SaveAnna();
}

// The fixture runs before the Game exists, the action inside RunWithStops. The code is expected
// twice, as the return value and as the number in the heading. An empty place means that no file
// is involved, and then the box must name the game folder instead.
struct Case {
    const char* what;
    std::function<void()> fixture;
    std::function<void()> action;
    int code;
    std::string place;   // after "Datei: " in the box: the path and the line
    std::string reason;  // a part of the reason
};

TEST(RunTimeErrorReports, EveryErrorNamesItsFileItsLineWhyAndWhatToDoInTheBoxAndOnStderr) {
    // Reported paths are the game folder joined with the file's name, even for the name
    // "../spin.dat", which is refused but still shown as it was given.
    const std::string at = std::string(kGameFolder) + "/";
    const Case cases[] = {
        // Level files.
        {"a missing level", [] {}, ReadLevel, kFileNotFound, at + "Zahlen1.lvl", "die Datei ist nicht vorhanden"},
        {"a value that is not a number", [] { Write("Zahlen1.lvl", "3\r\n2\r\n1x\r\n"); }, ReadLevel,
         kInvalidNumericFormat, at + "Zahlen1.lvl, Zeile 3", "\u201E1x\u201C ist keine ganze Zahl"},
        {"a number too large", [] { Write("Zahlen1.lvl", "99999999999\r\n"); }, ReadLevel, kInvalidNumericFormat,
         at + "Zahlen1.lvl, Zeile 1", "\u201E99999999999\u201C ist eine zu große Zahl"},
        {"a count out of range", [] { Write("Zahlen1.lvl", "\r\n12\r\n"); }, ReadLevel, kRangeCheckError,
         at + "Zahlen1.lvl, Zeile 2", "die Spaltenzahl ist 12 und muss in 1..10 liegen"},
        {"a level cut short", [] { Write("Zahlen1.lvl", "3\r\n2\r\n"); }, ReadLevel, kDiskReadError,
         at + "Zahlen1.lvl, Zeile 2", "die Datei endet hier, der Wert der Zelle in Spalte 1, Reihe 1 fehlt"},
        {"an empty level", [] { Write("Zahlen1.lvl", ""); }, ReadLevel, kDiskReadError, at + "Zahlen1.lvl",
         "die Datei ist leer, die Spaltenzahl fehlt"},
        {"a FIFO under a level's name", [] { ASSERT_EQ(mkfifo("Zahlen1.lvl", 0644), 0); }, ReadLevel, kFileAccessDenied,
         at + "Zahlen1.lvl", "benannte Pipe (FIFO), keine gewöhnliche Datei"},
        {"a folder under a level's name", [] { fs::create_directory("Zahlen1.lvl"); }, ReadLevel, kFileAccessDenied,
         at + "Zahlen1.lvl", "ein Ordner, keine Datei"},
        {"a huge sparse file under a level's name",
         [] {
             // The file has to exist before resize_file can stretch it.
             Write("Zahlen1.lvl", "");
             // 2 to the power of 40 is 1099511627776, the size quoted in the reason. The ull
             // suffix is needed, as an int of 32 bits cannot be shifted by 40.
             fs::resize_file("Zahlen1.lvl", 1ull << 40);
         },
         ReadLevel, kDiskReadError, at + "Zahlen1.lvl", "die Datei ist mit 1099511627776 Bytes zu groß"},
        {"a name that is no plain file name", [] {}, [] { TextFileReader("../spin.dat"); }, kPathNotFound,
         at + "../spin.dat", "kein einfacher Dateiname"},
        // The player list.
        {"no player list", [] {}, AddPlayer, kFileNotFound, at + "spin.dat", "die Datei ist nicht vorhanden"},
        {"a count that is no number", [] { Write("spin.dat", "zwei\r\n"); }, AddPlayer, kInvalidNumericFormat,
         at + "spin.dat, Zeile 1", "\u201Ezwei\u201C ist keine ganze Zahl"},
        {"too many players", [] { Write("spin.dat", "256\r\n"); }, AddPlayer, kRangeCheckError,
         at + "spin.dat, Zeile 1", "die Spielerzahl 256 liegt nicht in 0..255"},
        {"a level count out of range", [] { Write("spin.dat", "1\r\nAnna\r\nZahlengarten\r\n51\r\n"); }, AddPlayer,
         kRangeCheckError, at + "spin.dat, Zeile 4", "die Levelzahl 51 liegt nicht in 0..50"},
        {"a list cut inside an entry", [] { Write("spin.dat", "2\r\nAnna\r\nZahlengarten\r\n50\r\nBert\r\n"); },
         AddPlayer, kDiskReadError, at + "spin.dat, Zeile 5",
         "die Datei endet hier, der Level-Block von Spieler 2 fehlt"},
        {"a block name with a line end's cousin", [] { Write("spin.dat", "1\r\nAnna\r\nZahlen\x1BX\r\n50\r\n"); },
         AddPlayer, kRangeCheckError, at + "spin.dat, Zeile 3", "ein Steuerzeichen (Code 27)"},
        {"a full list",
         [] {
             // 255 is the highest count the reader takes (256 is refused in a row above), so the
             // list itself is sound and the failure comes from adding one more player.
             std::string list = "255\r\n";
             for (int i = 0; i < 255; ++i) list += "P\r\nZahlengarten\r\n50\r\n";
             Write("spin.dat", list);
         },
         AddPlayer, kRangeCheckError, at + "spin.dat, Zeile 1", "die Liste hat schon 255 Spieler"},
        {"a scratch list that is a folder",
         [] {
             // With a sound list the append gets as far as spin2.dat, where the folder stands in
             // its way.
             Write("spin.dat", kList);
             fs::create_directory("spin2.dat");
         },
         AddPlayer, kFileAccessDenied, at + "spin2.dat", "ein Ordner, keine Datei"},
        // Save files.
        {"a missing save file", [] {}, LoadAnna, kFileNotFound, at + "sav1.sav", "die Datei ist nicht vorhanden"},
        {"a save file cut short", [] { Write("sav1.sav", "Anna\r\nZahlengarten\r\n2\r\n1\r\n"); }, LoadAnna,
         kDiskReadError, at + "sav1.sav, Zeile 4", "die Markierung von Level 2 (von 2) fehlt"},
        {"a mark the record cannot hold", [] { Write("sav1.sav", "Anna\r\nZahlengarten\r\n2\r\n1\r\n300\r\n"); },
         LoadAnna, kRangeCheckError, at + "sav1.sav, Zeile 5", "die Markierung von Level 2 300 liegt nicht in 0..255"},
        {"a block name with a separator", [] { Write("sav1.sav", "Anna\r\nZahlen/X\r\n2\r\n1\r\n0\r\n"); }, LoadAnna,
         kRangeCheckError, at + "sav1.sav, Zeile 2", "das Trennzeichen / eines Pfades"},
        {"a write-protected save file",
         [] {
             Write("sav1.sav", kSave);
             // The call replaces the permission bits, leaving reading for owner and group and no
             // write bit at all.
             fs::permissions("sav1.sav", fs::perms::owner_read | fs::perms::group_read);
         },
         SaveAnna, kFileAccessDenied, at + "sav1.sav", "die Datei ist schreibgeschützt"},
        {"a full disk", [] {}, SaveAnnaOnAFullDisk, kDiskWriteError, at + "sav1.sav", "die Datei wäre zu groß"},
        {"a symbolic link that names itself", [] { fs::create_symlink("sav1.sav", "sav1.sav"); }, SaveAnna,
         kPathNotFound, at + "sav1.sav", "zu viele symbolische Verknüpfungen"},
        {"a text that would break the lines", [] {},
         [] {
             PlayerRecord p = Anna();
             p.PlayerName = "Anna\r\n3";
             WriteSaveFile(p);
         },
         kDiskWriteError, at + "sav1.sav", "ein Text mit einem Zeilenende oder Strg-Z"},
        // No file at all.
        {"an exhausted heap", [] {}, [] { throw std::bad_alloc(); }, kHeapOverflow, "",
         "der Arbeitsspeicher reicht nicht aus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before the fixture, which writes relative names, and destroyed after the Game,
        // since locals go in reverse order.
        test::ScratchDir scratch;
        // An ASSERT inside a fixture leaves only the lambda. After a failed mkfifo the row still
        // runs on, and its own checks fail as well.
        c.fixture();
        ScriptedDevice device;
        Game game(device);
        game.gameFolder = kGameFolder;
        std::ostringstream err;
        // The optional tells a box that was never shown from one with empty fields. The callback
        // copies the report, so it can be examined after RunWithStops has returned.
        std::optional<ErrorReport> shown;
        const int code = RunWithStops(game, err, c.action, [&](const ErrorReport& report) { shown = report; });
        EXPECT_EQ(code, c.code);
        // Stops the whole test, not just this row, because the checks below dereference the
        // report.
        ASSERT_TRUE(shown) << "no box";
        std::string box = BoxText(*shown);
        // The box as one run of words, to find a wrapped reason.
        for (char& ch : box) ch = ch == '\n' ? ' ' : ch;

        // The box and the line say the same.
        EXPECT_EQ(err.str(), TerminalLine(*shown) + "\n");
        EXPECT_NE(box.find(shown->heading), std::string::npos) << box;
        EXPECT_NE(box.find("Grund: " + shown->reason + "."), std::string::npos) << box;
        EXPECT_NE(box.find(shown->advice), std::string::npos) << box;
        // Searching for an empty string always succeeds, so the check above would pass without any
        // advice.
        EXPECT_FALSE(shown->advice.empty()) << "what to do";
        // Searching backwards from position 0 makes this a test of the beginning. The " (" closes
        // the number: code 2 must not match "Laufzeitfehler 203 (".
        EXPECT_EQ(shown->heading.rfind("Laufzeitfehler " + std::to_string(c.code) + " (", 0), 0u) << shown->heading;

        // Which file, and why.
        if (c.place.empty()) {
            EXPECT_NE(box.find(std::string("Spielordner: ") + kGameFolder), std::string::npos) << box;
        } else {
            // Exact equality, so a line number in a row that expects none fails here.
            EXPECT_EQ(shown->place, c.place);
            // The space was a line break until the loop above replaced it. It makes the place end
            // there, so "Zeile 1" cannot match "Zeile 12".
            EXPECT_NE(box.find("Datei: " + c.place + " "), std::string::npos) << box;
            EXPECT_NE(err.str().find(": " + c.place + ": "), std::string::npos) << err.str();
        }
        EXPECT_NE(shown->reason.find(c.reason), std::string::npos) << shown->reason;
        // German only: none of the English words of the command line.
        for (const char* english : {"Runtime error", " is missing", " line ", "not an integer"}) {
            EXPECT_EQ(err.str().find(english), std::string::npos) << english << " in " << err.str();
        }
    }
}

TEST(RunTimeErrorReports, TheSecondGameOnAFolderIsToldWhichFolderAndWhatToDo) {
    // The report is built directly from a folder and a process number, so no second game has to
    // run.
    const ErrorReport report = GameFolderLock::InUseReport("/srv/spiel", 4711);
    EXPECT_EQ(TerminalLine(report),
              "zomperix: Der Spielordner ist belegt: /srv/spiel: ein anderes Spiel (Prozess 4711) spielt schon darin; "
              "zwei Spiele würden einander den Fortschritt überschreiben. Das andere Spiel beenden und dieses neu "
              "starten, oder mit --data-dir ORDNER einen anderen Spielordner wählen.");
    // The label is "Ordner" here, neither "Datei" nor "Spielordner", and the line break shows that
    // the path ends its line.
    EXPECT_NE(BoxText(report).find("Ordner: /srv/spiel\n"), std::string::npos) << BoxText(report);
}

// The manual's table of exit statuses is the program's: the same codes,
// each entry starting with the program's words for it, and a run-time
// error's entry naming it in English and German as the program does.
TEST(ExitCodes, TheManualPageHasTheProgramsTable) {
    std::istringstream page(test::ReadFile(std::string(ZX_SOURCE_DIR) + "/docs/zomperix.6"));
    std::map<int, std::string> manual;  // code -> the entry's text, on one line
    bool inSection = false;
    // -1 means that no entry is open; text lines are then dropped.
    int code = -1;
    for (std::string line; std::getline(page, line);) {
        // Another section heading switches the flag off again, so numbers in bold elsewhere on the
        // page are not taken for exit codes.
        if (line.rfind(".SH", 0) == 0) inSection = line == ".SH EXIT STATUS";
        if (!inSection) continue;
        if (line == ".TP" || line == ".PP") {
            // A new paragraph closes the entry, so the next .B line can open another.
            code = -1;
        } else if (line.rfind(".B ", 0) == 0 && code == -1 && !manual.count(std::stoi(line.substr(3)))) {
            // Reached only with no entry open and a code not seen before; a repeated code is
            // skipped and the first entry kept. The condition has already run std::stoi, which
            // throws if such a .B line does not begin with a number.
            code = std::stoi(line.substr(3));
            // The bare lookup creates the entry, so a code without any text still counts as
            // listed.
            manual[code];
        } else if (code != -1) {
            std::string& text = manual[code];
            // One space stands in for each line break, so a phrase the page splits over two lines
            // can be found whole.
            if (!text.empty()) text += ' ';
            text += line;
        }
    }
    std::vector<int> manualCodes;
    for (const auto& entry : manual) manualCodes.push_back(entry.first);
    std::vector<int> programCodes;
    for (const ExitCodeEntry& entry : ExitCodeTable()) programCodes.push_back(entry.code);
    // The map hands out its keys ascending and once each. Equality therefore demands that the
    // program's table is ascending and free of duplicates; the order on the page does not enter.
    EXPECT_EQ(manualCodes, programCodes) << "the same codes, once each, in order";

    for (const ExitCodeEntry& entry : ExitCodeTable()) {
        // A code the page lacks gives an empty text here, so the check below reports it instead of
        // throwing.
        const std::string& text = manual[entry.code];
        EXPECT_EQ(text.rfind(std::string(entry.meaning), 0), 0u) << entry.code << ": " << text;
    }
    for (const int error : {kFileNotFound, kPathNotFound, kFileAccessDenied, kDiskReadError, kDiskWriteError,
                            kInvalidNumericFormat, kRangeCheckError, kHeapOverflow}) {
        std::string english(RunTimeErrorName(error));
        // Only the first letter changes: "file not found" is looked for as "File not found",
        // followed by the German name in quotes and brackets. The cast is needed because toupper
        // is undefined for negative char values.
        english[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(english[0])));
        const std::string named = english + " (\"" + std::string(GermanRunTimeErrorName(error)) + "\")";
        // The manual breaks its lines anywhere: compare without them.
        std::string text = manual[error];
        EXPECT_NE(text.find(named), std::string::npos) << error << ": " << text << " lacks " << named;
    }
    // These stops are no run-time errors and have no pair of names to compare, so an entry is
    // enough.
    for (const int stop : {kExitOrderly, kExitCannotStart, kExitUsage, kExitFolderInUse}) {
        EXPECT_TRUE(manual.count(stop)) << stop;
    }
}

}  // namespace
}  // namespace zx
