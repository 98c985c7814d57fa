// The headless half of the session on a real X display: plays the
// session file on the scripted device, in the current directory, and
// writes what the real window must show at each "snap" and the steps
// that the X driver then sends as real input.
//
//   e2e_reference SESSION OUTDIR
//
// Writes OUTDIR/steps.txt (the session with every "solve" spelled out
// as clicks), OUTDIR/NAME.png and OUTDIR/NAME.pointer ("x y visible")
// per snap, and OUTDIR/exit_code. Session lines:
//   click X Y | rclick X Y | type TEXT | key Return|BackSpace|Up|Home|KP_Home|... (X key names)
//   snap NAME [settle ms] | solve SOLUTIONFILE (relative to the session's folder)
//   click-and-stray X Y MS X2 Y2: a click, and MS later a second one that
//       must change nothing (a double click into the pause after a
//       placement): the window gets both, the reference only the first
//   click-and-close X Y MS | click-and-term X Y MS: a click, and MS later
//       the window is closed or the game gets SIGTERM; here both are a quit
//   close: the window is closed
//   leave (last: the player goes away from the waiting game, as a closed
//   page does; OUTDIR/exit_code then says "left")
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/ProgramEntry.h"
#include "platform/Keys.h"
#include "platform/ScriptedDevice.h"
#include "rules/PuzzleState.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "shell/Catalogue.h"

namespace fs = std::filesystem;

namespace {

// Every action comes this long after the one before, in the window as
// here: longer than the game's 300 ms pause after a placement.
constexpr int kStepMs = 400;
// A snap is taken once the game has had this long to settle.
constexpr int kSettleMs = 1500;

[[noreturn]] void Die(const std::string& message) {
    std::cerr << "e2e_reference: " << message << '\n';
    std::exit(2);
}

// A pixel position inside [low, high] strictly, after rounding down to a
// multiple of 8, as the game's hit tests see it.
int Inside(int low, int high) {
    for (int x = (low + high) / 2 / 8 * 8; x > low; x -= 8) {
        if (x < high) return x + 3;
    }
    for (int x = (low / 8 + 1) * 8; x < high; x += 8) return x + 3;
    Die("no position inside " + std::to_string(low) + ".." + std::to_string(high));
}

int StoneKindByName(const std::string& name) {
    static const std::map<std::string, int> kinds = {{"LockX", zx::LockX},
                                                     {"LockY", zx::LockY},
                                                     {"Einer", zx::Einer},
                                                     {"Horizontal", zx::Horizontal},
                                                     {"Vertikal", zx::Vertikal},
                                                     {"Kreuz", zx::Kreuz},
                                                     {"HorizontalA", zx::HorizontalA},
                                                     {"VertikalA", zx::VertikalA},
                                                     {"KreuzA", zx::KreuzA}};
    const auto it = kinds.find(name);
    if (it == kinds.end()) Die("unknown stone kind " + name);
    return it->second;
}

// A solution file as clicks: stone box, cell (a preview), the same cell
// again (commit). Only the sign and base value a level starts with are
// spelled out here; a solution that needs others is refused.
std::vector<std::string> SolutionSteps(const fs::path& file, int& previews) {
    std::ifstream in(file);
    if (!in) Die("cannot read " + file.string());
    std::vector<std::string> steps;
    std::string line;
    int lastKind = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kindName, sign;
        int value = 0, column = 0, row = 0;
        if (!(fields >> kindName >> sign >> value >> column >> row)) Die("bad solution line: " + line);
        if (sign != "plus" || value != 1) Die("the session plays only plus 1 placements: " + line);
        const int kind = StoneKindByName(kindName);
        if (lastKind != 0 && kind != lastKind) steps.push_back("rclick 100 100");  // another stone
        if (kind != lastKind) {
            const zx::Rect box = zx::SetStoneBox(kind);
            steps.push_back("click " + std::to_string(Inside(box.left, box.right)) + " " +
                            std::to_string(Inside(box.top, box.bottom)));
        }
        lastKind = kind;
        const int x = Inside(zx::layout::CellLeft(column), zx::layout::CellLeft(column + 1));
        const int y = Inside(zx::layout::CellTop(row), zx::layout::CellTop(row + 1));
        const std::string cell = std::to_string(x) + " " + std::to_string(y);
        steps.push_back("click " + cell);
        steps.push_back("snap preview" + std::to_string(++previews));
        steps.push_back("click " + cell);
    }
    return steps;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Die("usage: e2e_reference SESSION OUTDIR");
    const fs::path session = fs::absolute(argv[1]);
    const fs::path out = fs::absolute(argv[2]);
    fs::create_directories(out);

