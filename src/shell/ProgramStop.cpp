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
    : std::runtime_error(Compose(code, file, line, problem)), code_(code) {}

RunTimeError::RunTimeError(int code, std::string_view file, FileEndsAt end, std::string_view problem)
    : std::runtime_error(Head(code) + ": " + Cp437ToUtf8(file) +
                         (end.line > 0 ? " ends at line " + std::to_string(end.line) : std::string(" is empty")) +
                         "; " + std::string(problem)),
      code_(code) {}

}  // namespace zx
