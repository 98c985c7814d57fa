// The two ways the program stops from inside: an orderly exit, and a
// run-time error. Both are exceptions that unwind to the program entry,
// which runs the exit steps; nothing else in the game catches them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zx {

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

// Where a file that ends too early ends, for the message.
struct FileEndsAt {
    int line = 0;  // the last line holding anything; 0 for an empty file
};

class RunTimeError : public std::runtime_error {
public:
    // file is a CP437 name as the game uses it; line 0 means "no line".
    RunTimeError(int code, std::string_view file, int line, std::string_view problem);
    // "NAME ends at line N; problem" (or "NAME is empty; problem").
    RunTimeError(int code, std::string_view file, FileEndsAt end, std::string_view problem);
    int code() const { return code_; }
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& problem() const { return problem_; }

private:
    int code_;
    std::string file_;
    int line_;
    std::string problem_;
};

// The short English name of an error number, for the message line.
std::string_view RunTimeErrorName(int code);

// The error for a player, in German (UTF-8): what went wrong with which
// file, on lines of their own.
std::string GermanDescription(const RunTimeError& error);

}  // namespace zx
