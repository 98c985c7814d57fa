// The player screens: loading a player (one entry at a time, with "Ja",
// "Nein" and "Abbrechen") and making a new one (the name typed), and the
// author's farewell line both end with.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zx {

class Shell;
class Surface;

// A player as the screens show him; texts in CP437.
struct PlayerCaption {
    std::string_view name;
    std::string_view levelBlock;
    int levelCount = 0;
};

// Clears the screen: the heading; then how many players there are.
void DrawLoadPlayerScreen(Surface& screen);
void DrawPlayerCount(Surface& screen, int playerCount);
// Below the heading, drawn anew for every entry: the player and the
// question, or, without players, where to make one; then the buttons.
void DrawLoadPlayerEntry(Surface& screen, const PlayerCaption* player);
// The answer to an entry: a left click strictly inside "Ja", "Nein" or
// "Abbrechen". With no players there is nothing to load or to page to:
// only "Abbrechen" answers.
enum class LoadAnswer { Yes, No, Cancel };
LoadAnswer WaitForLoadAnswer(Shell& shell, bool anyPlayer);

// Clears the screen: the heading and the question for the name.
void DrawNewPlayerScreen(Surface& screen);
// The name as typed so far, behind the question.
void DrawTypedName(Surface& screen, std::string_view name);
// The name's last letter erased, before it is taken off the name.
void EraseLastLetter(Surface& screen, std::string_view name);
// Letters (up to maxLength) and backspace, each drawn as typed, until
// Enter. A key without a character comes as 0 and then its scan code,
// which counts like any other code.
void TypeName(Shell& shell, std::string& name, std::size_t maxLength);

// "Viel Spaß beim Spielen ..." in yellow on text line 25.
void DrawFarewell(Surface& screen);

}  // namespace zx
