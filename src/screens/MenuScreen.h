// The main menu: the title, its three headings and five buttons. Which
// button a click hits is read from the layout's boxes.
#pragma once

namespace zx {

class Surface;

// Clears the screen and draws the menu.
void DrawMainMenu(Surface& screen);

}  // namespace zx
