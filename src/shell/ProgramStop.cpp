/*
 * Turns a failure into words for the player. An error carries its code, file, line and a reason in
 * both languages, and composes its English message when it is constructed. ReportOf later picks
 * the language, looks up the fixed wording and fills a report, which TerminalLine joins into one
 * line and BoxText wraps for a message box. Because both reasons travel with the error, the code
 * that throws need not know the player's language. File names come in as CP437 and are converted
 * before they join the UTF-8 texts.
 */
#include "shell/ProgramStop.h"

#include <cerrno>
#include <cstring>

#include "platform/Utf8.h"
#include "shell/Catalogue.h"
#include "shell/Cp437.h"

namespace zx {

const std::vector<ExitCodeEntry>& ExitCodeTable() {
    static const std::vector<ExitCodeEntry> table = {
        {kExitOrderly, "The game was ended from one of its quit questions"},
        {kExitCannotStart, "The game cannot start"},
        // The command line is read before any file: the two never meet.
        {kExitUsage, "A bad command line"},
        {kPathNotFound, "Path not found"},
        {kFileAccessDenied, "File access denied"},
        {kExitFolderInUse, "Another game plays in the same game folder"},
        {kDiskReadError, "Disk read error"},
        {kDiskWriteError, "Disk write error"},
        {kInvalidNumericFormat, "Invalid numeric format"},
        {kRangeCheckError, "Range check error"},
        {kHeapOverflow, "Heap overflow"},
    };
    return table;
}

// Written in lower case because Head puts the name in brackets within a line. An unlisted code
// gets a plain "error", so there is a name for any number.
std::string_view RunTimeErrorName(int code) {
    switch (code) {
        case kFileNotFound: return "file not found";
        case kPathNotFound: return "path not found";
        case kFileAccessDenied: return "file access denied";
        case kDiskReadError: return "disk read error";
        case kDiskWriteError: return "disk write error";
        case kInvalidNumericFormat: return "invalid numeric format";
        case kRangeCheckError: return "range check error";
        case kHeapOverflow: return "heap overflow";
        default: return "error";
    }
}

// Has the same cases as RunTimeErrorName; a code added to only one of them would show the general
// word in the other language. These names are UTF-8 and do not pass through the catalogue.
std::string_view GermanRunTimeErrorName(int code) {
    switch (code) {
        case kFileNotFound: return "Datei nicht gefunden";
        case kPathNotFound: return "Pfad nicht gefunden";
        case kFileAccessDenied: return "Zugriff verweigert";
        case kDiskReadError: return "Lesefehler";
        case kDiskWriteError: return "Schreibfehler";
        case kInvalidNumericFormat: return "ungültiges Zahlenformat";
        case kRangeCheckError: return "Wert außerhalb des Bereichs";
        case kHeapOverflow: return "Speicher erschöpft";
        default: return "Fehler";
    }
}

namespace {

std::string Head(int code) {
    return "Runtime error " + std::to_string(code) + " (" + std::string(RunTimeErrorName(code)) + ")";
}

std::string Compose(int code, std::string_view file, int line, std::string_view problem) {
    std::string message = Head(code);
    if (!file.empty()) {
        message += ": " + Cp437ToUtf8(file);
        if (line > 0) message += ", line " + std::to_string(line);
    }
    if (!problem.empty()) message += ": " + std::string(problem);
    return message;
}

std::string ComposeEnd(int code, std::string_view file, FileEndsAt end, std::string_view missing) {
    return Head(code) + ": " + Cp437ToUtf8(file) +
           (end.line > 0 ? " ends at line " + std::to_string(end.line) : std::string(" is empty")) + "; " +
           std::string(missing) + " is missing";
}

Reason EndReason(FileEndsAt end, const Reason& missing) {
    Reason reason;
    // "Hier" relies on the report's place, which names the line: with "der Name" missing the text
    // is "die Datei endet hier, der Name fehlt". The English reason says only what is missing.
    reason.german = (end.line > 0 ? std::string("die Datei endet hier, ") : std::string("die Datei ist leer, ")) +
                    missing.german + " fehlt";
    reason.english = missing.english + " is missing";
    reason.advice = missing.advice;
    return reason;
}

}  // namespace

// The base class is initialised before the members, so Compose reads the English reason while it
// is still intact; only afterwards is the reason moved into its member.
RunTimeError::RunTimeError(int code, std::string_view file, int line, Reason reason, std::string folder)
    : std::runtime_error(Compose(code, file, line, reason.english)),
      code_(code),
      file_(file),
      folder_(std::move(folder)),
      line_(line),
      reason_(std::move(reason)) {}

// The line where the file ends becomes the error's line, so the report points to the place where
// the missing part belongs.
RunTimeError::RunTimeError(int code, std::string_view file, FileEndsAt end, const Reason& missing, std::string folder)
    : std::runtime_error(ComposeEnd(code, file, end, missing.english)),
      code_(code),
      file_(file),
      folder_(std::move(folder)),
      line_(end.line),
      reason_(EndReason(end, missing)) {}

// The one text given serves as the reason in both languages. The advice stays empty, which makes
// ReportOf choose one by the code.
RunTimeError::RunTimeError(int code, std::string_view file, int line, std::string_view englishProblem)
    : RunTimeError(code, file, line, Reason{std::string(englishProblem), std::string(englishProblem), {}}) {}

Reason SystemReason(int err) {
    // Copied at once, as a later strerror call may overwrite the text it returned.
    const std::string english = std::strerror(err);
    const auto words = [&](const char* german) { return Reason{german, english, {}}; };
    switch (err) {
        case ENOENT: return words("die Datei ist nicht vorhanden");
        case ENOTDIR: return words("ein Teil des Pfades ist kein Ordner");
        case EACCES: return words("keine Berechtigung");
        case EPERM: return words("nicht erlaubt");
        case EROFS: return words("der Datenträger ist schreibgeschützt");
        case EISDIR: return words("das ist ein Ordner, keine Datei");
        case ENOSPC: return words("auf dem Datenträger ist kein Platz mehr");
        case EDQUOT: return words("das Speicherkontingent ist erschöpft");
        case EFBIG: return words("die Datei wäre zu groß");
        case EIO: return words("Ein-/Ausgabefehler des Datenträgers");
        case ENAMETOOLONG: return words("der Name ist zu lang");
        case ELOOP: return words("zu viele symbolische Verknüpfungen");
        case EMFILE:
        case ENFILE: return words("zu viele offene Dateien");
        case ENOMEM: return words("der Arbeitsspeicher reicht nicht aus");
        case EBUSY: return words("die Datei ist belegt");
        case EEXIST: return words("die Datei ist schon vorhanden");
        case EXDEV: return words("die Datei liegt auf einem anderen Datenträger");
        // The German text carries the number and the system's own words, so that an error without
        // a translation here can still be identified.
        default: return Reason{"Systemfehler " + std::to_string(err) + " (" + english + ")", english, {}};
    }
}

namespace {

// What the player can do, when the case itself does not say it.
GermanText AdviceFor(int code) {
    // The texts are only marked here and come back in German; ReportOf looks them up in the
    // catalogue. The views they hold point at literals and so stay valid after the return.
    switch (code) {
        case kFileNotFound:
            return N_(
                "Die fehlende Datei in den genannten Ordner legen (etwa aus einer Sicherung) und das Spiel neu "
                "starten.");
        case kPathNotFound: return N_("Den Namen in der Datei, aus der er stammt, mit einem Texteditor berichtigen.");
        case kFileAccessDenied:
            return N_(
                "Die Zugriffsrechte der Datei und des Spielordners prüfen (etwa mit ls -l) und das Spiel neu "
                "starten.");
        case kDiskReadError:
            return N_(
                "Die Datei mit einem Texteditor ergänzen oder aus einer Sicherung holen und das Spiel neu "
                "starten.");
        case kDiskWriteError:
            return N_(
                "Platz auf dem Datenträger schaffen und das Spiel neu starten; was vorher gespeichert war, ist "
                "erhalten.");
        case kInvalidNumericFormat:
        case kRangeCheckError:
            return N_("Die genannte Zeile mit einem Texteditor berichtigen und das Spiel neu starten.");
        case kHeapOverflow: return N_("Andere Programme beenden und das Spiel neu starten.");
        default: return N_("Das Spiel neu starten.");
    }
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    // An empty folder or "." adds nothing to the name. Otherwise exactly one slash is supplied
    // where the folder lacks it: "/a" and "/a/" both give "/a/b" for "b".
    if (folder.empty() || folder == ".") return std::string(name);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    return path + std::string(name);
}

// Widths are counted in characters, not bytes: "größer" is six characters in eight bytes. Counting
// bytes would break lines with umlauts too early.
std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        NextCodePoint(utf8, i);
        ++count;
    }
    return count;
}

