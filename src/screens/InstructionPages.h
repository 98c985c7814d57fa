// The instructions behind the main menu's "Anleitung": three screens.
#pragma once

#include <vector>

#include "screens/TextPage.h"

namespace zx {

class Shell;

// The label the frame shows on each screen.
inline constexpr GermanText kInstructionsLabel = N_("Anleitung:");

// The three screens' texts, without their frame.
std::vector<TextScreen> InstructionScreens();

// Shows the screens one after the other, each until a left or middle
// press; returns with the last one still showing.
void ShowInstructions(Shell& shell);

}  // namespace zx
