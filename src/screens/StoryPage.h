// The story behind the main menu's "Story": a dialogue on two screens.
#pragma once

#include <vector>

#include "screens/TextPage.h"

namespace zx {

class Shell;

// The two screens' texts, without their frame.
inline constexpr GermanText kStoryLabel = N_("Story:");

std::vector<TextScreen> StoryScreens();

// Shows both screens, each until a left or middle press; returns with
// the second still showing.
void ShowStory(Shell& shell);

}  // namespace zx
