#include "platform/SharpScale.h"

#include <algorithm>
#include <cstring>

namespace zx {
namespace {

// Channel by channel: (a * (256 - w) + b * w) / 256, rounded.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    constexpr std::uint32_t kHalf = 0x00800080u;
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w + kHalf) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w + kHalf) & 0xFF00FF00u;
    return rb | ag;
}

}  // namespace

PictureFit FitPicture(int areaWidth, int areaHeight, bool wholeFactorsOnly) {
    const int width = std::max(areaWidth, 1);
    const int height = std::max(areaHeight, 1);
    const int whole = std::min(width / kScreenWidth, height / kScreenHeight);
    const bool widthLimits = static_cast<long>(width) * kScreenHeight <= static_cast<long>(height) * kScreenWidth;
    const bool fillsLimitingSide = widthLimits ? whole * kScreenWidth == width : whole * kScreenHeight == height;
    PictureFit fit;
    if (whole >= 1 && (wholeFactorsOnly || fillsLimitingSide)) {
        fit.wholeFactor = whole;
        fit.width = kScreenWidth * whole;
        fit.height = kScreenHeight * whole;
    } else {
        fit.wholeFactor = 0;
        fit.width = widthLimits ? width : height * kScreenWidth / kScreenHeight;
        fit.height = widthLimits ? width * kScreenHeight / kScreenWidth : height;
    }
    fit.x = (width - fit.width) / 2;
    fit.y = (height - fit.height) / 2;
    return fit;
}

SharpScaler::SharpScaler(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      columns_(Taps(width_, kScreenWidth)),
      rows_(Taps(height_, kScreenHeight)),
      lineA_(static_cast<std::size_t>(width_)),
      lineB_(static_cast<std::size_t>(width_)) {}

// Output pixel o has its centre at u = (o + 1/2) * N / out - 1/2 in the
// picture enlarged by E to N = E * source pixels; linear filtering takes
// enlarged pixels floor(u) and floor(u) + 1, which lie in one source pixel
// except at a seam. In 1/256 steps.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int outSize, int sourceSize) {
    const long enlarge = std::max<long>(1, (outSize + sourceSize - 1) / sourceSize);
    const long enlarged = enlarge * sourceSize;
    std::vector<Tap> taps(static_cast<std::size_t>(outSize));
    for (long o = 0; o < outSize; ++o) {
        const long u = ((2 * o + 1) * enlarged * 256 + outSize) / (2L * outSize) - 128;
        long first = u >= 0 ? u / 256 : -1;
        long fraction = u - first * 256;
        if (first < 0) first = 0, fraction = 0;
        if (first >= enlarged - 1) first = enlarged - 1, fraction = 0;
        Tap& tap = taps[static_cast<std::size_t>(o)];
        tap.source = static_cast<int>(first / enlarge);
        tap.next = (first + 1) / enlarge != first / enlarge ? static_cast<std::uint32_t>(fraction) : 0;
    }
    return taps;
}

void SharpScaler::ColourRow(const std::uint8_t* sourceRow, const std::uint32_t (&colours)[16],
                            std::uint32_t* out) const {
    for (std::size_t x = 0; x < columns_.size(); ++x) {
        const Tap tap = columns_[x];
        const std::uint32_t c = colours[sourceRow[tap.source] & 0x0F];
        out[x] = tap.next == 0 ? c : Blend(c, colours[sourceRow[tap.source + 1] & 0x0F], tap.next);
    }
}

void SharpScaler::Scale(const std::uint8_t* indices, const std::uint32_t (&colours)[16], std::uint8_t* out, int pitch) {
    // The two source rows last scaled across; rows go down, so the older
    // one is never needed again once a third comes.
    int rowA = -1;
    int rowB = -1;
    bool aIsOlder = true;
    auto line = [&](int source) -> const std::uint32_t* {
        if (source == rowA) return aIsOlder = false, lineA_.data();
        if (source == rowB) return aIsOlder = true, lineB_.data();
        std::vector<std::uint32_t>& into = aIsOlder ? lineA_ : lineB_;
        (aIsOlder ? rowA : rowB) = source;
        aIsOlder = !aIsOlder;
        ColourRow(indices + static_cast<std::ptrdiff_t>(source) * kScreenWidth, colours, into.data());
        return into.data();
    };
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(std::uint32_t);
    for (int y = 0; y < height_; ++y) {
        auto* target = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * pitch);
        const Tap tap = rows_[static_cast<std::size_t>(y)];
        const std::uint32_t* upper = line(tap.source);
        if (tap.next == 0) {
            std::memcpy(target, upper, rowBytes);
            continue;
        }
        const std::uint32_t* lower = line(tap.source + 1);
        for (int x = 0; x < width_; ++x) target[x] = Blend(upper[x], lower[x], tap.next);
    }
}

}  // namespace zx
