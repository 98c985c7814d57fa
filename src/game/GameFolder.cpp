/*
 * Settles which folder the game plays in, makes that folder usable, and keeps a second game out of
 * it. The choice is plain path work on the facts handed in. Preparing the folder then touches the
 * disk, and locking opens a file inside it, so the folder should exist before the lock is tried.
 * Problems with the folder come back as reports or results that the caller can show. The last
 * functions search folders for level files.
 */
#include "game/GameFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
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

GameFolderLock::~GameFolderLock() {
    // Closing the descriptor is what gives up the lock.
    if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, or its destructor would close the descriptor that now belongs to
// this object.
GameFolderLock::GameFolderLock(GameFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

GameFolderLock& GameFolderLock::operator=(GameFolderLock&& other) noexcept {
    // Without this test, moving an object onto itself would close its own descriptor and lose the
    // lock.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

namespace {

// The process named in a lock file, or 0.
long HolderOf(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    // Reading stops at the first character that is no digit, so "4711" and a newline give 4711.
    // The bound is tested before each step, which keeps the result to nine digits and within a
    // 32-bit long.
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9' && pid < 100000000; ++i)
        pid = pid * 10 + (text[i] - '0');
    return pid;
}

// These errors mean that locking is not available; they change only the reason given, since the
// other errors here also end in Unsupported.
bool NoLocksHere(int err) { return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL; }

}  // namespace

GameFolderLock::Result GameFolderLock::Lock(const std::string& folder, bool wait, long& holderPid, Reason& why) {
    holderPid = 0;
    const std::string path = (fs::path(folder) / kLockFileName).string();
    bool ownFile = true;
    // The file is not truncated on opening, because it may hold the number of the game that has
    // the lock. O_CLOEXEC keeps a program started by this one from inheriting the descriptor, and
    // with it the lock.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder the game may not write: its lock file if there is one,
        // else the folder itself.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
        if (fd < 0) fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // flock works on a descriptor opened for reading, but the process number cannot be written
        // through it.
        ownFile = false;
    }
    if (fd < 0) {
        why = SystemReason(errno);
        return Result::Unsupported;
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0) break;
        // Kept at once, since reading the holder and closing the file may change errno.
        const int err = errno;
        if (err == EINTR) continue;
        if (err == EWOULDBLOCK) holderPid = HolderOf(fd);
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::InUse;
        why = NoLocksHere(err) ? Reason{"das Dateisystem kennt keine Sperren", "the file system has no locks", {}}
                               : SystemReason(err);
        return Result::Unsupported;
    }
    // Who holds it, for the message of a second game; without it, that
    // message only lacks the number.
    if (ownFile && ::ftruncate(fd, 0) == 0) {
        // Written only under the lock. The file was emptied first, so if this write fails, no
        // earlier holder is named by mistake.
        const std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    // An older lock of this object is let go only once the new one is held; a failed attempt
    // leaves it in place.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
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
