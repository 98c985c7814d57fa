#include "shell/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/KeepFiles.h"
#include "platform/Utf8.h"
#include "shell/AtomicWrite.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace zx {

bool IsPlainFileName(std::string_view cp437Name) {
    if (cp437Name.empty() || cp437Name == "." || cp437Name == "..") return false;
    for (const char c : cp437Name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

std::string DiskName(std::string_view cp437Name) { return Cp437ToUtf8(cp437Name); }

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Reason NotAPlainName() {
    return {"der Name ist kein einfacher Dateiname im Ordner", "not a plain file name in the folder", {}};
}

int ErrorCodeFor(int err, bool writing) {
    switch (err) {
        case ENOENT: return kFileNotFound;
        case ENOTDIR: return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return kFileAccessDenied;
        default: return writing ? kDiskWriteError : kDiskReadError;
    }
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder == "." ? name : folder + "/" + name;
}

// Letter case as the fallback ignores it: ASCII and the German letters.
char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    switch (c) {
        case U'\u00C4': return U'\u00E4';  // Ä
        case U'\u00D6': return U'\u00F6';  // Ö
        case U'\u00DC': return U'\u00FC';  // Ü
        case U'\u1E9E': return U'\u00DF';  // capital sharp s
        default: return c;
    }
}

std::u32string Folded(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) out.push_back(FoldCase(NextCodePoint(utf8, i)));
    return out;
}

// The name of a file in the folder that equals name but for letter case,
// or empty. Of several, the first in byte order, whatever order the
// folder lists them in.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return {};
    const std::u32string wanted = Folded(name);
    std::string found;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string candidate = entry->d_name;
        if (Folded(candidate) != wanted) continue;
        if (found.empty() || candidate < found) found = candidate;
    }
    return found;
}

// Why a file cannot be read or replaced: empty for a regular file.
Reason NotRegularProblem(mode_t mode) {
    const std::string advice =
        "Das, was unter diesem Namen im Ordner liegt, umbenennen oder entfernen und das Spiel "
        "neu starten.";
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return {"unter dem Namen liegt ein Ordner, keine Datei", "is a folder, not a file", advice};
    if (S_ISFIFO(mode)) {
        return {"unter dem Namen liegt eine benannte Pipe (FIFO), keine gewöhnliche Datei",
                "is a FIFO (named pipe), not a regular file", advice};
    }
    if (S_ISSOCK(mode)) {
        return {"unter dem Namen liegt ein Socket, keine gewöhnliche Datei", "is a socket, not a regular file", advice};
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return {"unter dem Namen liegt ein Gerät, keine gewöhnliche Datei", "is a device, not a regular file", advice};
    }
    return {"das ist keine gewöhnliche Datei", "is not a regular file", advice};
}

struct ReadFailure {
    int code = 0;
    Reason problem;
};

Reason TooLarge(unsigned long long bytes) {
    return {"die Datei ist mit " + std::to_string(bytes) + " Bytes zu groß für eine Datei des Spiels (höchstens " +
                std::to_string(kMaxTextFileBytes) + ")",
            "is " + std::to_string(bytes) + " bytes, too large for a file of the game (at most " +
                std::to_string(kMaxTextFileBytes) + ")",
            "Die Datei durch eine richtige ersetzen (etwa aus einer Sicherung) und das Spiel neu starten."};
}

