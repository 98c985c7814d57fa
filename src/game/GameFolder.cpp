#include "game/GameFolder.h"

#include <dirent.h>
#include <strings.h>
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
        if (facts.dataDirOption->empty()) {
            choice.error = "--data-dir: der Ordnername ist leer";
            return choice;
        }
        const fs::path given(*facts.dataDirOption);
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
            choice.error = "kein Heimatordner bekannt (HOME ist nicht gesetzt); bitte --data-dir ORDNER angeben";
            return choice;
        }
    }
    // lexically_normal keeps a trailing separator as an empty last part.
    while (choice.folder.size() > 1 && choice.folder.back() == '/') choice.folder.pop_back();
    return choice;
}

bool PrepareGameFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            error = "Spielordner " + folder + ": ist kein Ordner";
            return false;
        }
    } else if (!fs::create_directories(folder, ec) && ec) {
        error = "Spielordner " + folder + " lässt sich nicht anlegen: " + ec.message();
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "Spielordner " + folder + " ist nicht beschreibbar: " + std::strerror(errno);
        return false;
    }
    const fs::path list = fs::path(folder) / "spin.dat";
    if (!fs::exists(fs::symlink_status(list, ec))) {
        // An empty player list: no players yet.
        try {
            TextFileWriter(folder, "spin.dat").Commit();
        } catch (const std::exception& failure) {
            error = "Spielordner " + folder + ": spin.dat lässt sich nicht anlegen: " + failure.what();
            return false;
        }
    }
    return true;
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
        const std::string name = DiskName(LevelFileName(cp437BlockName, static_cast<std::uint8_t>(count + 1)));
        bool found = false;
        for (const std::string& folder : folders) {
            if (!folder.empty() && FolderHoldsFile(folder, name)) {
                found = true;
                break;
            }
        }
        if (!found) break;
        ++count;
    }
    return count;
}

}  // namespace zx
