// The places a player clicks on the screens, by the layout's names, and
// the opening's script, for the screens' tests and every layer above.
#pragma once

#include "platform/ScriptedDevice.h"
#include "screens/Layout.h"

namespace zx::test {

// Where to click, in pixels: strictly inside after rounding down to 8.
using At = Point;
// The places a player clicks, by the layout's names. kAnywhere is a place
// that is no button on any screen: it ends a page or "Maus-Taste !".
inline constexpr At kAnywhere{320, 300};
inline constexpr At kYes = layout::Middle(layout::kYesBox);
inline constexpr At kNo = layout::Middle(layout::kNoBox);
inline constexpr At kMenuQuit = layout::Middle(layout::kMenuQuitBox);
inline constexpr At kMenuInstructions = layout::Middle(layout::kMenuInstructionsBox);
inline constexpr At kMenuStory = layout::Middle(layout::kMenuStoryBox);
inline constexpr At kMenuLoad = layout::Middle(layout::kMenuLoadBox);
inline constexpr At kMenuNew = layout::Middle(layout::kMenuNewBox);
inline constexpr At kLoadYes = layout::Middle(layout::kLoadYesBox);
inline constexpr At kLoadNo = layout::Middle(layout::kLoadNoBox);
inline constexpr At kLoadCancel = layout::Middle(layout::kLoadCancelBox);
inline constexpr At kChooseLevel = layout::Middle(layout::kNextLevelBox);
inline constexpr At kGoToMenu = layout::Middle(layout::kNextMenuBox);
// The level choice's cell of level n (n < 50).
constexpr At LevelCellAt(int n) { return layout::LevelCellMiddle(n); }

// The script of the opening, from the dedication to the main menu: the
// dedication's "Maus-Taste !", "Nein" to the intro, the title screen.
inline ScriptedDevice& SkipOpening(ScriptedDevice& device) {
    return device.Click(kAnywhere.x, kAnywhere.y).Click(kNo.x, kNo.y).Click(kAnywhere.x, kAnywhere.y);
}

}  // namespace zx::test
