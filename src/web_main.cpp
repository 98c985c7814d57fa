// Zomperix in the browser: the players' folder from the page's storage,
// the shipped levels packaged with the page, the canvas as the screen,
// and the game as in the window. The page can take the players' files
// out as one archive and put such an archive back.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameFolder.h"
#include "game/PlayerFiles.h"
#include "game/PlayerRecord.h"
#include "game/ProgramEntry.h"
#include "platform/Ustar.h"
#include "platform/WebDevice.h"
#include "platform/WebStorage.h"
#include "rules/LevelFile.h"
#include "shell/AtomicWrite.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace fs = std::filesystem;

namespace {

constexpr char kGameFolder[] = "/zomperix";
constexpr char kCheckFolder[] = "/zomperix-check";
constexpr char kShippedLevels[] = "/levels";

// The files of a game folder that hold the players, as on a desktop: the
// list, its scratch copy and the saves. The order of the archive.
int PlayerFileRank(const std::string& name) {
    if (name == zx::kPlayerListFile) return 0;
    if (name == zx::kScratchListFile) return 1;
    for (int number = 1; number <= zx::kMaxPlayerCount; ++number) {
        if (name == zx::SaveFileName(number)) return 1 + number;
    }
    return -1;
}

std::vector<std::string> PlayerFilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && PlayerFileRank(name) >= 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return PlayerFileRank(a) < PlayerFileRank(b); });
    return names;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool WriteWhole(const fs::path& path, const std::string& bytes, std::int64_t modified) {
    if (zx::AtomicFile(path.string()).Replace(bytes) != 0) return false;
    const utimbuf times{static_cast<time_t>(modified), static_cast<time_t>(modified)};
    ::utime(path.c_str(), &times);
    return true;
}

// Reads the players as the game will: the list, and each listed player's
// save. Empty when the game can use them, else what is wrong.
std::string CheckPlayers(const std::vector<zx::ArchivedFile>& files) {
    std::error_code ec;
    fs::remove_all(kCheckFolder, ec);
    fs::create_directory(kCheckFolder, ec);
    for (const zx::ArchivedFile& file : files) {
        if (!WriteWhole(fs::path(kCheckFolder) / file.name, file.bytes, file.modified)) {
            return file.name + ": cannot be written to be checked";
        }
    }
    std::string problem;
    const fs::path back = fs::current_path(ec);
    if (::chdir(kCheckFolder) != 0) return "the files cannot be checked";
    try {
        const std::vector<zx::PlayerEntry> players = zx::ReadPlayerList(zx::kPlayerListFile);
        for (std::size_t i = 1; i <= players.size(); ++i) {
            zx::PlayerRecord record;
            zx::ReadSaveFile(static_cast<int>(i), record);
        }
    } catch (const zx::RunTimeError& error) {
        problem = error.what();
    }
    if (::chdir(back.c_str()) != 0) problem = "cannot go back to the game folder";
    fs::remove_all(kCheckFolder, ec);
    return problem;
}

std::string gArchive;
std::string gLoadMessage;

}  // namespace