// The whole file, or why not. Opened without blocking, so that a FIFO or
// a device under the name is refused instead of waited on for ever.
bool ReadWholeFile(const std::string& path, std::string& out, ReadFailure& failure) {
    // A socket cannot even be opened; say what it is.
    if (struct stat named{}; ::stat(path.c_str(), &named) == 0) {
        if (Reason problem = NotRegularProblem(named.st_mode); !problem.english.empty()) {
            failure = {EISDIR, std::move(problem)};
            return false;
        }
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        failure = {errno, SystemReason(errno)};
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        failure = {errno, SystemReason(errno)};
        ::close(fd);
        return false;
    }
    if (Reason problem = NotRegularProblem(st.st_mode); !problem.english.empty()) {
        failure = {EISDIR, std::move(problem)};
        ::close(fd);
        return false;
    }
    // The game's files are small; a huge one (a sparse file, a wrong
    // file under the name) is refused before it is read into memory.
    if (static_cast<unsigned long long>(st.st_size) > kMaxTextFileBytes) {
        failure = {EFBIG, TooLarge(static_cast<unsigned long long>(st.st_size))};
        ::close(fd);
        return false;
    }
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            failure = {errno, SystemReason(errno)};
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read, or one whose size the
        // system does not tell.
        if (out.size() > kMaxTextFileBytes) {
            failure = {EFBIG, TooLarge(out.size())};
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

}  // namespace

TextFileReader::TextFileReader(std::string_view cp437Name, LetterCase letterCase)
    : TextFileReader(".", cp437Name, letterCase) {}

TextFileReader::TextFileReader(const std::string& folder, std::string_view cp437Name, LetterCase letterCase)
    : name_(cp437Name), folder_(folder) {
    if (!IsPlainFileName(cp437Name)) throw RunTimeError(kPathNotFound, name_, 0, NotAPlainName(), folder_);
    const std::string path = DiskName(cp437Name);
    ReadFailure failure;
    bool ok = ReadWholeFile(InFolder(folder, path), data_, failure);
    if (!ok && failure.code == ENOENT && letterCase == LetterCase::AnyIfMissing) {
        const std::string other = FindIgnoringCase(folder, path);
        if (!other.empty()) ok = ReadWholeFile(InFolder(folder, other), data_, failure);
    }
    if (!ok) throw RunTimeError(ErrorCodeFor(failure.code, false), name_, 0, failure.problem, folder_);
    end_ = data_.find('\x1A');
    if (end_ == std::string::npos) end_ = data_.size();
    // Editors on other systems may put a byte-order mark in front.
    if (std::string_view(data_).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        pos_ = std::min(kByteOrderMark.size(), end_);
    }
    // The line of the last character that is not a blank, for "ends at line".
    std::size_t last = end_;
    while (last > pos_ && static_cast<unsigned char>(data_[last - 1]) <= 32) --last;
    if (last > pos_) {
        lastFilledLine_ = 1;
        for (std::size_t i = pos_; i < last; ++i) {
            if (data_[i] == '\n' || (data_[i] == '\r' && (i + 1 >= last || data_[i + 1] != '\n'))) ++lastFilledLine_;
        }
    }
}

bool TextFileReader::AtEnd() const { return pos_ >= end_; }

bool TextFileReader::OnlyBlanksLeft() const {
    for (std::size_t i = pos_; i < end_; ++i) {
        if (static_cast<unsigned char>(data_[i]) > 32) return false;
    }
    return true;
}

void TextFileReader::FailMissing(const Reason& what) const {
    throw RunTimeError(kDiskReadError, name_, FileEndsAt{lastFilledLine_}, what, folder_);
}

bool TextFileReader::AtLineEnd() const { return AtEnd() || data_[pos_] == '\r' || data_[pos_] == '\n'; }

void TextFileReader::SkipLineEnd() {
    if (AtEnd()) return;
    if (data_[pos_] == '\r') {
        ++pos_;
        if (!AtEnd() && data_[pos_] == '\n') ++pos_;
        ++line_;
    } else if (data_[pos_] == '\n') {
        ++pos_;
        ++line_;
    }
}

void TextFileReader::SkipRestOfLine() {
    while (!AtLineEnd()) ++pos_;
    SkipLineEnd();
}

long TextFileReader::ReadNumber() {
    while (!AtEnd() && static_cast<unsigned char>(data_[pos_]) <= 32) {
        if (data_[pos_] == '\r' || data_[pos_] == '\n') {
            SkipLineEnd();
        } else {
            ++pos_;
        }
    }
    lastReadLine_ = line_;
    if (AtEnd()) return 0;
    const std::size_t start = pos_;
    while (!AtEnd() && static_cast<unsigned char>(data_[pos_]) > 32) ++pos_;
    const std::string_view token(data_.data() + start, pos_ - start);
    // A whole line of garbage would make an unreadable message.
    const auto shown = [&token] {
        constexpr std::size_t kShown = 40;
        return Cp437ToUtf8(token.substr(0, kShown)) + (token.size() > kShown ? "..." : "");
    };
    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '+' || token[0] == '-') {
        negative = token[0] == '-';
        i = 1;
    }
    long value = 0;
    bool digits = false;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') {
            digits = false;
            break;
        }
        digits = true;
        value = value * 10 + (token[i] - '0');
        if (value > 2147483647L) {
            Fail(kInvalidNumericFormat, {"\u201E" + shown() + "\u201C ist eine zu große Zahl",
                                         "\"" + shown() + "\" is too large a number",
                                         {}});
        }
    }
    if (!digits) {
        Fail(kInvalidNumericFormat,
             {"\u201E" + shown() + "\u201C ist keine ganze Zahl", "\"" + shown() + "\" is not an integer", {}});
    }
    SkipRestOfLine();
    return negative ? -value : value;
}

