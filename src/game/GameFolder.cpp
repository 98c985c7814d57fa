#include "game/GameFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "rules/LevelFile.h"
#include "shell/TextFile.h"

namespace zx {

namespace fs = std::filesystem;

GameFolderChoice ChooseGameFolder(const FolderFacts& facts) {
    GameFolderChoice choice;
    if (facts.dataDirOption) {
        choice.from = GameFolderChoice::From::Option;
        // An empty name is an error of its own; it does not fall through to the current folder or
        // the player's data folder.
        if (facts.dataDirOption->empty()) {
            choice.usageError = "--data-dir: the folder name is empty";
            return choice;
        }
        const fs::path given(*facts.dataDirOption);
        // The path is tidied as text only, without asking the disk: "../spiele/" given in /home/a
        // becomes /home/spiele/, and the loop at the end drops the last slash.
        choice.folder =
            (given.is_absolute() ? given : fs::path(facts.currentFolder) / given).lexically_normal().string();
    } else if (facts.currentHoldsPlayerList) {
        choice.from = GameFolderChoice::From::CurrentFolder;
        choice.folder = facts.currentFolder;
    } else {
        choice.from = GameFolderChoice::From::PlayerData;
        // A relative XDG_DATA_HOME is to be ignored, as if unset.
        if (!facts.xdgDataHome.empty() && fs::path(facts.xdgDataHome).is_absolute()) {
            choice.folder = (fs::path(facts.xdgDataHome) / "zomperix").lexically_normal().string();
        } else if (!facts.home.empty() && fs::path(facts.home).is_absolute()) {
            choice.folder = (fs::path(facts.home) / ".local/share/zomperix").lexically_normal().string();
        } else {
            const std::string advice =
                "HOME auf den eigenen Heimatordner setzen (einen absoluten Pfad) oder mit --data-dir ORDNER den "
                "Spielordner angeben.";
            // An empty HOME leaves no value to show, so that report names no place; a relative one
            // is quoted as it was found.
            choice.failure = facts.home.empty()
                                 ? StartUpReport("Kein Spielordner", "", "",
                                                 "HOME ist nicht gesetzt, und der Heimatordner des Kontos ist "
                                                 "unbekannt",
                                                 advice)
                                 : StartUpReport("Kein Spielordner", "Umgebung", "HOME=" + facts.home,
                                                 "HOME ist kein absoluter Pfad (er beginnt nicht mit /)", advice);
            return choice;
        }
    }
    // lexically_normal keeps a trailing separator as an empty last part.
    while (choice.folder.size() > 1 && choice.folder.back() == '/') choice.folder.pop_back();
    return choice;
}

std::optional<ErrorReport> PrepareGameFolder(const std::string& folder, bool* made) {
    const auto failure = [&](std::string reason, std::string advice) {
        return StartUpReport("Der Spielordner ist nicht nutzbar", "Ordner", folder, std::move(reason),
                             std::move(advice));
    };
    const std::string chooseAnother = "Mit --data-dir ORDNER einen anderen Spielordner wählen.";
    if (made != nullptr) *made = false;
    std::error_code ec;
    // This follows links, so a link to a folder passes as a folder.
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) return failure("unter dem Namen liegt eine Datei, kein Ordner", chooseAnother);
    } else {
        // create_directories also returns false when the folder is already there, so only false
        // together with an error code counts as failure.
        if (!fs::create_directories(folder, ec) && ec) {
            return failure("der Ordner lässt sich nicht anlegen: " + SystemReason(ec.value()).german,
                           "Die Rechte der übergeordneten Ordner prüfen oder mit --data-dir ORDNER einen anderen "
                           "Spielordner wählen.");
        }
        if (made != nullptr) *made = true;
    }
    // New files in a folder need both the right to write it and the right to enter it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return failure("in den Ordner darf das Spiel nicht schreiben: " + SystemReason(errno).german,
                       "Die Rechte des Ordners prüfen (etwa mit ls -ld) oder mit --data-dir ORDNER einen anderen "
                       "Spielordner wählen.");
    }
    const fs::path list = fs::path(folder) / "spin.dat";
    // The link itself is examined, not its target: a spin.dat that is a link to a missing file
    // counts as present and is not replaced by an empty list.
    if (!fs::exists(fs::symlink_status(list, ec))) {
        // An empty player list: no players yet.
        try {
            TextFileWriter(folder, "spin.dat").Commit();
        } catch (const RunTimeError& error) {
            return failure("spin.dat lässt sich nicht anlegen: " + error.reason().german, chooseAnother);
        }
    }
    return std::nullopt;
}

