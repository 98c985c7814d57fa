// Pieces shared by the tests that play levels: the places to click on
// the game screen, and a scenario test that starts on a loaded level of
// a block the test writes.
#pragma once

#include <array>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "TestSupport.h"
#include "game/LoadLevel.h"
#include "game/PlayerFiles.h"
#include "rules/LevelFile.h"
#include "rules/PuzzleState.h"
#include "screens/Layout.h"

namespace zx::test {

// The middle of a panel box and of a grid cell.
constexpr At PanelBoxAt(int column, int row) { return layout::Middle(layout::PanelBox(column, row)); }
inline At SetStoneAt(int kind) { return kind <= LockY ? PanelBoxAt(kind + 5, 1) : PanelBoxAt(kind - Einer + 1, 2); }
inline At CellAt(int column, int row) {
    return {layout::CellLeft(column) + layout::kCellWidth / 2, layout::CellTop(row) + layout::kCellHeight / 2};
}
inline constexpr At kInformationBox = layout::Middle(layout::kInformationStoneBox);
inline constexpr At kGiveUpBox = layout::Middle(layout::kGiveUpStoneBox);
inline constexpr At kQuitBox = layout::Middle(layout::kQuitStoneBox);
inline constexpr At kSignBox = layout::Middle(layout::kSignStoneBox);
inline constexpr At kPlusField = layout::Middle(layout::kValueUpZone);
inline constexpr At kNumberField = layout::Middle(layout::kValueTypeZone);
inline constexpr At kMinusField = layout::Middle(layout::kValueDownZone);

// Solved by one Einer, plus, base value 1, on the cell (1,1).
inline LevelValues OneStoneLevel() {
    LevelValues level = SolvedLevel({{1, 0}, {0, 2}}, {0, 0, 2, 0, 0, 0, 0, 0, 0});
    level.Cell(1, 1) = 0;
    return level;
}

// Waits of the game (the 300 ms after every center pass) take in every
// step that is due; a click that comes later than any of them is never
// lost to the MouseReset that follows such a wait.
inline ScriptedDevice& Tap(ScriptedDevice& device, At at, MouseButton button = MouseButton::Left) {
    return device.Pause(400).Click(at.x, at.y, button);
}

// A scenario test whose game starts on level `level` of the player
// "Anna" (player 1) in the block "Testfeld", with the files written.
class PlayingTest : public ScenarioTest {
protected:
    // The level files Testfe1.lvl .. TestfeN.lvl.
    void WriteBlock(std::initializer_list<LevelValues> levels) {
        int n = 0;
        for (const LevelValues& level : levels)
            WriteLevel(LevelFileName("Testfeld", static_cast<std::uint8_t>(++n)), level);
        levelCount_ = n;
    }

    void StartOn(int level) {
        OpenShell();
        game.CurrentPlayer.PlayerName = "Anna";
        game.CurrentPlayer.LevelBlockName = "Testfeld";
        game.CurrentPlayer.LevelCount = static_cast<std::uint8_t>(levelCount_);
        game.CurrentPlayer.PlayerNumber = 1;
        WriteFile("spin.dat", "1\r\nAnna\r\nTestfeld\r\n" + std::to_string(levelCount_) + "\r\n");
        WriteSaveFile(game.CurrentPlayer);
        game.PlayerChosen = true;
        game.LevelNumber = static_cast<std::uint8_t>(level);
        LoadLevel(game);
    }

    int levelCount_ = 0;
};

// The pixels of a rectangle, corners included.
inline std::vector<std::uint8_t> Block(const Snapshot& s, int left, int top, int right, int bottom) {
    std::vector<std::uint8_t> pixels;
    if (s.pixels.empty()) return pixels;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) pixels.push_back(s.At(x, y));
    }
    return pixels;
}

inline int CountColour(const std::vector<std::uint8_t>& pixels, int colour) {
    int n = 0;
    for (auto p : pixels) n += p == colour;
    return n;
}

}  // namespace zx::test