std::string TextFileReader::ReadText(std::size_t maxLength) {
    lastReadLine_ = line_;
    const std::size_t start = pos_;
    while (!AtLineEnd()) ++pos_;
    std::string text = data_.substr(start, std::min(pos_ - start, maxLength));
    SkipLineEnd();
    return text;
}

void TextFileReader::Fail(int code, Reason problem) const {
    throw RunTimeError(code, name_, lastReadLine_, std::move(problem), folder_);
}

TextFileWriter::TextFileWriter(std::string_view cp437Name) : TextFileWriter(".", cp437Name) {}

TextFileWriter::TextFileWriter(const std::string& folder, std::string_view cp437Name)
    : folder_(folder.empty() ? "." : folder), name_(cp437Name) {
    if (!IsPlainFileName(cp437Name)) throw RunTimeError(kPathNotFound, name_, 0, NotAPlainName(), folder_);
}

TextFileWriter::~TextFileWriter() = default;

void TextFileWriter::WriteText(std::string_view cp437) {
    // A line end or a Ctrl-Z inside a field would split the file's lines
    // or end it early: every later field would be read as another.
    if (cp437.find_first_of("\r\n\x1A") != std::string_view::npos) {
        throw RunTimeError(kDiskWriteError, name_, 0,
                           {"ein Text mit einem Zeilenende oder Strg-Z hätte die Zeilen der Datei zerbrochen; die "
                            "Datei blieb, wie sie war",
                            "a text holding a line end or Ctrl-Z would have broken the file's lines; the file was "
                            "left as it was",
                            {}},
                           folder_);
    }
    contents_.append(cp437);
    contents_.append("\r\n");
}

void TextFileWriter::WriteNumber(long value) { WriteText(std::to_string(value)); }

void RemoveFile(std::string_view cp437Name) {
    if (!IsPlainFileName(cp437Name)) return;
    ::unlink(DiskName(cp437Name).c_str());
}

void TextFileWriter::Stage() {
    const auto failWith = [this](int code, Reason problem) {
        throw RunTimeError(code, name_, 0, std::move(problem), folder_);
    };
    if (file_) return;
    auto file = std::make_unique<AtomicFile>(InFolder(folder_, DiskName(name_)));
    if (const int err = file->Resolve(); err == EISDIR) {
        failWith(kFileAccessDenied,
                 {"die symbolische Verknüpfung zeigt auf einen Ordner", "the link names a folder", {}});
    } else if (err != 0) {
        failWith(err == ELOOP ? kPathNotFound : ErrorCodeFor(err, true), SystemReason(err));
    }

    // An old file that is not a regular file, or that may not be written,
    // stays as it is.
    if (struct stat old{}; ::stat(file->Target().c_str(), &old) == 0) {
        if (Reason problem = NotRegularProblem(old.st_mode); !problem.english.empty()) {
            failWith(kFileAccessDenied, std::move(problem));
        }
        // Without a write bit it is write-protected, also for a user whom
        // the system would let write anyway.
        if ((old.st_mode & 0222) == 0 || ::access(file->Target().c_str(), W_OK) != 0) {
            failWith(kFileAccessDenied,
                     {"die Datei ist schreibgeschützt", "the file is write-protected",
                      "Den Schreibschutz aufheben (chmod u+w mit dem Namen der Datei) und das Spiel neu starten."});
        }
    }

    // The reader skips one byte-order mark: text that begins with those
    // bytes itself gets one in front, so that it reads back as written.
    const std::string_view mark = kByteOrderMark;
    const std::string bytes =
        std::string_view(contents_).substr(0, mark.size()) == mark ? std::string(mark) + contents_ : contents_;
    if (const int err = file->Stage(bytes); err != 0) failWith(ErrorCodeFor(err, true), SystemReason(err));
    file_ = std::move(file);
}

void TextFileWriter::Install() {
    Stage();
    const std::unique_ptr<AtomicFile> file = std::move(file_);
    if (const int err = file->Install(); err != 0) {
        throw RunTimeError(ErrorCodeFor(err, true), name_, 0, SystemReason(err), folder_);
    }
    // Where files are kept only when asked (the browser's storage), the
    // write is complete once they are.
    const std::string problem = KeepWrittenFiles();
    if (!problem.empty()) {
        throw RunTimeError(kDiskWriteError, name_, 0,
                           {"der Browser hat die Datei nicht gespeichert: " + problem, "not kept: " + problem,
                            "Im Browser Speicherplatz für diese Seite freigeben und die Seite neu laden."},
                           folder_);
    }
}

void TextFileWriter::Commit() {
    Stage();
    Install();
}

}  // namespace zx