// The byte offset of character number n (or the size).
std::size_t OffsetOf(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < utf8.size(); ++k) NextCodePoint(utf8, i);
    return i;
}

// Words joined into lines of at most width characters; a word longer
// than a line is shortened in the middle.
void Wrap(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
    std::string line;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        std::string word(text.substr(start, end - start));
        start = end + 1;
        // Two spaces in a row yield an empty word, which is dropped, so runs of spaces shrink to
        // one.
        if (word.empty()) continue;
        // Shortened before it is measured, so that a long word fits on a line of its own.
        word = ShortenInTheMiddle(word, width);
        const std::size_t length = CountCharacters(word);
        // The 1 is the joining space. At width 12 "Das Spiel" (9) cannot take "neu", as 9 + 1 + 3
        // is 13, so "neu" starts the next line.
        if (lineLength > 0 && lineLength + 1 + length > width) {
            lines.push_back(line);
            line.clear();
            lineLength = 0;
        }
        if (lineLength > 0) {
            line += ' ';
            ++lineLength;
        }
        line += word;
        lineLength += length;
    }
    // The last line is still pending here; a text without words adds no line at all.
    if (lineLength > 0) lines.push_back(line);
}

}  // namespace

std::string ShortenInTheMiddle(std::string_view utf8, std::size_t maxCharacters) {
    const std::size_t count = CountCharacters(utf8);
    // Under three characters there is no room for a head, the ellipsis and a tail, so the text
    // comes back whole and may exceed the limit.
    if (count <= maxCharacters || maxCharacters < 3) return std::string(utf8);
    const std::size_t kept = maxCharacters - 1;  // one for the ellipsis
    // The head gets the odd character: a limit of 10 keeps 9, five in front and four behind, so
    // "abcdefghijklmnop" becomes "abcde…mnop".
    std::size_t headEnd = OffsetOf(utf8, (kept + 1) / 2);
    std::size_t tailStart = OffsetOf(utf8, count - kept / 2);
    // A path loses whole folders where it can ("/home/…/zomperix/sav1.sav"),
    // as long as each side keeps at least half of what it could.
    const std::size_t slashBefore = utf8.rfind('/', headEnd - 1);
    // With a head of 20 bytes, a slash at offset 12 cuts it to 13, while one at offset 5 would
    // leave only 6, less than half, and is ignored. Either cut can only shorten the result, so the
    // limit still holds.
    if (slashBefore != std::string_view::npos && slashBefore + 1 >= headEnd / 2) headEnd = slashBefore + 1;
    const std::size_t slashAfter = utf8.find('/', tailStart);
    if (slashAfter != std::string_view::npos && slashAfter - tailStart <= (utf8.size() - tailStart) / 2) {
        tailStart = slashAfter;
    }
    return std::string(utf8.substr(0, headEnd)) + "\u2026" + std::string(utf8.substr(tailStart));
}

