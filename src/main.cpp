// Zomperix: reads the command line, settles the game folder, opens the
// window and runs the game in it. Every failure a player can meet is
// shown in a message box as well as on stderr.
#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "game/Game.h"
#include "game/GameFolder.h"
#include "game/PlayerRecord.h"
#include "game/ProgramEntry.h"
#include "platform/SdlDevice.h"
#include "rules/LevelFile.h"
#include "screens/Icon.h"
#include "screens/TitleScreen.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace fs = std::filesystem;

namespace {

static_assert(zx::kTitleVersion == "Version " ZX_VERSION, "the title shows the program's version");

constexpr char kErrorTitle[] = "Zomperix: Fehler";
constexpr int kUsageExit = 2;
constexpr int kStartUpExit = 1;

struct CommandLine {
    std::optional<std::string> dataDir;
    bool fullscreen = false;
    bool integerScale = false;
    int scale = 0;
    std::optional<std::string> block;
};

// Parses into line; an exit code when the program ends here (help,
// version, a bad option).
std::optional<int> Parse(int argc, char** argv, CommandLine& line) {
    CLI::App app{
        "Zomperix: a number-grid puzzle with a German user interface.\n"
        "The players' progress is kept in the game folder (see zomperix(6)).",
        "zomperix"};
    app.set_version_flag("--version", "zomperix " ZX_VERSION, "Print the version and exit");
    app.add_option("--data-dir", line.dataDir, "Play in DIR (made if missing): its player list, save files and levels")
        ->type_name("DIR");
    app.add_flag("--fullscreen", line.fullscreen, "Start on the whole screen (Alt+Enter or F11 switch back)");
    app.add_flag("--integer-scale", line.integerScale,
                 "Show the picture at whole factors only (else it fills the window, sharply scaled)");
    app.add_option("--scale", line.scale, "Start the window at N times 640 x 480 instead of the largest that fits")
        ->type_name("N")
        ->check(CLI::Range(1, 16).description(""));
    app.add_option("--block", line.block, "Give new players the level block NAME instead of the shipped one")
        ->type_name("NAME");
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("zomperix: ") + e.what() + "\nRun with --help for more information.\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : kUsageExit;
    }
    return std::nullopt;
}

std::string Home() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr) {
        return account->pw_dir;
    }
    return {};
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The folder of the running binary, from which the installed levels are found.
fs::path ProgramFolder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

// A start-up failure that is no fault of the command line.
int StartUpFailure(const std::string& message) {
    std::cerr << "zomperix: " << message << '\n';
    zx::SdlDevice::ShowErrorBox(kErrorTitle, "Zomperix kann nicht starten.\n\n" + message, nullptr);
    return kStartUpExit;
}

int UsageFailure(const std::string& message) {
    std::cerr << "zomperix: " << message << "\nRun with --help for more information.\n";
    return kUsageExit;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const std::optional<int> code = Parse(argc, argv, line)) return *code;

    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (ec) return StartUpFailure("der aktuelle Ordner ist nicht lesbar: " + ec.message());
    zx::FolderFacts facts;
    facts.dataDirOption = line.dataDir;
    facts.currentFolder = current.string();
    facts.currentHoldsPlayerList = fs::is_regular_file(current / "spin.dat", ec);
    facts.xdgDataHome = Environment("XDG_DATA_HOME");
    facts.home = Home();
    const zx::GameFolderChoice choice = zx::ChooseGameFolder(facts);
    const bool fromOption = choice.from == zx::GameFolderChoice::From::Option;
    if (!choice.error.empty()) return fromOption ? UsageFailure(choice.error) : StartUpFailure(choice.error);
    std::string error;
    // The current folder is taken as it is, as it always was.
    if (choice.from != zx::GameFolderChoice::From::CurrentFolder && !zx::PrepareGameFolder(choice.folder, error)) {
        return fromOption ? UsageFailure("--data-dir: " + error) : StartUpFailure(error);
    }
    // The game opens its files by plain name in the game folder.
    if (::chdir(choice.folder.c_str()) != 0) {
        return StartUpFailure("Spielordner " + choice.folder + ": " + std::strerror(errno));
    }

    const fs::path programFolder = ProgramFolder(argv[0]);
    const std::string installedLevels = zx::FirstFolderThatExists({
        (programFolder / ZX_LEVELS_FROM_BIN).lexically_normal().string(),
        // Still in its build folder.
        (programFolder / "share/zomperix/levels").string(),
    });

    std::string newBlock{zx::kDefaultLevelBlock};
    int newLevelCount = zx::kDefaultLevelCount;
    if (line.block) {
        newBlock = zx::Utf8ToCp437(*line.block);
        if (newBlock.empty() || newBlock.size() > zx::kMaxLevelBlockNameLength ||
            zx::Cp437ToUtf8(newBlock) != *line.block || !zx::IsPlainFileName(zx::LevelFileName(newBlock, 1))) {
            return UsageFailure("--block " + *line.block + ": not a level block name the game can use");
        }
        newLevelCount = zx::CountBlockLevels(newBlock, {".", installedLevels}, zx::kMaxLevelCount);
        if (newLevelCount == 0) {
            return UsageFailure("--block " + *line.block + ": no level file " +
                                zx::DiskName(zx::LevelFileName(newBlock, 1)) + " in " + choice.folder +
                                (installedLevels.empty() ? "" : " or " + installedLevels));
        }
    }

    zx::WindowOptions window;
    window.scale = line.scale;
    window.fullscreen = line.fullscreen;
    window.integerScale = line.integerScale;
    window.icon = zx::IconImage(64);
    auto device = zx::SdlDevice::Open(error, window);
    if (!device) return StartUpFailure(error);

    zx::Game game(*device);
    game.installedLevelFolder = installedLevels;
    game.newPlayerBlock = newBlock;
    game.newPlayerLevelCount = static_cast<std::uint8_t>(newLevelCount);
    return zx::RunProgram(game, std::cerr, [&](const zx::RunTimeError& failure) {
        zx::SdlDevice::ShowErrorBox(kErrorTitle,
                                    "Das Spiel wurde wegen eines Fehlers beendet.\n\n" +
                                        zx::GermanDescription(failure) + "\n\nSpielordner: " + choice.folder,
                                    device.get());
    });
}
