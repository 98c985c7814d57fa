// Zomperix in the browser: the players' folder from the page's storage,
// the shipped levels packaged with the page, the canvas as the screen,
// and the game as in the window. The page can take the players' files
// out as one archive and put such an archive back.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "game/LevelState.h"
#include "game/PlayerArchive.h"
#include "game/PlayerFiles.h"
#include "game/PlayerRecord.h"
#include "game/ProgramEntry.h"
#include "platform/Ustar.h"
#include "platform/WebDevice.h"
#include "platform/WebLibrary.h"
#include "platform/WebStorage.h"
#include "rules/LevelFile.h"
#include "rules/LevelSnapshot.h"
#include "shell/Catalogue.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace fs = std::filesystem;

namespace {

constexpr char kGameFolder[] = "/zomperix";
constexpr char kCheckFolder[] = "/zomperix-check";
constexpr char kShippedLevels[] = "/levels";

std::vector<std::string> PlayerFilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    }
    return zx::PlayerFileNames(names);
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string gArchive;
std::string gLoadMessage;
// The files of the last archive taken, until the page has stored them.
std::vector<zx::ArchivedFile> gTaken;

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

// For the page: the largest archive it may hand over.
extern "C" EMSCRIPTEN_KEEPALIVE int zx_players_archive_limit() { return static_cast<int>(zx::kMaxPlayerArchiveBytes); }

// For the page: checks the players of an archive. Empty when they can
// take the place of those in the game folder, else why not. Nothing is
// changed here: the page then stores exactly the taken files (below) in
// place of the stored folder, in one step, and starts the game anew.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zx_players_load(const char* bytes, int size) {
    gLoadMessage.clear();
    if (bytes == nullptr || size < 0) {
        gTaken.clear();
        gLoadMessage = "the archive could not be read";
        return gLoadMessage.c_str();
    }
    zx::TakePlayerArchive(std::string_view(bytes, static_cast<std::size_t>(size)), kCheckFolder, gTaken, gLoadMessage);
    // A level kept from the players replaced is no level of these.
    if (gLoadMessage.empty()) zx_phone_keep_level(nullptr, 0);
    return gLoadMessage.c_str();
}

// The files taken by the last zx_players_load, in the folder's order: their
// count, and each one's name, time (seconds since 1970), size and bytes.
extern "C" EMSCRIPTEN_KEEPALIVE int zx_players_taken_count() { return static_cast<int>(gTaken.size()); }
namespace {
const zx::ArchivedFile& Taken(int i) {
    static const zx::ArchivedFile none;
    return i >= 0 && static_cast<std::size_t>(i) < gTaken.size() ? gTaken[static_cast<std::size_t>(i)] : none;
}
}  // namespace
extern "C" EMSCRIPTEN_KEEPALIVE const char* zx_players_taken_name(int i) { return Taken(i).name.c_str(); }
extern "C" EMSCRIPTEN_KEEPALIVE double zx_players_taken_time(int i) { return static_cast<double>(Taken(i).modified); }
extern "C" EMSCRIPTEN_KEEPALIVE int zx_players_taken_size(int i) { return static_cast<int>(Taken(i).bytes.size()); }
extern "C" EMSCRIPTEN_KEEPALIVE const char* zx_players_taken_data(int i) { return Taken(i).bytes.data(); }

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

zx::Language gLanguage = zx::Language::German;

std::vector<std::string> SplitTags(std::string_view list) {
    std::vector<std::string> tags;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        tags.emplace_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return tags;
}

int gResumeAnswer = -1;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zx_resume_answer(int resume) { gResumeAnswer = resume != 0 ? 1 : 0; }

// The page's language: the browser's preferred languages (navigator.languages
// joined with commas) or a choice of the player ("de", "en"), chosen as the
// desktop chooses from its locale. Texts drawn from now on speak it.
// Returns the language taken: "de" or "en".
extern "C" EMSCRIPTEN_KEEPALIVE const char* zx_set_language(const char* tags) {
    gLanguage = zx::LanguageFromTags(SplitTags(tags != nullptr ? tags : ""));
    if (gGame != nullptr) gGame->shell.SetLanguage(gLanguage);
    return zx::LanguageName(gLanguage).data();
}

namespace {

// The level kept at the last visit, when the player wants to go on with
// it. Asked before the game starts; what reaches the picture meanwhile is
// not the game's.
std::optional<zx::LevelSnapshot> LevelToResume(zx::WebDevice& device) {
    const std::vector<std::uint8_t> kept = device.KeptLevelState();
    if (kept.empty()) return std::nullopt;
    std::string problem;
    std::optional<zx::LevelSnapshot> snapshot = zx::DecodeLevelSnapshot(kept, problem);
    if (!snapshot) {
        device.KeepLevelState({});
        zx_phone_resume_refused(problem.c_str());
        return std::nullopt;
    }
    zx_phone_offer_resume();
    zx::InputEvent ignored;
    while (gResumeAnswer < 0) {
        device.WaitForEvent(zx::kNoDeadline);
        while (device.PollEvent(ignored)) {
            // Leaving the page keeps the level for the next visit.
            if (ignored.kind == zx::InputEvent::Kind::Quit) {
                device.Push(ignored);
                return std::nullopt;
            }
        }
    }
    if (gResumeAnswer == 0) {
        device.KeepLevelState({});
        return std::nullopt;
    }
    return snapshot;
}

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
    game.shell.SetLanguage(gLanguage);
    game.installedLevelFolder = kShippedLevels;
    // The page stays, and may still call in, after the game has ended.
    struct Running {
        explicit Running(zx::Game& running) { gGame = &running; }
        ~Running() { gGame = nullptr; }
    } running(game);
    std::ostringstream err;
    try {
        // The players' files are loaded by the first wait, before the
        // kept level is looked at.
        const std::optional<zx::LevelSnapshot> resume = LevelToResume(*device);
        const int code = resume
                             ? zx::ResumeProgram(game, *resume, err,
                                                 [](const std::string& why) { zx_phone_resume_refused(why.c_str()); })
                             : zx::RunProgram(game, err);
        return End(code, err.str());
    } catch (const StorageUnavailable& failure) {
        return End(1, "zomperix: the browser's storage is not available: " + failure.problem);
    }
}