// Fills the report from the error: heading from the code, place from file and line, reason and
// advice from the error itself or, where those are empty, from the code.
ErrorReport ReportOf(const RunTimeError& error, std::string_view gameFolder, Language language) {
    const Catalogue& texts = Catalogue::Of(language);
    // The box and the terminal take UTF-8; the catalogue gives CP437.
    const auto words = [&](const GermanText& german) { return Cp437ToUtf8(Tr(texts, german)); };
    const bool english = language == Language::English;
    ErrorReport report;
    report.summary = words(N_("Das Spiel wurde wegen eines Fehlers beendet."));
    report.heading = english ? Head(error.code())
                             : "Laufzeitfehler " + std::to_string(error.code()) + " (" +
                                   std::string(GermanRunTimeErrorName(error.code())) + ")";
    if (!error.file().empty()) {
        // A file without a folder of its own, or with ".", is shown under the game folder, so the
        // player sees where to look.
        const std::string folder =
            error.folder().empty() || error.folder() == "." ? std::string(gameFolder) : error.folder();
        report.placeLabel = words(N_("Datei"));
        report.place = JoinPath(folder, Cp437ToUtf8(error.file()));
        if (error.line() > 0) report.place += words(N_(", Zeile ")) + std::to_string(error.line());
    } else if (!gameFolder.empty()) {
        report.placeLabel = words(N_("Spielordner"));
        report.place = std::string(gameFolder);
    }
    const Reason& reason = error.reason();
    if (english) {
        // An empty reason falls back to the name of the code, so the label in the box is always
        // followed by some words.
        report.reason = reason.english.empty() ? std::string(RunTimeErrorName(error.code())) : reason.english;
    } else {
        report.reason = reason.german.empty() ? std::string(GermanRunTimeErrorName(error.code())) : reason.german;
    }
    // An advice of the error's own is looked up by its German words; one
    // the catalogue lacks stays German rather than being lost.
    if (reason.advice.empty()) {
        report.advice = words(AdviceFor(error.code()));
    } else if (texts.Has({}, reason.advice)) {
        report.advice = Cp437ToUtf8(texts.Text(reason.advice));
    } else {
        report.advice = reason.advice;
    }
    report.reasonLabel = words(N_("Grund"));
    return report;
}

