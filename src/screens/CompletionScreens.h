// What the player sees when a level is done: the congratulation and the
// question what next, and, when the whole block is done, the finale of
// the three Zomper.
#pragma once

#include <string_view>

#include "shell/Catalogue.h"
#include "shell/Cp437.h"

namespace zx {

class Shell;
class Surface;

// "HERZLICHEN GLÜCKWUNSCH !!!" in yellow on text line 5.
void DrawCongratulation(Surface& screen);
// "Möchten Sie ..." with its two boxes: a level, or the main menu.
void DrawNextStepQuestion(Surface& screen);

// The "Möchten Sie ..." choice, shared with the give-up stone: drawn on
// the screen as it is, answered by a left click strictly inside a box.
enum class NextStep { SelectLevel, MainMenu };
NextStep AskNextStep(Shell& shell);

// How long the finale's figures stand before they speak, and how long
// each of their lines stays.
constexpr int kFinaleFiguresMs = 4000;
constexpr int kFinaleLineMs = 7000;

// The finale's notice about the information stone, two lines.
inline constexpr GermanText kFinaleNotice[2] = {
    N_("Alle : ÜBER WEITERE LEVEL-BLÖCKE UND DARÜBER, WIE SIE DEN AUTOR"),
    N_("ERREICHEN, ERFAHREN SIE MEHR BEIM INFO-STEIN !"),
};

// The three figures congratulate on the block (its name and level count,
// CP437), in timed lines, and end on "Maus-Taste !".
void PlayFinale(Shell& shell, int levelCount, std::string_view levelBlockName);

}  // namespace zx
