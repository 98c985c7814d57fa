// The two ways the program stops from inside: an orderly exit, and a
// run-time error. Both are exceptions that unwind to the program entry,
// which runs the exit steps; nothing else in the game catches them.
//
// A run-time error carries its file, its line and why, in the program's
// two languages: the running game tells the player in German (its message
// box and the stderr line it writes with it, the same words in both), the
// level tool's command line in English. ErrorReport is the one place that
// words them for the player.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

enum class Language;  // shell/Catalogue.h

struct ProgramExit {
    int exitCode = 0;
};

// Run-time error numbers, as the game's original platform numbered them.
enum RunTimeErrorCode : int {
    kFileNotFound = 2,
    kPathNotFound = 3,
    kFileAccessDenied = 5,
    kDiskReadError = 100,
    kDiskWriteError = 101,
    kInvalidNumericFormat = 106,
    kRangeCheckError = 201,
    kHeapOverflow = 203,
};

// The exit codes of the game's own stops, beside the run-time errors'.
enum ExitCode : int {
    kExitOrderly = 0,
    kExitCannotStart = 1,   // no window, a game folder that cannot be made or used
    kExitUsage = 2,         // a bad command line (before any file is read)
    kExitFolderInUse = 75,  // another game plays in the game folder
};

// One entry of the exit-status table of the manual page.
struct ExitCodeEntry {
    int code;
    std::string_view meaning;  // the entry's first words, in English
};
// Every exit code the game can end with, in order, once each (2 is both a
// bad command line and the run-time error of a missing file).
const std::vector<ExitCodeEntry>& ExitCodeTable();

// Why, in German (for the player) and in English (for the command line),
// and, where the error's number does not say it well, what the player
// can do about it (German).
struct Reason {
    std::string german;
    std::string english;
    std::string advice;
};

// Where a file that ends too early ends, for the message.
struct FileEndsAt {
    int line = 0;  // the last line holding anything; 0 for an empty file
};

class RunTimeError : public std::runtime_error {
public:
    // file is a CP437 name as the game uses it, in folder (a path on disk;
    // empty or "." for the game folder); line 0 means "no line".
    RunTimeError(int code, std::string_view file, int line, Reason reason, std::string folder = {});
    // What is missing from a file that ends too early: "NAME ends at line
    // N; <what> is missing".
    RunTimeError(int code, std::string_view file, FileEndsAt end, const Reason& missing, std::string folder = {});
    // For the level tool's own files, which the game never reads: English only.
    RunTimeError(int code, std::string_view file, int line, std::string_view englishProblem);

    int code() const { return code_; }
    const std::string& file() const { return file_; }
    const std::string& folder() const { return folder_; }
    int line() const { return line_; }
    const Reason& reason() const { return reason_; }

private:
    int code_;
    std::string file_;
    std::string folder_;
    int line_;
    Reason reason_;
};

// The short English name of an error number, for the command line.
std::string_view RunTimeErrorName(int code);
// The same in German, for the player.
std::string_view GermanRunTimeErrorName(int code);

// What the running game tells the player when it stops or cannot start,
// in the player's language: what happened, where, why, and what to do. The message box
// and the stderr line are both made from it, so they say the same.
struct ErrorReport {
    std::string summary;     // "Das Spiel wurde wegen eines Fehlers beendet."
    std::string heading;     // "Laufzeitfehler 106 (ungültiges Zahlenformat)"
    std::string placeLabel;  // "Datei", "Ordner"
    std::string place;       // the file's full path and line, or a folder; may be empty
    std::string reason;      // why, always there
    std::string advice;      // what to do
    std::string reasonLabel = "Grund";
};

// gameFolder is the folder the game plays in (absolute), for files that
// lie there; empty names them alone. In English the reason is the error's
// own English one, the rest comes from the catalogue.
ErrorReport ReportOf(const RunTimeError& error, std::string_view gameFolder, Language language);
ErrorReport ReportOf(const RunTimeError& error, std::string_view gameFolder);  // in German

// A start-up failure: the game could not begin (summary "Zomperix kann
// nicht starten.").
ErrorReport StartUpReport(std::string heading, std::string placeLabel, std::string place, std::string reason,
                          std::string advice);

// "zomperix: HEADING: PLACE: REASON. ADVICE" on one line, for stderr.
std::string TerminalLine(const ErrorReport& report);

// The message box's text: the same words on lines of their own, a long
// place shortened in the middle and long text wrapped, so that the box
// fits a screen and the reason always shows. Lines hold at most
// kBoxLineLength characters.
inline constexpr std::size_t kBoxLineLength = 72;
std::string BoxText(const ErrorReport& report);

// The title of the message box.
inline constexpr std::string_view kErrorBoxTitle = "Zomperix: Fehler";

// A UTF-8 text cut to at most maxCharacters characters by taking out its
// middle, which becomes "…".
std::string ShortenInTheMiddle(std::string_view utf8, std::size_t maxCharacters);

// The German words for a system error number (errno), for reasons.
Reason SystemReason(int err);

}  // namespace zx
