// The information page: who wrote the game, to whom it is dedicated and
// whom it greets.
#pragma once

namespace zx {

class Shell;

// Shows the page until a left or middle press, then leaves the screen black.
void ShowInformation(Shell& shell);

}  // namespace zx
