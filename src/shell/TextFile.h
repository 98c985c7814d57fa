// Text files in one folder, read and written line by line
// the way the game's files have always been: CP437 bytes, one field per
// line, lines ending in CR LF.
//
// Every failure is a RunTimeError naming the file (and the line where
// there is one). Only regular files are read or replaced: a FIFO, a
// device or a socket under a game file's name is refused, never waited
// on. A writer never leaves a half-written file behind: it writes a
// temporary file in the same folder, flushes it to disk and renames it
// over the old one, keeping the old file's permission bits; through a
// symbolic link it replaces the link's target and keeps the link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/ProgramStop.h"

namespace zx {

class AtomicFile;

// The game's files are small: a level holds some 130 lines, a list of 255
// players some 73 KB. Anything larger under a game file's name is refused
// with a run-time error instead of being read into memory.
inline constexpr std::size_t kMaxTextFileBytes = 1 << 20;

// A plain file name in a folder: not empty, no path
// separator, not "." or "..", no control characters. Names that fail
// would open something else than the file the game means.
bool IsPlainFileName(std::string_view cp437Name);

class TextFileReader {
public:
    enum class LetterCase { Exact, AnyIfMissing };

    // Reads the whole file; a UTF-8 byte-order mark at its start is
    // skipped. A missing file, one that is not a regular file, one larger
    // than kMaxTextFileBytes, or a name that is not a plain file name
    // stops the program with a run-time error. With AnyIfMissing, when the exact name does not exist, a file
    // whose name differs only in letter case (ASCII and the German
    // letters) is taken; of several such, the first in byte order.
    explicit TextFileReader(std::string_view cp437Name, LetterCase letterCase = LetterCase::Exact);
    // The same in another folder (a path as it stands on disk).
    TextFileReader(const std::string& folder, std::string_view cp437Name, LetterCase letterCase = LetterCase::Exact);

    // A number: characters of code 32 or less are skipped (empty lines
    // too), the number runs up to the next such character and must be an
    // optionally signed decimal integer; the rest of its line is skipped.
    // At the end of the file it reads as 0. Ctrl-Z ends the file.
    long ReadNumber();

    // A text field: from here to the line end, cut to maxLength; the rest
    // of the line is skipped. At the end of the file it reads as empty.
    std::string ReadText(std::size_t maxLength);

    bool AtEnd() const;
    // True when nothing but blanks and line ends is left: a number read
    // now would be a missing one.
    bool OnlyBlanksLeft() const;
    // A value the file should still hold is missing: "NAME ends at line
    // N; <what> is missing" (what: a noun phrase, German with its article).
    [[noreturn]] void FailMissing(const Reason& what) const;
    // The line the next read starts on, counted from 1.
    int Line() const { return line_; }
    const std::string& Name() const { return name_; }

    // A run-time error at the line last read.
    [[noreturn]] void Fail(int code, Reason problem) const;

private:
    bool AtLineEnd() const;
    void SkipLineEnd();
    void SkipRestOfLine();

    std::string name_;
    std::string folder_;
    std::string data_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;  // the first Ctrl-Z, or the size
    int line_ = 1;
    int lastReadLine_ = 1;
    int lastFilledLine_ = 0;  // the last line holding more than blanks
};

class TextFileWriter {
public:
    // Nothing touches the disk before Commit().
    explicit TextFileWriter(std::string_view cp437Name);
    // The same in another folder (a path as it stands on disk).
    TextFileWriter(const std::string& folder, std::string_view cp437Name);
    // A staged file that was never installed is removed.
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // One field as one line. A text holding CR, LF or Ctrl-Z would break
    // the file's lines: it is refused with a run-time error, and nothing
    // is written.
    void WriteText(std::string_view cp437);
    void WriteNumber(long value);

    // Writes the file whole and puts it in place of the old one, or stops
    // the program with a run-time error and leaves the old file as it was.
    // An old file that is not a regular file, or that its user may not
    // write (write-protected), is refused with error 5.
    void Commit();

    // Commit in two steps, for files that change together: Stage writes
    // the new file beside the old one and flushes it (every failure of a
    // full disk happens here, with nothing replaced); Install puts it in
    // place.
    void Stage();
    void Install();

    const std::string& Contents() const { return contents_; }

private:
    std::string folder_;
    std::string name_;
    std::string contents_;
    std::unique_ptr<AtomicFile> file_;  // staged, until installed
};

// The name as it stands on disk: CP437 letters become UTF-8.
std::string DiskName(std::string_view cp437Name);

// Removes a file the game wrote itself, to undo a step that failed later.
void RemoveFile(std::string_view cp437Name);

}  // namespace zx
