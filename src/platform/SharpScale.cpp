/*
 * Fits the picture into an area and scales its palette indices to 32-bit pixels of that size. The
 * work that depends only on the size is done once, in the SharpScaler constructor: Taps decides
 * for each output column and row which source pixel it shows and how much of the next one is mixed
 * in. Scale then brings the colour tables up to date through Prepare, colours source rows with
 * ColourRow, and copies or blends them downwards. ColourRow relies on Prepare having run first.
 */
#include "platform/SharpScale.h"

#include <algorithm>
#include <cstring>

namespace zx {
namespace {

// Channel by channel: (a * (256 - w) + b * w) / 256, rounded.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    // Two channels are worked at once, each in a 16-bit lane. The largest sum, 255 * 256 + 128 =
    // 65408, still fits the lane, so no carry reaches the neighbour. With a channel 0 in a, 255 in
    // b and w = 64, the result is (16320 + 128) >> 8 = 64.
    constexpr std::uint32_t kHalf = 0x00800080u;
    const std::uint32_t keep = 256 - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * w + kHalf) >> 8) & 0x00FF00FFu;
    // These two channels end up in the high byte of their lanes, which is already their place in
    // the pixel, so the mask alone does what the shift does above.
    const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * w + kHalf) & 0xFF00FF00u;
    return rb | ag;
}

// Two rows blended byte by byte, which compilers turn into vector code.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void BlendRows(const std::uint8_t* upper, const std::uint8_t* lower, std::uint8_t* out, std::size_t bytes,
               std::uint32_t weight) {
    const auto keep = static_cast<std::uint16_t>(256 - weight);
    const auto take = static_cast<std::uint16_t>(weight);
    for (std::size_t i = 0; i < bytes; ++i) {
        out[i] = static_cast<std::uint8_t>((upper[i] * keep + lower[i] * take + 128) >> 8);
    }
}

}  // namespace

// An area of 1920 x 1080 has whole = 2 and is limited by its height. As 2 * 480 is not 1080, the
// picture is sharp scaled to 1440 x 1080 at x = 240; with wholeFactorsOnly it is 1280 x 960 at
// 320, 60. Below 640 x 480 whole is 0, so the picture is reduced in either mode.
PictureFit FitPicture(int areaWidth, int areaHeight, bool wholeFactorsOnly) {
    const int width = std::max(areaWidth, 1);
    const int height = std::max(areaHeight, 1);
    const int whole = std::min(width / kScreenWidth, height / kScreenHeight);
    // Compares the two aspect ratios by cross multiplication, in long so that large areas do not
    // overflow and no fraction is lost.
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

// Members are initialised in the order the class declares them, so width_ and height_ must stay
// declared before the vectors that are built from them here.
SharpScaler::SharpScaler(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      columns_(Taps(width_, kScreenWidth)),
      rows_(Taps(height_, kScreenHeight)),
      lineA_(static_cast<std::size_t>(width_)),
      lineB_(static_cast<std::size_t>(width_)) {
    // whole_ is set only when both sides have the same factor: 1280 x 960 gives 2, 1280 x 720
    // leaves 0.
    if (width_ % kScreenWidth == 0 && width_ / kScreenWidth * kScreenHeight == height_) whole_ = width_ / kScreenWidth;
    for (const Tap& tap : columns_) {
        // Columns with the same weight share one table of 256 pairs, so the tables grow with the
        // number of different weights, not with the width.
        auto table = std::find(weights_.begin(), weights_.end(), tap.next);
        if (table == weights_.end()) table = weights_.insert(weights_.end(), tap.next);
        // An unblended column names its own pixel twice, so the last column never reads past the
        // end of the source row.
        const int second = tap.next == 0 ? tap.source : tap.source + 1;
        across_.push_back({static_cast<std::uint16_t>(tap.source), static_cast<std::uint16_t>(second),
                           static_cast<std::uint32_t>(table - weights_.begin()) * 256});
    }
}

// The colour pairs for the colours given; kept while they stay the same.
void SharpScaler::Prepare(const std::uint32_t (&colours)[16]) {
    // Without prepared_, sixteen zero colours would match the initial preparedFor_ and the pair
    // tables would never be built.
    if (prepared_ && std::equal(colours, colours + 16, preparedFor_)) return;
    pairs_.resize(weights_.size() * 256);
    for (std::size_t t = 0; t < weights_.size(); ++t) {
        for (std::size_t pair = 0; pair < 256; ++pair) {
            pairs_[t * 256 + pair] = Blend(colours[pair >> 4], colours[pair & 15], weights_[t]);
        }
    }
    std::copy(colours, colours + 16, preparedFor_);
    prepared_ = true;
}

// Output pixel o has its centre at u = (o + 1/2) * N / out - 1/2 in the
// picture enlarged by E to N = E * source pixels; linear filtering takes
// enlarged pixels floor(u) and floor(u) + 1, which lie in one source pixel
// except at a seam. In 1/256 steps.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int outSize, int sourceSize) {
    // Scaling 640 to 1440 gives enlarge = 3 and enlarged = 1920. Output pixel 2 then has u = 725,
    // so first = 2 and fraction = 213; enlarged pixel 3 belongs to the next source pixel, so the
    // tap is source 0 with next 213. Pixels 0 and 1 stay inside source pixel 0 and get next 0.
    const long enlarge = std::max<long>(1, (outSize + sourceSize - 1) / sourceSize);
    const long enlarged = enlarge * sourceSize;
    std::vector<Tap> taps(static_cast<std::size_t>(outSize));
    for (long o = 0; o < outSize; ++o) {
        const long u = ((2 * o + 1) * enlarged * 256 + outSize) / (2L * outSize) - 128;
        long first = u >= 0 ? u / 256 : -1;
        long fraction = u - first * 256;
        if (first < 0) first = 0, fraction = 0;
        // With no fraction at the last enlarged pixel, no tap asks for a source pixel beyond the
        // picture.
        if (first >= enlarged - 1) first = enlarged - 1, fraction = 0;
        Tap& tap = taps[static_cast<std::size_t>(o)];
        tap.source = static_cast<int>(first / enlarge);
        tap.next = (first + 1) / enlarge != first / enlarge ? static_cast<std::uint32_t>(fraction) : 0;
    }
    return taps;
}

void SharpScaler::ColourRow(const std::uint8_t* sourceRow, std::uint32_t* out) const {
    // At a whole factor no column is blended, so the colours come straight from preparedFor_ and
    // the pair tables are not read. The mask keeps every index inside the 16 colours.
    if (whole_ == 1) {
        for (int x = 0; x < kScreenWidth; ++x) out[x] = preparedFor_[sourceRow[x] & 0x0F];
        return;
    }
    if (whole_ > 1) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const std::uint32_t c = preparedFor_[sourceRow[x] & 0x0F];
            for (int i = 0; i < whole_; ++i) *out++ = c;
        }
        return;
    }
    const std::uint32_t* pairs = pairs_.data();
    const Column* columns = across_.data();
    for (int x = 0; x < width_; ++x) {
        const Column c = columns[x];
        out[x] = pairs[c.table + ((sourceRow[c.first] & 0x0Fu) << 4 | (sourceRow[c.second] & 0x0Fu))];
    }
}

