// The people the game names: its author, the farewell line he signs on
// the player screens, and the greetings of the information page.
#pragma once

#include <string_view>

#include "shell/Cp437.h"

namespace zx {

inline constexpr std::string_view kAuthorLine = "Torsten Heinz Lehmann"_cp;
inline constexpr std::string_view kDedicationLine = "Herrn Egon Feldmeier"_cp;
// In alphabetical order.
inline constexpr std::string_view kGreetingLines[3] = {"Anke Bergmann"_cp, "Lutz Hoffstedt"_cp, "Tilo Wendland"_cp};

// Shown when a player has been created or loaded.
inline constexpr std::string_view kFarewellLine = "Viel Spaß beim Spielen wünscht Ihnen Torsten Heinz Lehmann !"_cp;

}  // namespace zx
