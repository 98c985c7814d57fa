/*
 * Draws the screens for loading and for naming a player and reads the answers. For loading,
 * heading and count stay while DrawLoadPlayerEntry repaints the area below them, and
 * WaitForLoadAnswer takes the click. For a new player, DrawNewPlayerScreen leaves the pen light
 * red and TypeName edits the caller's string, echoing changes through DrawTypedName and
 * EraseLastLetter, which count on that pen.
 */
#include "screens/PlayerScreens.h"

#include <string>

#include "screens/Credits.h"
#include "screens/Dialogs.h"
#include "screens/Layout.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"
#include "shell/Surface.h"

namespace zx {

namespace {

// Plain ASCII letters: digits, spaces and umlauts do not count.
bool IsLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// One player needs the singular; 0 takes the plural, as in "Zur Wahl stehen 0 Spieler."
std::string CountLine(const Surface& screen, int count) {
    if (count == 1) return std::string(Tr(screen, "Zur Wahl steht 1 Spieler."));
    return std::string(Tr(screen, "Zur Wahl stehen ")) + std::to_string(count) + std::string(Tr(screen, " Spieler."));
}

void DrawHeading(Surface& screen, std::string_view title, Colour colour) {
    screen.ClearScreen();
    screen.SetPenColour(White);
    CenterLine(screen, 5, "Zomperix"_cp);
    screen.SetPenColour(colour);
    CenterLine(screen, 7, title);
}

void DrawLoadButtons(Surface& screen) {
    using namespace layout;
    screen.SetPenColour(White);
    DrawBoxOutline(screen, kLoadYesBox);
    screen.DrawText(kLoadYesText.x, kLoadYesText.y, Tr(screen, "Ja"));
    DrawBoxOutline(screen, kLoadNoBox);
    screen.DrawText(kLoadNoText.x, kLoadNoText.y, Tr(screen, "Nein"));
    DrawBoxOutline(screen, kLoadCancelBox);
    screen.DrawText(kLoadCancelText.x, kLoadCancelText.y, Tr(screen, "Abbrechen"));
}

}  // namespace

void DrawLoadPlayerScreen(Surface& screen) { DrawHeading(screen, Tr(screen, "Spieler laden"), Yellow); }

void DrawPlayerCount(Surface& screen, int playerCount) {
    screen.SetPenColour(Yellow);
    screen.DrawText(layout::kPlayerCount.x, layout::kPlayerCount.y, CountLine(screen, playerCount));
}

void DrawLoadPlayerEntry(Surface& screen, const PlayerCaption* player) {
    using namespace layout;
    screen.SetPenColour(Cyan);
    // The black fill wipes the entry before, so a shorter name leaves nothing of a longer one
    // behind.
    screen.SetFill(SolidFill, Black);
    screen.FillBox(kPlayerEntryArea.left, kPlayerEntryArea.top, kPlayerEntryArea.right, kPlayerEntryArea.bottom);
    // Null means there is no player to show: the hint replaces entry and question, but the three
    // buttons are still drawn.
    if (player) {
        screen.DrawText(kEntryLabelX, kEntryNameY, Tr(screen, "Name        : "));
        screen.DrawText(kEntryValueX, kEntryNameY, player->name);
        screen.DrawText(kEntryLabelX, kEntryBlockY, Tr(screen, "Level-Block : "));
        screen.DrawText(kEntryValueX, kEntryBlockY, player->levelBlock);
        screen.DrawText(kEntryLabelX, kEntryCountY, Tr(screen, "Levelumfang : "));
        screen.DrawText(kEntryValueX, kEntryCountY, std::to_string(player->levelCount));
        screen.SetPenColour(LightRed);
        CenterLine(screen, 20, Tr(screen, "Diesen Spieler laden ?"));
    } else {
        screen.DrawText(kEntryLabelX, kEntryNameY,
                        Tr(screen, "Noch kein Spieler vorhanden - bitte im Hauptmenü \"Neu\" wählen."));
    }
    DrawLoadButtons(screen);
}

void DrawNewPlayerScreen(Surface& screen) {
    DrawHeading(screen, Tr(screen, "Neustart"), Cyan);
    screen.SetPenColour(LightRed);
    screen.DrawText(layout::kNamePrompt.x, layout::kNamePrompt.y, Tr(screen, "Wie lautet Ihr Name ?: "));
}

void DrawTypedName(Surface& screen, std::string_view name) {
    screen.DrawText(layout::kNameText.x, layout::kNameText.y, name);
}

void EraseLastLetter(Surface& screen, std::string_view name) {
    // On an empty name size() - 1 would wrap round to a huge unsigned number.
    if (name.empty()) return;
    screen.SetPenColour(Black);
    // Paints the letter over itself in black. At 8 pixels a letter, the last of three stands 8 * 2
    // = 16 pixels right of the name's start.
    screen.DrawText(layout::kNameText.x + 8 * static_cast<int>(name.size() - 1), layout::kNameText.y,
                    name.substr(name.size() - 1));
    // Back to the colour for the next typed letter, as DrawTypedName sets none.
    screen.SetPenColour(LightRed);
}

void DrawFarewell(Surface& screen) {
    screen.SetPenColour(Yellow);
    CenterLine(screen, 25, Tr(screen, kFarewellLine));
}

LoadAnswer WaitForLoadAnswer(Shell& shell, bool anyPlayer) {
    if (!anyPlayer) {
        constexpr Rect kCancelOnly[] = {layout::kLoadCancelBox};
        WaitForBox(shell, kCancelOnly);
        return LoadAnswer::Cancel;
    }
    constexpr Rect kBoxes[] = {layout::kLoadYesBox, layout::kLoadNoBox, layout::kLoadCancelBox};
    // Boxes and enum share their order: index 0 is Yes, 1 is No, 2 is Cancel.
    return static_cast<LoadAnswer>(WaitForBox(shell, kBoxes));
}

void TypeName(Shell& shell, std::string& name, std::size_t maxLength) {
    const Shell::KeyWantScope want(shell, {KeyWant::Kind::Text, static_cast<int>(maxLength)});
    for (;;) {
        while (!shell.KeyWaiting()) {}
        const int code = shell.ReadKeyCode();
        if (IsLetter(code)) {
            if (name.size() < maxLength) name.push_back(static_cast<char>(code));
            DrawTypedName(shell.screen, name);
        } else if (code == 8) {
            if (name.empty()) continue;
            // Erased before pop_back, because the letter itself is needed to paint it out.
            EraseLastLetter(shell.screen, name);
            name.pop_back();
        } else if (code == 13) {
            // Enter ends the typing even with an empty name, so the caller must deal with that.
            return;
        }
    }
}

}  // namespace zx
