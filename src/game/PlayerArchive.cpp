/*
 * Decides which files belong to the players and accepts an archive of them only after a trial
 * read. Rank gives each known name its place and so serves as filter, sort key and check against
 * the player count. Take unpacks the members in memory, writes them into a temporary current
 * folder and lets the game's readers stop on bad content. The result is handed over only once the
 * checks have passed, and TakePlayerArchive turns what is still thrown into an error text.
 */
#include "game/PlayerArchive.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "game/PlayerFiles.h"
#include "game/PlayerRecord.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

// The place of a player file in the archive, or -1.
int Rank(const std::string& name) {
    // Names must match exactly. The list is 0, its scratch copy 1 and save n is n + 1, so sav3.sav
    // gets 4.
    if (name == kPlayerListFile) return 0;
    if (name == kScratchListFile) return 1;
    for (int number = 1; number <= kMaxPlayerCount; ++number) {
        if (name == SaveFileName(number)) return 1 + number;
    }
    return -1;
}

// The members written out where the game's readers take them by plain
// name; the folder goes again, and the current folder is given back,
// whatever happens.
class CheckFolder {
public:
    // Whatever stands at the folder's name is deleted first. create_directory returns false for a
    // folder that already exists, so a leftover that could not be removed also counts as not made.
    explicit CheckFolder(const std::string& folder) : folder_(folder) {
        std::error_code ec;
        back_ = fs::current_path(ec);
        fs::remove_all(folder_, ec);
        made_ = fs::create_directory(folder_, ec) && ::chdir(folder_.c_str()) == 0;
    }
    // Leaves before removing, since a relative folder name holds only from the folder the
    // constructor started in.
    ~CheckFolder() {
        std::error_code ec;
        // A way back that is gone leaves nothing better to do.
        if (!back_.empty()) {
            [[maybe_unused]] const int ignored = ::chdir(back_.c_str());
        }
        fs::remove_all(folder_, ec);
    }
    CheckFolder(const CheckFolder&) = delete;
    CheckFolder& operator=(const CheckFolder&) = delete;

    bool Made() const { return made_; }

    // Writes into the current folder, so Made() has to be true first. The flush brings out a write
    // error that buffering would hide until the stream closes.
    static bool Write(const ArchivedFile& file) {
        std::ofstream out(file.name, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        return static_cast<bool>(out.flush());
    }

private:
    std::string folder_;
    fs::path back_;
    bool made_ = false;
};

bool Take(std::string_view archive, const std::string& checkFolder, std::vector<ArchivedFile>& taken,
          std::string& error) {
    if (archive.size() > kMaxPlayerArchiveBytes) {
        error = "the archive is larger than " + std::to_string(kMaxPlayerArchiveBytes >> 20) +
                " MiB, far more than the players' files";
        return false;
    }
    std::vector<ArchivedFile> files;
    if (!ReadUstar(archive, files, error)) return false;
    const auto list = std::find_if(files.begin(), files.end(), [](const auto& f) { return f.name == kPlayerListFile; });
    if (list == files.end()) {
        error = "it holds no player list spin.dat";
        return false;
    }
    for (const ArchivedFile& file : files) {
        if (file.bytes.size() > kMaxTextFileBytes) {
            error = file.name + ": larger than 1 MiB, which no file of the game is";
            return false;
        }
    }
    CheckFolder check(checkFolder);
    if (!check.Made()) {
        error = "the files cannot be checked (no room for them)";
        return false;
    }
    // The list is read ahead of the other members, because its count decides which save files may
    // come with it.
    std::size_t players = 0;
    try {
        if (!CheckFolder::Write(*list)) {
            error = "spin.dat cannot be written to be checked";
            return false;
        }
        players = ReadPlayerList(kPlayerListFile).size();
    } catch (const RunTimeError& stop) {
        error = stop.what();
        return false;
    }
    // Only what the game reads: a file it would never open, or the save
    // of a player the list does not name, would be stored unchecked.
    std::string others;
    for (const ArchivedFile& file : files) {
        // A save's rank less one is its player number. With 2 players, sav2.sav has rank 3 and
        // passes, while sav3.sav has rank 4 and is named in the error.
        const int rank = Rank(file.name);
        if (rank < 0 || (rank > 1 && static_cast<std::size_t>(rank - 1) > players)) {
            others += (others.empty() ? "" : ", ") + file.name;
        }
    }
    if (!others.empty()) {
        error = others + ": not files the game reads (spin.dat, spin2.dat and the save files of the " +
                std::to_string(players) + " players in the list" +
                (players == 0 ? std::string() : ", sav1.sav to " + SaveFileName(static_cast<int>(players))) + ")";
        return false;
    }
    try {
        for (const ArchivedFile& file : files) {
            if (&file != &*list && !CheckFolder::Write(file)) {
                error = file.name + ": cannot be written to be checked";
                return false;
            }
        }
        if (std::any_of(files.begin(), files.end(), [](const auto& f) { return f.name == kScratchListFile; })) {
            ReadPlayerList(kScratchListFile);
        }
        // Runs over the list's count, not the members, so a listed player whose save the archive
        // lacks is asked for too.
        for (std::size_t i = 1; i <= players; ++i) {
            PlayerRecord record;
            ReadSaveFile(static_cast<int>(i), record);
        }
    } catch (const RunTimeError& stop) {
        error = stop.what();
        return false;
    }
    // Sorted last: list points into files and may no longer stand for the player list once the
    // elements move.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return Rank(a.name) < Rank(b.name); });
    taken = std::move(files);
    return true;
}

}  // namespace

std::vector<std::string> PlayerFileNames(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    // Ranks compare by number, so sav2.sav comes before sav10.sav, which plain text order would
    // reverse.
    std::copy_if(names.begin(), names.end(), std::back_inserter(kept), [](const auto& n) { return Rank(n) >= 0; });
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return Rank(a) < Rank(b); });
    return kept;
}

bool TakePlayerArchive(std::string_view archive, const std::string& checkFolder, std::vector<ArchivedFile>& taken,
                       std::string& error) {
    taken.clear();
    error.clear();
    try {
        return Take(archive, checkFolder, taken, error);
    } catch (const std::bad_alloc&) {
        error = "there is not enough memory to read it";
    } catch (const std::exception& failure) {
        error = std::string("it cannot be read: ") + failure.what();
    }
    taken.clear();
    return false;
}

}  // namespace zx