    std::vector<std::string> steps;
    // "language en": the session plays the game in that language.
    zx::Language language = zx::Language::German;
    {
        std::ifstream in(session);
        if (!in) Die("cannot read " + session.string());
        std::string line;
        int previews = 0;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            if (line.rfind("language ", 0) == 0) {
                const std::optional<zx::Language> named = zx::LanguageNamed(line.substr(9));
                if (!named) Die("unknown language: " + line);
                language = *named;
            } else if (line.rfind("solve ", 0) == 0) {
                for (auto& step : SolutionSteps(session.parent_path() / line.substr(6), previews)) {
                    steps.push_back(step);
                }
            } else {
                steps.push_back(line);
            }
        }
    }

    zx::ScriptedDevice device;
    std::vector<std::string> snaps;
    bool leaves = false;
    for (const std::string& step : steps) {
        std::istringstream fields(step);
        std::string verb;
        fields >> verb;
        if (leaves) Die("a step after leave: " + step);
        if (verb == "leave") {
            leaves = true;
        } else if (verb == "click" || verb == "rclick") {
            int x = 0, y = 0;
            if (!(fields >> x >> y)) Die("bad step: " + step);
            device.Pause(kStepMs).Click(x, y, verb == "click" ? zx::MouseButton::Left : zx::MouseButton::Right);
        } else if (verb == "click-and-stray") {
            int x = 0, y = 0;
            if (!(fields >> x >> y)) Die("bad step: " + step);
            device.Pause(kStepMs).Click(x, y);
        } else if (verb == "click-and-close" || verb == "click-and-term") {
            int x = 0, y = 0, ms = 0;
            if (!(fields >> x >> y >> ms)) Die("bad step: " + step);
            device.Pause(kStepMs).Click(x, y).Pause(ms).Quit();
        } else if (verb == "close") {
            device.Pause(kStepMs).Quit();
        } else if (verb == "type") {
            std::string text;
            std::getline(fields >> std::ws, text);
            device.Pause(kStepMs).Type(text);
        } else if (verb == "key") {
            std::string key;
            fields >> key;
            // X key names; the keys without a character give a PC scan code.
            static const std::map<std::string, int> kScanKeys = {
                {"Home", zx::kScanHome},  {"Up", zx::kScanUp},        {"Prior", zx::kScanPgUp},
                {"Left", zx::kScanLeft},  {"Right", zx::kScanRight},  {"End", zx::kScanEnd},
                {"Down", zx::kScanDown},  {"Next", zx::kScanPgDn},    {"Insert", zx::kScanIns},
                {"Delete", zx::kScanDel}, {"KP_Home", zx::kScanHome}, {"KP_Up", zx::kScanUp}};
            // Chords with Shift, Ctrl and Alt, as a PC's keyboard gave them.
            static const std::map<std::string, int> kChords = {
                {"shift+F1", 84},   {"shift+F3", 86},    {"ctrl+F10", 103}, {"alt+F1", 104},    {"alt+F10", 113},
                {"ctrl+Left", 115}, {"ctrl+Right", 116}, {"ctrl+End", 117}, {"ctrl+Next", 118}, {"ctrl+Home", 119}};
            if (key == "Return")
                device.Pause(kStepMs).Key(13);
            else if (key == "BackSpace")
                device.Pause(kStepMs).Key(8);
            else if (key == "ctrl+z" || key == "ctrl+shift+z")
                device.Pause(kStepMs).Key(26, /*shift=*/key == "ctrl+shift+z");
            else if (key == "ctrl+y")
                device.Pause(kStepMs).Key(25);
            else if (kScanKeys.count(key))
                device.Pause(kStepMs).ScanKey(static_cast<std::uint8_t>(kScanKeys.at(key)));
            else if (kChords.count(key))
                device.Pause(kStepMs).ScanKey(static_cast<std::uint8_t>(kChords.at(key)));
            else
                Die("unknown key " + key);
        } else if (verb == "snap") {
            std::string name;
            int settle = kSettleMs;
            fields >> name >> settle;
            device.Pause(settle).TakeSnapshot(name);
            snaps.push_back(name);
        } else {
            Die("unknown step: " + step);
        }
    }

    zx::Game game(device);
    game.shell.SetLanguage(language);
    std::ostringstream err;
    int exitCode = -1;
    try {
        exitCode = zx::RunProgram(game, err);
    } catch (const zx::ScriptEnded&) {
        if (!leaves) {
            std::string error;
            device.LastFrame().WritePng((out / "last.png").string(), true, error);
            Die("the game waited for more input than the session has; last screen in " + (out / "last.png").string());
        }
    }
    if (leaves && exitCode != -1) Die("the game ended before the player left it");
    std::cerr << err.str();

    std::ofstream(out / "steps.txt") << [&] {
        std::string all;
        for (const auto& s : steps) all += s + "\n";
        return all;
    }();
    for (const std::string& name : snaps) {
        const zx::Snapshot* snap = device.FindSnapshot(name);
        if (!snap) Die("the program ended before snap " + name);
        std::string error;
        if (!snap->WritePng((out / (name + ".png")).string(), false, error)) Die(error);
        std::ofstream(out / (name + ".pointer"))
            << snap->pointerX << " " << snap->pointerY << " " << (snap->pointerVisible ? 1 : 0) << "\n";
    }
    std::string error;
    device.LastFrame().WritePng((out / "last.png").string(), true, error);
    if (leaves)
        std::ofstream(out / "exit_code") << "left\n";
    else
        std::ofstream(out / "exit_code") << exitCode << "\n";
    std::cout << "e2e_reference: " << steps.size() << " steps, " << snaps.size() << " snaps, exit code " << exitCode
              << '\n';
    return 0;
}