namespace {

int OpenFileRangeLock(int fd, bool wait) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range);
}

}  // namespace

const GameFolderLock::Calls GameFolderLock::kSystemCalls{::flock, OpenFileRangeLock};

GameFolderLock::~GameFolderLock() { Release(); }

void GameFolderLock::Release() {
    if (folderFd_ >= 0) ::close(folderFd_);
    if (fileFd_ >= 0) ::close(fileFd_);
    folderFd_ = fileFd_ = -1;
}

GameFolderLock::GameFolderLock(GameFolderLock&& other) noexcept
    : calls_(other.calls_), folderFd_(other.folderFd_), fileFd_(other.fileFd_) {
    other.folderFd_ = other.fileFd_ = -1;
}

GameFolderLock& GameFolderLock::operator=(GameFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        calls_ = other.calls_;
        folderFd_ = other.folderFd_;
        fileFd_ = other.fileFd_;
        other.folderFd_ = other.fileFd_ = -1;
    }
    return *this;
}

namespace {

// The process named in a lock file, or 0.
long HolderOf(int fd) {
    if (fd < 0) return 0;
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9' && pid < 100000000; ++i)
        pid = pid * 10 + (text[i] - '0');
    return pid;
}

// Errors that say this file system offers no such lock (EBADF: one that
// makes flock a write lock, which a folder opened for reading cannot take).
bool NoLocksHere(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL || err == EBADF;
}

bool Busy(int err) { return err == EWOULDBLOCK || err == EAGAIN || err == EACCES; }

// A call, again when a signal cut it short.
template <typename Call>
int Retried(Call call) {
    for (;;) {
        const int result = call();
        if (result == 0 || errno != EINTR) return result;
    }
}

// The lock file, never through a link and only as a plain file; written
// where the game may write it. -1 with why set when there is none.
int OpenLockFile(const std::string& path, bool& writable, std::string& why) {
    writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    }
    const int err = errno;
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    if (fd >= 0) ::close(fd);
    const std::string name = GameFolderLock::kLockFileName;
    if (fd >= 0) {
        why = name + " ist keine gewöhnliche Datei";
    } else if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        why = name + " ist eine symbolische Verknüpfung";
    } else if (err == EISDIR) {
        why = name + " ist ein Ordner";
    } else {
        why = name + " lässt sich nicht öffnen: " + SystemReason(err).german;
    }
    return -1;
}

// Who holds it, for the message of a second game; without it, that
// message only lacks the number.
void NoteHolder(int fd) {
    if (fd < 0 || ::ftruncate(fd, 0) != 0) return;
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

GameFolderLock::Result GameFolderLock::Lock(const std::string& folder, bool wait, long& holderPid, Reason& why) {
    holderPid = 0;
    Release();
    const auto unsupported = [&](const std::string& german, const std::string& english, int a, int b) {
        if (a >= 0) ::close(a);
        if (b >= 0) ::close(b);
        why = Reason{german, english, {}};
        return Result::Unsupported;
    };
    const auto inUse = [&](int a, int b) {
        holderPid = HolderOf(b);
        if (a >= 0) ::close(a);
        if (b >= 0) ::close(b);
        return Result::InUse;
    };
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        const Reason system = SystemReason(errno);
        return unsupported("der Ordner lässt sich nicht öffnen: " + system.german,
                           "the folder cannot be opened: " + system.english, -1, -1);
    }
    bool writable = false;
    std::string fileProblem;
    const int file = OpenLockFile((fs::path(folder) / kLockFileName).string(), writable, fileProblem);
    const int blocking = wait ? 0 : LOCK_NB;
    if (Retried([&] { return calls_->wholeFile(dir, LOCK_EX | blocking); }) == 0) {
        // A game of 2.0 holds only the file.
        if (file >= 0 && Retried([&] { return calls_->wholeFile(file, LOCK_EX | blocking); }) != 0 && Busy(errno)) {
            return inUse(dir, file);
        }
    } else {
        const int err = errno;
        if (Busy(err)) return inUse(dir, file);
        if (!NoLocksHere(err)) {
            const Reason system = SystemReason(err);
            return unsupported("der Ordner lässt sich nicht sperren: " + system.german,
                               "the folder cannot be locked: " + system.english, dir, file);
        }
        // No flock on this file system: the lock file's fcntl lock, which
        // asks for a file open for writing.
        ::close(dir);
        const std::string none = "das Dateisystem kennt keine Sperren mit flock";
        if (file < 0 || !writable) {
            return unsupported(
                none + ", und " + (file < 0 ? fileProblem : kLockFileName + std::string(" ist schreibgeschützt")),
                "the file system has no flock, and " + std::string(kLockFileName) + " cannot take a lock in its place",
                -1, file);
        }
        if (Retried([&] { return calls_->openFileRange(file, wait); }) != 0) {
            const int rangeErr = errno;
            if (Busy(rangeErr)) return inUse(-1, file);
            return unsupported(none + " und keine mit fcntl (" + SystemReason(rangeErr).german + ")",
                               "the file system has neither flock nor fcntl locks", -1, file);
        }
        fileFd_ = file;
        NoteHolder(file);
        return Result::Taken;
    }
    folderFd_ = dir;
    fileFd_ = file;
    if (writable) NoteHolder(file);
    return Result::Taken;
}

