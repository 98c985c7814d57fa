// Zomperix: reads the command line, settles the game folder, opens the
// window and runs the game in it. Every failure a player can meet is
// shown in a message box as well as on stderr.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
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
#include "shell/Catalogue.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace fs = std::filesystem;

namespace {

static_assert(zx::kTitleVersion == "Version " ZX_VERSION, "the title shows the program's version");

constexpr int kScaleMax = 16;

struct CommandLine {
    std::optional<std::string> dataDir;
    bool fullscreen = false;
    bool integerScale = false;
    int scale = 0;
    std::optional<std::string> block;
    bool noLock = false;
    std::optional<std::string> language;
};

// --scale: a whole number in range, worded for what is wrong with it.
std::string ScaleProblem(const std::string& text) {
    const std::string range = "N must be a whole number from 1 to " + std::to_string(kScaleMax);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return "\"" + text + "\" is not a whole number; " + range;
    }
    if (text.size() > 3 || std::stoi(text) < 1 || std::stoi(text) > kScaleMax)
        return text + " is out of range; " + range;
    return {};
}

// Parses into line; an exit code when the program ends here (help,
// version, a bad option).
std::optional<int> Parse(int argc, char** argv, CommandLine& line) {
    CLI::App app{
        "Zomperix: a number-grid puzzle, in German or English.\n"
        "The players' progress is kept in the game folder: DIR of --data-dir; else the current folder if it holds "
        "a player list spin.dat; else $XDG_DATA_HOME/zomperix (~/.local/share/zomperix), made on the first start, "
        "which then says so on the standard error. One game at a time plays in a game folder (see zomperix(6)).",
        "zomperix"};
    app.set_version_flag("--version", "zomperix " ZX_VERSION, "Print the version and exit");
    app.add_option("--data-dir", line.dataDir, "Play in DIR (made if missing): its player list, save files and levels")
        ->type_name("DIR");
    app.add_flag("--fullscreen", line.fullscreen, "Start on the whole screen (Alt+Enter or F11 switch back)");
    app.add_flag("--integer-scale", line.integerScale,
                 "Show the picture at whole factors only (else it fills the window, sharply scaled)");
    app.add_option("--scale", line.scale,
                   "Start the window at N times 640 x 480 (1 to " + std::to_string(kScaleMax) +
                       ") instead of the largest that fits")
        ->type_name("N")
        ->check(CLI::Validator(ScaleProblem, "", "scale"));
    app.add_option("--block", line.block,
                   "Give new players the level block NAME (1 to " + std::to_string(zx::kMaxLevelBlockNameChars) +
                       " characters, no control characters, no / \\ or :) instead of the first shipped block, " +
                       std::string(zx::kDefaultLevelBlock) + "; Gipfelpfad, the second, is for those who finish it")
        ->type_name("NAME");
    app.add_flag("--no-lock", line.noLock,
                 "Play even where the game folder cannot be locked at all (then no other game may play in it)");
    app.add_option("--language", line.language,
                   "Play in LANG: de (German) or en (English); without it, the language the environment names "
                   "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG): English for en*, German for everything else")
        ->type_name("LANG")
        ->check(CLI::Validator(
            [](const std::string& name) {
                return zx::LanguageNamed(name) ? std::string()
                                               : "\"" + name + "\" is no language of the game; use de or en";
            },
            "", "language"));
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("zomperix: ") + e.what() + "\nRun with --help for more information.\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? zx::kExitOrderly : zx::kExitUsage;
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

// SDL and the libraries it loads (Wayland, X) write their own notes to
// stderr ("XDG_RUNTIME_DIR is invalid ..."), before and between the
// game's own words; they stay off the terminal unless ZOMPERIX_SDL_LOG
// is set. The game says itself what went wrong.
class QuietStderr {
public:
    QuietStderr() {
        if (!Environment("ZOMPERIX_SDL_LOG").empty()) return;
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        saved_ = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (saved_ >= 0) ::dup2(null, 2);
        ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

void ShowBox(const zx::ErrorReport& report) {
    QuietStderr quiet;
    zx::SdlDevice::ShowErrorBox(std::string(zx::kErrorBoxTitle), zx::BoxText(report), nullptr);
}

// What the running game says when it cannot start: one line on stderr
// and the same words in a message box.
int StartUpFailure(const zx::ErrorReport& report, int code = zx::kExitCannotStart) {
    std::cerr << zx::TerminalLine(report) << '\n';
    ShowBox(report);
    return code;
}

// A name for the command line's messages: control characters written
// as escapes, so that the message stays on its line.
std::string Shown(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\n') {
            out += "\\n";
        } else if (b == '\t') {
            out += "\\t";
        } else if (b < 32 || b == 127) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", b);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int UsageFailure(const std::string& message) {
    std::cerr << "zomperix: " << message << "\nRun with --help for more information.\n";
    return zx::kExitUsage;
}

// The block of --block in the game's character set, or why not (English).
std::string BlockProblem(const std::string& utf8, std::string& cp437) {
    cp437 = zx::Utf8ToCp437(utf8);
    if (zx::Cp437ToUtf8(cp437) != utf8) return "the name holds a character the game cannot show";
    if (const std::optional<zx::Reason> problem = zx::LevelBlockNameProblem(cp437)) return problem->english;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const std::optional<int> code = Parse(argc, argv, line)) return *code;

    // A block name is checked before anything is opened or written: it
    // goes into the player files of every new player.
    std::string newBlock{zx::kDefaultLevelBlock};
    if (line.block) {
        if (const std::string problem = BlockProblem(*line.block, newBlock); !problem.empty()) {
            return UsageFailure("--block " + Shown(*line.block) + ": " + problem);
        }
    }

    const zx::Language language = line.language
                                      ? *zx::LanguageNamed(*line.language)
                                      : zx::LanguageFromEnvironment([](const char* name) { return std::getenv(name); });

    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (ec) {
        return StartUpFailure(zx::StartUpReport(
            "Kein Spielordner", "", "", "der aktuelle Ordner ist nicht lesbar: " + zx::SystemReason(ec.value()).german,
            "Das Spiel aus einem lesbaren Ordner starten."));
    }
    zx::FolderFacts facts;
    facts.dataDirOption = line.dataDir;
    facts.currentFolder = current.string();
    facts.currentHoldsPlayerList = fs::is_regular_file(current / "spin.dat", ec);
    facts.xdgDataHome = Environment("XDG_DATA_HOME");
    facts.home = Home();
    const zx::GameFolderChoice choice = zx::ChooseGameFolder(facts);
    if (!choice.usageError.empty()) return UsageFailure(choice.usageError);
    if (choice.failure) return StartUpFailure(*choice.failure);
    // The current folder is taken as it is, as it always was.
    bool made = false;
    if (choice.from != zx::GameFolderChoice::From::CurrentFolder) {
        if (const std::optional<zx::ErrorReport> failure = zx::PrepareGameFolder(choice.folder, &made)) {
            return StartUpFailure(*failure);
        }
    }
    if (made && choice.from == zx::GameFolderChoice::From::PlayerData) {
        std::cerr << "zomperix: neuer Spielordner " << choice.folder
                  << " angelegt, denn der aktuelle Ordner enthält keine Spielerliste spin.dat; mit --data-dir "
                     "ORDNER spielt das Spiel in einem anderen.\n";
    }
    // The game opens its files by plain name in the game folder.
    if (::chdir(choice.folder.c_str()) != 0) {
        return StartUpFailure(zx::StartUpReport("Der Spielordner ist nicht nutzbar", "Ordner", choice.folder,
                                                "das Spiel kann nicht hinein: " + zx::SystemReason(errno).german,
                                                "Die Rechte des Ordners prüfen oder mit --data-dir ORDNER einen "
                                                "anderen Spielordner wählen."));
    }
    // One game per folder, for the whole run: two would each write their
    // own players' progress over the other's.
    zx::GameFolderLock lock;
    long holder = 0;
    zx::Reason why;
    switch (lock.TryTake(".", holder, why)) {
        case zx::GameFolderLock::Result::Taken: break;
        case zx::GameFolderLock::Result::InUse:
            return StartUpFailure(zx::GameFolderLock::InUseReport(choice.folder, holder), zx::kExitFolderInUse);
        case zx::GameFolderLock::Result::Unsupported:
            // Unlocked, a second game could write its player's progress
            // over this one's: only when the player asks for it.
            if (!line.noLock) {
                return StartUpFailure(zx::GameFolderLock::UnsupportedReport(choice.folder, why), zx::kExitFolderInUse);
            }
            std::cerr << "zomperix: Spielordner " << choice.folder << ": lässt sich nicht sperren (" << why.german
                      << "); mit --no-lock wird ohne Sperre gespielt.\n";
            break;
    }

    const fs::path programFolder = ProgramFolder(argv[0]);
    const std::string installedLevels = zx::FirstFolderThatExists({
        (programFolder / ZX_LEVELS_FROM_BIN).lexically_normal().string(),
        // Still in its build folder.
        (programFolder / "share/zomperix/levels").string(),
    });

    int newLevelCount = zx::kDefaultLevelCount;
    if (line.block) {
        newLevelCount = zx::CountBlockLevels(newBlock, {".", installedLevels}, zx::kMaxLevelCount);
        if (newLevelCount == 0) {
            return UsageFailure("--block " + Shown(*line.block) + ": no level file " +
                                zx::DiskName(zx::LevelFileName(newBlock, 1)) + " in " + choice.folder +
                                (installedLevels.empty() ? "" : " or " + installedLevels));
        }
    }

    zx::WindowOptions window;
    window.scale = line.scale;
    window.fullscreen = line.fullscreen;
    window.integerScale = line.integerScale;
    window.icon = zx::IconImage(64);
    std::string error;
    std::unique_ptr<zx::SdlDevice> device;
    {
        QuietStderr quiet;
        device = zx::SdlDevice::Open(error, window);
    }
    if (!device) {
        return StartUpFailure(zx::StartUpReport("Kein Grafikfenster", "", "", error,
                                                "Das Spiel in einer grafischen Sitzung starten (DISPLAY oder "
                                                "WAYLAND_DISPLAY gesetzt)."));
    }

    std::optional<zx::ErrorReport> failure;
    int code = 0;
    {
        zx::Game game(*device);
        game.shell.SetLanguage(language);
        game.gameFolder = choice.folder;
        game.folderLock = std::move(lock);
        game.installedLevelFolder = installedLevels;
        game.newPlayerBlock = newBlock;
        game.newPlayerLevelCount = static_cast<std::uint8_t>(newLevelCount);
        code = zx::RunProgram(game, std::cerr, [&](const zx::ErrorReport& report) { failure = report; });
    }
    // The window and the folder's lock go before the box: the game has
    // ended, a signal ends the box with it, and a new game may start.
    device.reset();
    if (failure) ShowBox(*failure);
    return code;
}
