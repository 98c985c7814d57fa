#include "shell/TextFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <random>

#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace zx {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

std::string DiskName(std::string_view cp437Name) { return Cp437ToUtf8(cp437Name); }

namespace {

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

// The name of a file in the folder that equals name but for letter case,
// or empty.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return {};
    while (const dirent* entry = readdir(dir.get())) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) return entry->d_name;
    }
    return {};
}

bool ReadWholeFile(const std::string& path, std::string& out, int& err) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EIO;
        ::close(fd);
        return false;
    }
    out.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// ".NAME.tmpPID-NUMBER": where a writer puts the new file before the rename.
std::string TemporaryPrefix(const std::string& path) { return "." + path + ".tmp"; }

// A game killed while writing leaves its temporary file behind; the next
// successful write of the same file removes those of processes that are
// gone (a game still running in the same folder keeps its own).
void RemoveStaleTemporaries(const std::string& folder, const std::string& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        if (name.substr(0, prefix.size()) != prefix) continue;
        const std::string_view rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos) continue;
        long pid = 0;
        bool digits = true;
        for (const char c : rest.substr(0, dash)) {
            if (c < '0' || c > '9' || pid > 99999999) {
                digits = false;
                break;
            }
            pid = pid * 10 + (c - '0');
        }
        if (!digits || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ::unlink(InFolder(folder, entry->d_name).c_str());
    }
}

}  // namespace

TextFileReader::TextFileReader(std::string_view cp437Name, LetterCase letterCase)
    : TextFileReader(".", cp437Name, letterCase) {}

TextFileReader::TextFileReader(const std::string& folder, std::string_view cp437Name, LetterCase letterCase)
    : name_(cp437Name) {
    if (!IsPlainFileName(cp437Name)) {
        throw RunTimeError(kPathNotFound, name_, 0, "not a plain file name in the folder");
    }
    const std::string path = DiskName(cp437Name);
    int err = 0;
    bool ok = ReadWholeFile(InFolder(folder, path), data_, err);
    if (!ok && err == ENOENT && letterCase == LetterCase::AnyIfMissing) {
        const std::string other = FindIgnoringCase(folder, path);
        if (!other.empty()) ok = ReadWholeFile(InFolder(folder, other), data_, err);
    }
    if (!ok) throw RunTimeError(ErrorCodeFor(err, false), name_, 0, std::strerror(err));
    end_ = data_.find('\x1A');
    if (end_ == std::string::npos) end_ = data_.size();
}

bool TextFileReader::AtEnd() const { return pos_ >= end_; }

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
    const std::string token = data_.substr(start, pos_ - start);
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
        if (value > 2147483647L) Fail(kInvalidNumericFormat, "\"" + Cp437ToUtf8(token) + "\" is too large a number");
    }
    if (!digits) Fail(kInvalidNumericFormat, "\"" + Cp437ToUtf8(token) + "\" is not an integer");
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

void TextFileReader::Fail(int code, std::string_view problem) const {
    throw RunTimeError(code, name_, lastReadLine_, problem);
}

TextFileWriter::TextFileWriter(std::string_view cp437Name) : TextFileWriter(".", cp437Name) {}

TextFileWriter::TextFileWriter(const std::string& folder, std::string_view cp437Name)
    : folder_(folder.empty() ? "." : folder), name_(cp437Name) {
    if (!IsPlainFileName(cp437Name)) {
        throw RunTimeError(kPathNotFound, name_, 0, "not a plain file name in the folder");
    }
}

void TextFileWriter::WriteText(std::string_view cp437) {
    contents_.append(cp437);
    contents_.append("\r\n");
}

void TextFileWriter::WriteNumber(long value) { WriteText(std::to_string(value)); }

void TextFileWriter::Commit() {
    const std::string name = DiskName(name_);
    const std::string path = InFolder(folder_, name);
    std::random_device random;
    const std::string temporary =
        InFolder(folder_, TemporaryPrefix(name) + std::to_string(::getpid()) + "-" + std::to_string(random()));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        throw RunTimeError(ErrorCodeFor(err, true), name_, 0, std::strerror(err));
    }
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw RunTimeError(ErrorCodeFor(err, true), name_, 0, std::strerror(err));
    };
    std::size_t done = 0;
    while (done < contents_.size()) {
        const ssize_t n = ::write(fd, contents_.data() + done, contents_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        throw RunTimeError(ErrorCodeFor(err, true), name_, 0, std::strerror(err));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        throw RunTimeError(ErrorCodeFor(err, true), name_, 0, std::strerror(err));
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    RemoveStaleTemporaries(folder_, name);
}

}  // namespace zx
