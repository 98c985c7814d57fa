#include "screens/Icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Palette.h"
#include "screens/ZomperFigure.h"
#include "shell/Surface.h"

namespace zx {

namespace {

// The figure fills a square of this many pixels with a small margin.
constexpr int kArt = 76;
constexpr int kFigureKind = 1;

// Premultiplied colour with alpha, for averaging.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

}  // namespace

RgbImage IconImage(int size) {
    size = std::clamp(size, 1, 1024);
    Surface art;
    art.ClearScreen();
    DrawZomperFigure(art, kFigureKind, kArt / 2, 44);

    // First a whole-factor enlargement with sharp pixels, at least as
    // large as the icon, then an area average down to the icon's size:
    // large icons keep the figure's hard edges, small ones its shapes.
    const int factor = (size + kArt - 1) / kArt;
    const int big = kArt * factor;
    const double step = static_cast<double>(big) / size;
    RgbImage icon;
    icon.width = icon.height = size;
    icon.alpha = true;
    icon.pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgba sum;
            const double top = y * step, bottom = (y + 1) * step;
            const double left = x * step, right = (x + 1) * step;
            for (int by = static_cast<int>(top); by < static_cast<int>(std::ceil(bottom)) && by < big; ++by) {
                const double h = std::min<double>(by + 1, bottom) - std::max<double>(by, top);
                for (int bx = static_cast<int>(left); bx < static_cast<int>(std::ceil(right)) && bx < big; ++bx) {
                    const double w = std::min<double>(bx + 1, right) - std::max<double>(bx, left);
                    const std::uint8_t index = art.Pixel(bx / factor, by / factor);
                    if (index == Black) continue;  // the background is clear
                    const std::uint32_t rgb = kPalette[index];
                    const double weight = w * h;
                    sum.r += weight * ((rgb >> 16) & 0xFF);
                    sum.g += weight * ((rgb >> 8) & 0xFF);
                    sum.b += weight * (rgb & 0xFF);
                    sum.a += weight;
                }
            }
            const double area = step * step;
            std::uint32_t pixel = 0;
            if (sum.a > 0) {
                const auto channel = [&](double v) {
                    return static_cast<std::uint32_t>(std::clamp(std::lround(v / sum.a), 0L, 255L));
                };
                const auto alpha = static_cast<std::uint32_t>(std::clamp(std::lround(255.0 * sum.a / area), 0L, 255L));
                pixel = alpha << 24 | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b);
            }
            icon.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                pixel;
        }
    }
    return icon;
}

}  // namespace zx