// For the page: the players' files as one archive (its size; the bytes
// at zx_players_archive_data()).
extern "C" EMSCRIPTEN_KEEPALIVE int zx_players_archive() {
    std::vector<zx::ArchivedFile> files;
    for (const std::string& name : PlayerFilesIn(kGameFolder)) {
        const fs::path path = fs::path(kGameFolder) / name;
        struct stat info {};
        const std::int64_t modified = ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : 0;
        files.push_back({name, ReadWhole(path), modified});
    }
    gArchive = zx::WriteUstar(files);
    return static_cast<int>(gArchive.size());
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* zx_players_archive_data() { return gArchive.data(); }

// For the page: puts the players of an archive in place of those in the
// game folder. Empty when done, else why nothing was changed. The page
// then stores the folder and starts the game anew.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zx_players_load(const char* bytes, int size) {
    std::vector<zx::ArchivedFile> files;
    std::string error;
    gLoadMessage.clear();
    if (!zx::ReadUstar(std::string_view(bytes, static_cast<std::size_t>(std::max(size, 0))), files, error)) {
        gLoadMessage = error;
        return gLoadMessage.c_str();
    }
    bool hasList = false;
    for (const zx::ArchivedFile& file : files) {
        if (PlayerFileRank(file.name) < 0) {
            gLoadMessage = file.name + ": not one of the players' files (spin.dat, spin2.dat, sav1.sav, ...)";
            return gLoadMessage.c_str();
        }
        hasList = hasList || file.name == zx::kPlayerListFile;
    }
    if (!hasList) {
        gLoadMessage = "it holds no player list spin.dat";
        return gLoadMessage.c_str();
    }
    gLoadMessage = CheckPlayers(files);
    if (!gLoadMessage.empty()) return gLoadMessage.c_str();
    // Checked whole: now the folder holds exactly the archive's players.
    for (const std::string& name : PlayerFilesIn(kGameFolder)) {
        const bool kept = std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.name == name; });
        std::error_code ec;
        if (!kept) fs::remove(fs::path(kGameFolder) / name, ec);
    }
    for (const zx::ArchivedFile& file : files) {
        if (!WriteWhole(fs::path(kGameFolder) / file.name, file.bytes, file.modified)) {
            gLoadMessage = file.name + ": cannot be written";
            return gLoadMessage.c_str();
        }
    }
    return gLoadMessage.c_str();
}

namespace {

zx::Game* gGame = nullptr;
std::string gBlockMessage;

}  // namespace

// For the page's choice of the level block that new players get: empty
// when they get it from now on, else why not (the choice stays as it was).
// The name is checked as --block checks it: it goes into every new
// player's files, and a name the game cannot read back would make them
// unreadable.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zx_new_player_block(const char* utf8Name) {
    const std::string name = zx::Utf8ToCp437(utf8Name);
    gBlockMessage.clear();
    if (zx::Cp437ToUtf8(name) != utf8Name) {
        gBlockMessage = std::string(utf8Name) + ": the name holds a character the game cannot show";
    } else if (const std::optional<zx::Reason> problem = zx::LevelBlockNameProblem(name)) {
        gBlockMessage = std::string(utf8Name) + ": " + problem->english;
    } else if (const int levels = zx::CountBlockLevels(name, {".", kShippedLevels}, zx::kMaxLevelCount); levels == 0) {
        gBlockMessage = std::string(utf8Name) + ": no such level block";
    } else if (gGame == nullptr) {
        gBlockMessage = "the game is not running";
    } else {
        gGame->newPlayerBlock = name;
        gGame->newPlayerLevelCount = static_cast<std::uint8_t>(levels);
    }
    return gBlockMessage.c_str();
}

namespace {

int End(int exitCode, std::string message) {
    while (!message.empty() && message.back() == '\n') message.pop_back();
    zx::ShowEndOnPage(exitCode, message);
    return exitCode;
}

// The browser's storage failed under the running game.
struct StorageUnavailable {
    std::string problem;
};

}  // namespace

int main() {
    std::string error;
    auto device = zx::WebDevice::Open("#screen", error);
    if (!device) return End(1, "zomperix: cannot open the game's canvas: " + error);
    // The players' files load while the game draws its first picture; it
    // touches none of them before it has had input.
    zx::StartLoadingStoredFolder(kGameFolder);
    if (::chdir(kGameFolder) != 0) return End(1, "zomperix: cannot enter the game folder");
    device->HoldInputUntil([] {
        std::string problem;
        if (!zx::FinishLoadingStoredFolder(problem)) throw StorageUnavailable{problem};
    });

    zx::Game game(*device);
    game.installedLevelFolder = kShippedLevels;
    // The page stays, and may still call in, after the game has ended.
    struct Running {
        explicit Running(zx::Game& running) { gGame = &running; }
        ~Running() { gGame = nullptr; }
    } running(game);
    std::ostringstream err;
    try {
        const int code = zx::RunProgram(game, err);
        return End(code, err.str());
    } catch (const StorageUnavailable& failure) {
        return End(1, "zomperix: the browser's storage is not available: " + failure.problem);
    }
}