GameFolderLock::Result GameFolderLock::TryTake(const std::string& folder, long& holderPid, Reason& why) {
    return Lock(folder, false, holderPid, why);
}

void GameFolderLock::Take(const std::string& folder) {
    long holder = 0;
    Reason why;
    // The result is dropped on purpose: an object that held no lock before shows through Held()
    // whether it has one now.
    Lock(folder, true, holder, why);
}

ErrorReport GameFolderLock::InUseReport(const std::string& folder, long holderPid) {
    return ErrorReport{"Zomperix spielt schon in diesem Spielordner.",
                       "Der Spielordner ist belegt",
                       "Ordner",
                       folder,
                       "ein anderes Spiel" +
                           (holderPid > 0 ? " (Prozess " + std::to_string(holderPid) + ")" : std::string()) +
                           " spielt schon darin; zwei Spiele würden einander den Fortschritt überschreiben",
                       "Das andere Spiel beenden und dieses neu starten, oder mit --data-dir ORDNER einen anderen "
                       "Spielordner wählen."};
}

ErrorReport GameFolderLock::UnsupportedReport(const std::string& folder, const Reason& why) {
    return StartUpReport("Der Spielordner lässt sich nicht sperren", "Ordner", folder,
                         why.german + "; zwei Spiele darin würden einander den Fortschritt überschreiben",
                         "Mit --data-dir ORDNER einen anderen Spielordner wählen, oder mit --no-lock ohne Sperre "
                         "spielen, wenn gewiss kein anderes Spiel darin spielt.");
}

std::string FirstFolderThatExists(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return {};
}

bool FolderHoldsFile(const std::string& folder, const std::string& diskName) {
    std::error_code ec;
    // The exact name is tried first, which spares reading the whole folder in the usual case.
    if (fs::is_regular_file(fs::path(folder) / diskName, ec)) return true;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return false;
    while (const dirent* entry = readdir(dir.get())) {
        if (strcasecmp(entry->d_name, diskName.c_str()) == 0) return true;
    }
    return false;
}

int CountBlockLevels(const std::string& cp437BlockName, const std::vector<std::string>& folders, int maxCount) {
    int count = 0;
    while (count < maxCount) {
        // The cast keeps the number intact as long as maxCount is at most 255.
        const std::string name = DiskName(LevelFileName(cp437BlockName, static_cast<std::uint8_t>(count + 1)));
        bool found = false;
        for (const std::string& folder : folders) {
            // An empty entry is skipped; joined to the name, it would mean the current folder.
            if (!folder.empty() && FolderHoldsFile(folder, name)) {
                found = true;
                break;
            }
        }
        // The first gap ends the count: with levels 1, 2 and 4 present the result is 2. The levels
        // may be spread over several folders.
        if (!found) break;
        ++count;
    }
    return count;
}

}  // namespace zx
