// The people the game names: its author, the farewell line he signs on
// the player screens, and the greetings of the information page.
#pragma once

#include <string_view>

#include "shell/Catalogue.h"
#include "shell/Cp437.h"

namespace zx {

inline constexpr std::string_view kAuthorLine = "Torsten Heinz Lehmann"_cp;
// The author's three names, as the intro types them one by one.
inline constexpr std::string_view kAuthorWords[3] = {"Torsten"_cp, "Heinz"_cp, "Lehmann"_cp};
static_assert(kAuthorLine.substr(0, 7) == kAuthorWords[0] && kAuthorLine.substr(8, 5) == kAuthorWords[1] &&
              kAuthorLine.substr(14) == kAuthorWords[2]);
// The one the game is dedicated to, and how the information page names him.
inline constexpr std::string_view kDedicatee = "Egon Feldmeier"_cp;
inline constexpr GermanText kDedicationLine = N_("Herrn Egon Feldmeier");
static_assert(kDedicationLine.utf8.substr(6) == kDedicatee);
// In alphabetical order.
inline constexpr std::string_view kGreetingLines[3] = {"Anke Bergmann"_cp, "Lutz Hoffstedt"_cp, "Tilo Wendland"_cp};

// Shown when a player has been created or loaded.
inline constexpr GermanText kFarewellLine = N_("Viel Spaß beim Spielen wünscht Ihnen Torsten Heinz Lehmann !");

}  // namespace zx
