// The program's icon: the Zomper of the title, on a clear background.
#pragma once

#include "platform/RgbImage.h"

namespace zx {

// A size x size picture with alpha (1..1024), drawn with the game's own
// figure and scaled smoothly from it.
RgbImage IconImage(int size);

}  // namespace zx
