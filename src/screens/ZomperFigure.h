// The Zomper creatures of the intro and of the block finale.
#pragma once

#include <string_view>

#include "shell/Cp437.h"
#include "shell/Surface.h"

namespace zx {

class Shell;

// The three of them as they stand side by side, in the order they are
// introduced: the middle one first, then left and right.
struct ZomperCastMember {
    int kind;
    int x;
    std::string_view name;  // CP437
    int colour;
};
inline constexpr ZomperCastMember kZomperCast[3] = {
    {2, 320, "Zett"_cp, Red},
    {1, 170, "Ix"_cp, Magenta},
    {3, 470, "Ypsi"_cp, Yellow},
};
constexpr int kZomperY = 204;

// Its name and "Zomper" under the figure, in its colour.
void DrawZomperLabels(Surface& screen, const ZomperCastMember& member);
// The figure with its labels.
void DrawZomperWithLabels(Shell& shell, const ZomperCastMember& member);

// The band under the figures, text lines 20 to 29, where they speak.
void EraseSpeechBand(Surface& screen);

// Kind 1..3 (1: green eyes, magenta hair; 2: blue eyes, red hair;
// 3: light blue eyes, yellow hair), (x, y) the center of the face.
// Draws over whatever is there and leaves the pen white. The figure
// reaches 34 pixels left and right of x, 42 up and 30 down.
void DrawZomperFigure(Surface& screen, int kind, int x, int y);
void DrawZomperFigure(Shell& shell, int kind, int x, int y);

}  // namespace zx
