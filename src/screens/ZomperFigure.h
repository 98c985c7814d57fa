// The Zomper creatures of the intro and of the block finale.
#pragma once

namespace zx {

struct Console;

// Kind 1..3 (1: green eyes, magenta hair; 2: blue eyes, red hair;
// 3: light blue eyes, yellow hair), (x, y) the centre of the face.
// Draws over whatever is there and leaves the pen white.
void DrawZomperFigure(Console& con, int kind, int x, int y);

}  // namespace zx