void SharpScaler::Scale(const std::uint8_t* indices, const std::uint32_t (&colours)[16], std::uint8_t* out, int pitch) {
    Prepare(colours);
    // The two source rows last scaled across, each either in a row of
    // the output already written (a row that shows it unblended) or in a
    // buffer of its own; rows go down, so the older one is never needed
    // again once a third comes.
    struct Slot {
        int source = -1;
        const std::uint32_t* pixels = nullptr;
    };
    Slot slots[2];
    int older = 0;
    // A hit marks the other slot as the older one, so the row just found survives the next keep.
    auto cached = [&](int source) -> const std::uint32_t* {
        for (int i = 0; i < 2; ++i) {
            if (slots[i].source == source) {
                older = 1 - i;
                return slots[i].pixels;
            }
        }
        return nullptr;
    };
    auto keep = [&](int source, const std::uint32_t* pixels) {
        slots[older] = {source, pixels};
        older = 1 - older;
    };
    auto line = [&](int source) {
        if (const std::uint32_t* pixels = cached(source)) return pixels;
        // lineA_ belongs to slot 0 and lineB_ to slot 1, so filling a buffer overwrites only the
        // row that keep is about to replace.
        std::uint32_t* into = (older == 0 ? lineA_ : lineB_).data();
        ColourRow(indices + static_cast<std::ptrdiff_t>(source) * kScreenWidth, into);
        keep(source, into);
        return static_cast<const std::uint32_t*>(into);
    };
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(std::uint32_t);
    for (int y = 0; y < height_; ++y) {
        auto* target = reinterpret_cast<std::uint32_t*>(out + static_cast<std::ptrdiff_t>(y) * pitch);
        const Tap tap = rows_[static_cast<std::size_t>(y)];
        // At 1080 rows, row 0 is coloured straight into the output, row 1 is copied from it, and
        // row 2 blends source row 0, read back from the output, with source row 1 from lineB_. The
        // output must therefore be readable and its finished rows left alone until Scale returns.
        if (tap.next == 0) {
            if (const std::uint32_t* pixels = cached(tap.source)) {
                std::memcpy(target, pixels, rowBytes);
            } else {
                ColourRow(indices + static_cast<std::ptrdiff_t>(tap.source) * kScreenWidth, target);
                keep(tap.source, target);
            }
            continue;
        }
        // The order matters: fetching the upper row makes the other slot the older one, so
        // fetching the lower row cannot overwrite it.
        const std::uint32_t* upper = line(tap.source);
        const std::uint32_t* lower = line(tap.source + 1);
        BlendRows(reinterpret_cast<const std::uint8_t*>(upper), reinterpret_cast<const std::uint8_t*>(lower),
                  reinterpret_cast<std::uint8_t*>(target), rowBytes, tap.next);
    }
}

}  // namespace zx
