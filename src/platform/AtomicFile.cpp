/*
 * Replaces a file by writing a sibling and renaming it over the target. Resolving fixes folder,
 * name and target once; staging writes and flushes the temporary; installing renames it and clears
 * up. A non-empty staged_ marks a complete temporary still waiting for its rename, which the
 * destructor unlinks if that never comes. Error numbers are saved before clean-up calls can
 * overwrite errno.
 */
#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <random>

namespace zx {

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder == "." ? name : folder + "/" + name;
}

// A game killed while writing leaves its temporary file behind; the next
// successful write of the same file removes those of processes that are
// gone (a game still running in the same folder keeps its own).
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    const std::string prefix = AtomicTemporaryPrefix(name);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view candidate(entry->d_name);
        if (candidate.substr(0, prefix.size()) != prefix) continue;
        const std::string_view rest = candidate.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        // A process number must stand before the dash: for spin.dat, ".spin.dat.tmp4711-99" yields
        // 4711.
        if (dash == 0 || dash == std::string_view::npos) continue;
        long pid = 0;
        bool digits = true;
        for (const char c : rest.substr(0, dash)) {
            // Tested before the multiplication, so the number stays at or below 999999999 and fits
            // a 32-bit pid_t.
            if (c < '0' || c > '9' || pid > 99999999) {
                digits = false;
                break;
            }
            pid = pid * 10 + (c - '0');
        }
        if (!digits || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and only asks whether the process exists. Just ESRCH proves it
        // gone; EPERM means it lives under another user, and its file stays.
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink(InFolder(folder, entry->d_name).c_str());
    }
}

}  // namespace

std::string AtomicTemporaryPrefix(const std::string& name) { return "." + name + ".tmp"; }

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)) {}

AtomicFile::~AtomicFile() {
    if (!staged_.empty()) ::unlink(staged_.c_str());
}

int AtomicFile::Resolve() {
    if (resolved_) return 0;
    const std::size_t slash = path_.find_last_of('/');
    // "a" gives folder ".", "/a" gives "/", and "d/a" gives "d".
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (name.empty()) return EISDIR;
    for (int hops = 0;; ++hops) {
        const std::string path = InFolder(folder, name);
        struct stat st {};
        // A path that does not exist yet also ends the walk, so a new file can be created there.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        // Bounds links that point at each other: 40 are followed, the next one fails.
        if (hops >= 40) return ELOOP;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        link.resize(static_cast<std::size_t>(n));
        // A link "../b/x" found in folder "a" becomes "a/../b/x", split into "a/../b" and "x".
        // There is always a slash to cut at.
        const std::string full = link[0] == '/' ? link : folder + "/" + link;
        const std::size_t cut = full.find_last_of('/');
        folder = cut == 0 ? "/" : full.substr(0, cut);
        name = full.substr(cut + 1);
        if (name.empty()) return EISDIR;
    }
    folder_ = folder;
    name_ = name;
    target_ = InFolder(folder, name);
    resolved_ = true;
    return 0;
}

int AtomicFile::Stage(std::string_view bytes) {
    if (!staged_.empty()) return 0;
    if (const int err = Resolve(); err != 0) return err;

    mode_t mode = 0644;
    if (struct stat old{}; ::stat(target_.c_str(), &old) == 0) mode = old.st_mode & 07777;

    std::random_device random;
    const std::string temporary =
        InFolder(folder_, AtomicTemporaryPrefix(name_) + std::to_string(::getpid()) + "-" + std::to_string(random()));
    // O_EXCL refuses a name that already exists, so no other writer's temporary is overwritten.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    const auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return err;
    };
    // Set by hand: the creation mode is cut by the umask.
    if (mode != 0644 && ::fchmod(fd, mode) != 0) return fail(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes; the loop goes on from done, and a signal's
        // interruption just repeats the call.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename, or a power loss could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0) return fail(errno);
    // Not routed through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temporary.c_str());
        return err;
    }
    staged_ = temporary;
    return 0;
}

int AtomicFile::Install() {
    if (staged_.empty()) return EINVAL;
    if (::rename(staged_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        ::unlink(staged_.c_str());
        // Cleared so that the destructor does not unlink the name again.
        staged_.clear();
        return err;
    }
    staged_.clear();
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already taken effect, so a folder that cannot be opened or flushed is not
    // reported as a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    RemoveStaleTemporaries(folder_, name_);
    return 0;
}

int AtomicFile::Replace(std::string_view bytes) {
    if (const int err = Stage(bytes); err != 0) return err;
    return Install();
}

}  // namespace zx