ErrorReport ReportOf(const RunTimeError& error, std::string_view gameFolder) {
    return ReportOf(error, gameFolder, Language::German);
}

ErrorReport StartUpReport(std::string heading, std::string placeLabel, std::string place, std::string reason,
                          std::string advice) {
    // The values are matched by position, so their order here must follow that of the fields in
    // ErrorReport.
    return ErrorReport{"Zomperix kann nicht starten.",
                       std::move(heading),
                       std::move(placeLabel),
                       std::move(place),
                       std::move(reason),
                       std::move(advice)};
}

// Gives "zomperix: heading: place: reason. advice" on one line. The full stop is added here, so a
// reason is to be given without one; the summary and the labels are left out.
std::string TerminalLine(const ErrorReport& report) {
    std::string line = "zomperix: " + report.heading;
    if (!report.place.empty()) line += ": " + report.place;
    line += ": " + report.reason + ".";
    if (!report.advice.empty()) line += " " + report.advice;
    return line;
}

std::string BoxText(const ErrorReport& report) {
    std::vector<std::string> lines;
    Wrap(report.summary, kBoxLineLength, lines);
    // An empty entry becomes a blank line in the box, setting the summary apart from the details.
    lines.emplace_back();
    Wrap(report.heading, kBoxLineLength, lines);
    if (!report.place.empty()) {
        // A path has no words to wrap at: its middle gives way.
        lines.push_back(ShortenInTheMiddle(report.placeLabel + ": " + report.place, kBoxLineLength));
    }
    Wrap(report.reasonLabel + ": " + report.reason + ".", kBoxLineLength, lines);
    if (!report.advice.empty()) {
        lines.emplace_back();
        Wrap(report.advice, kBoxLineLength, lines);
    }
    std::string text;
    for (const std::string& line : lines) {
        // The break goes in front of each line after the first, so the text does not end in one;
        // an empty entry shows as two breaks in a row.
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace zx
