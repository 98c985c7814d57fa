// The help pages of the stone panel: one page for each of its fourteen
// boxes, opened with the right button while a stone is being chosen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/Catalogue.h"

namespace zx {

class Shell;
struct PuzzleState;

struct HelpLine {
    int line;  // text line, y = 16 line, centered
    GermanText text;
};

struct StoneHelpPage {
    GermanText title;
    int stoneKind;  // the set stone whose stock must be above 0; 0 for a control stone
    std::span<const HelpLine> body;
    // The worked example of a stone that changes values, with the lines
    // drawn under it from closingX.
    bool example;
    int closingX;
    std::span<const GermanText> closing;
};

// The page of a panel box (column 1..7, row 1..2), or none.
const StoneHelpPage* FindStoneHelpPage(int column, int row);

// The example's five text lines (CP437, in the catalogue's language):
// the grid before ("Aus") and after ("Wird") the stone at the middle cell,
// plus, base value 3, on a grid of ones.
struct HelpExample {
    std::string lines[5];
    int after[6][6];  // [column][row] from 1
};
HelpExample MakeHelpExample(int stoneKind, const Catalogue& texts = Catalogue::Of(Language::German));

// Shows the page of the box until a mouse key closes it; the game screen
// is then to be drawn again. Does nothing at all, and says so, for a set
// stone without stock or a box that does not exist.
bool ShowStoneHelp(Shell& shell, const PuzzleState& puzzle, int column, int row);

// ShowStoneHelp when the right button was down at the last poll, which
// may be a dialog's after the click that chose the box.
bool ShowStoneHelpOnRightButton(Shell& shell, const PuzzleState& puzzle, int column, int row);

}  // namespace zx
