// Walks the real game in its window to the places the benchmarks measure
// at, with real clicks and keys, checking each screen by its texts on the
// X server's screen. Every step says what did not appear and returns
// false.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "rules/PuzzleState.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "shell/Catalogue.h"
#include "shell/Cp437.h"
#include "shell/Surface.h"
// Last: Xlib's macros would clash with the game's names.
#include "WindowKit.h"

namespace zx::bench {

using zx::operator""_cp;

// The shipped levels and an empty player list; with a player, "Anna" is
// in the list with nothing solved.
inline auto LayFolder(const std::filesystem::path& levels, bool withPlayer = false) {
    return [levels, withPlayer](const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(levels)) {
            if (entry.path().extension() == ".lvl") {
                std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
            }
        }
        std::ofstream list(folder / "spin.dat", std::ios::binary);
        if (!withPlayer) return;
        list << "1\r\nAnna\r\nZahlengarten\r\n50\r\n";
        std::ofstream save(folder / "sav1.sav", std::ios::binary);
        save << "Anna\r\nZahlengarten\r\n50\r\n";
        for (int i = 0; i < 50; ++i) save << "0\r\n";
    };
}

// Where the tour clicks: the middle of a box, or a place that is no
// button on any screen, which ends a page or "Maus-Taste !".
constexpr Point kAnywhere{320, 300};
constexpr Point kNo = layout::Middle(layout::kNoBox);
constexpr Point kMenuQuit = layout::Middle(layout::kMenuQuitBox);
constexpr Point kMenuLoad = layout::Middle(layout::kMenuLoadBox);
constexpr Point kMenuNew = layout::Middle(layout::kMenuNewBox);
constexpr Point kLoadYes = layout::Middle(layout::kLoadYesBox);

class Tour {
public:
    Tour(XScreen& screen, XInput& input) : screen_(screen), input_(input) {}

    bool Shows(int x, int y, std::string_view text, int colour) { return screen_.ShowsText(x, y, text, colour); }
    bool Expect(int x, int y, std::string_view text, int colour, const char* what, double limitMs = 30000) {
        if (WaitFor([&] { return Shows(x, y, text, colour); }, limitMs)) return true;
        return Missing(std::string("the game did not show ") + what);
    }

    bool Dedication() { return Expect(232, 160, "Dieses Spiel ist Herrn"_cp, Yellow, "the dedication"); }
    bool Prompt() {
        input_.Click(kAnywhere.x, kAnywhere.y);
        return Expect(264, 160, "Intro zeigen ?"_cp, Cyan, "the intro prompt");
    }
    // "Nein": the presenters play, then the title waits for a click.
    bool Title() {
        input_.Click(kNo.x, kNo.y);
        return Expect(272, 448, "Maus-Taste !"_cp, White, "the title", 60000);
    }
    bool Menu() {
        input_.Click(kAnywhere.x, kAnywhere.y);
        return Expect(288, 80, "Steuerung"_cp, Cyan, "the main menu");
    }
    bool ToMenu() { return Dedication() && Prompt() && Title() && Menu(); }

    // "Beenden", then "Nein" back to the menu.
    bool QuitDialog() {
        input_.Click(kMenuQuit.x, kMenuQuit.y);
        return Expect(216, 160, "Programm WIRKLICH beenden ?"_cp, White, "the quit dialog");
    }
    bool DialogNo() {
        input_.Click(kNo.x, kNo.y);
        return Expect(288, 80, "Steuerung"_cp, Cyan, "the main menu after the dialog");
    }

    // "Laden" with Anna in the list.
    bool LoadScreen() {
        input_.Click(kMenuLoad.x, kMenuLoad.y);
        return Expect(232, 320, "Diesen Spieler laden ?"_cp, LightRed, "the load screen");
    }
    bool LoadYesToLevelChoice() {
        input_.Click(kLoadYes.x, kLoadYes.y);
        if (!Expect(272, 448, "Maus-Taste !"_cp, White, "the loaded player's farewell")) return false;
        input_.Click(kAnywhere.x, kAnywhere.y);
        return Expect(224, 64, "Wählen Sie den Level !!!"_cp, Cyan, "the level choice");
    }
    bool NewPlayerToLevelChoice() {
        input_.Click(kMenuNew.x, kMenuNew.y);
        if (!Expect(288, 112, "Neustart"_cp, Cyan, "the new player's page")) return false;
        Pause(200);
        for (const char* key : {"a", "n", "n", "a", "Return"}) input_.Key(key);
        if (!Expect(272, 448, "Maus-Taste !"_cp, White, "the new player's farewell")) return false;
        input_.Click(kAnywhere.x, kAnywhere.y);
        return Expect(224, 64, "Wählen Sie den Level !!!"_cp, Cyan, "the level choice");
    }
    // The level, its "Maus-Taste !", then the game screen's panel pass.
    bool Level(int level) {
        const Point cell = layout::LevelCellMiddle(level);
        input_.Click(cell.x, cell.y);
        Pause(300);
        input_.Click(kAnywhere.x, kAnywhere.y);
        return Expect(layout::kLegendX, layout::kLegendLeftY, Tr(Catalogue::Of(Language::German), kLegendChooseStone),
                      Yellow, "the game screen");
    }
    Rect Einer() const { return SetStoneBox(zx::Einer); }
    // The Einer stone chosen: the center loop.
    bool ChooseEiner() {
        const Rect box = Einer();
        input_.Click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        return Expect(layout::kLegendX, layout::kLegendLeftY, Tr(Catalogue::Of(Language::German), kLegendPlaceStone),
                      Yellow, "the chosen stone");
    }

    // True when the first cell's box shows a previewed value.
    bool CellShowsPreview(int column = 1, int row = 1) {
        for (int v : screen_.Grab(zx::layout::CellLeft(column) + 1, zx::layout::CellTop(row) + 1,
                                  zx::layout::kCellWidth - 2, zx::layout::kCellHeight - 3)) {
            if (v == LightBlue) return true;
        }
        return false;
    }

private:
    XScreen& screen_;
    XInput& input_;
};

}  // namespace zx::bench
