#include "shell/ProgramStop.h"

#include "shell/Cp437.h"

namespace zx {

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

}  // namespace

RunTimeError::RunTimeError(int code, std::string_view file, int line, std::string_view problem)
    : std::runtime_error(Compose(code, file, line, problem)),
      code_(code),
      file_(file),
      line_(line),
      problem_(problem) {}

namespace {

std::string_view GermanName(int code) {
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

}  // namespace

std::string GermanDescription(const RunTimeError& error) {
    std::string text = "Laufzeitfehler " + std::to_string(error.code()) + ": " + std::string(GermanName(error.code()));
    if (!error.file().empty()) {
        text += "\nDatei: " + Cp437ToUtf8(error.file());
        if (error.line() > 0) text += ", Zeile " + std::to_string(error.line());
    }
    if (!error.problem().empty()) text += "\n(" + error.problem() + ")";
    return text;
}

RunTimeError::RunTimeError(int code, std::string_view file, FileEndsAt end, std::string_view problem)
    : std::runtime_error(Head(code) + ": " + Cp437ToUtf8(file) +
                         (end.line > 0 ? " ends at line " + std::to_string(end.line) : std::string(" is empty")) +
                         "; " + std::string(problem)),
      code_(code) {}

}  // namespace zx
