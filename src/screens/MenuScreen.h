// The main menu: the title, its three headings and five buttons. Which
// button a click hits is read from the layout's boxes.
#pragma once

namespace zx {

class Shell;
class Surface;

// Clears the screen and draws the menu.
void DrawMainMenu(Surface& screen);

// The buttons, in the order of the layout's boxes.
enum class MenuChoice { Quit, Instructions, Story, Load, New };

// Draws the menu with the pointer shown and returns the button a left
// click lands in; the pointer is reset before and after.
MenuChoice AskMenuChoice(Shell& shell);

}  // namespace zx
