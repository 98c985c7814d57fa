// The 640 x 480 picture as large as a window or page allows, 4:3 kept:
// at a whole factor where that fills the limiting side, otherwise sharp
// scaled, as if enlarged by the next whole factor with nearest neighbour
// and then reduced to the fitting size with linear filtering. So pixels
// stay crisp and no column comes out wider than its neighbour; only the
// seams between the picture's pixels are blended.
//
// Plain arithmetic on 32-bit pixels, shared by the window and tested
// natively.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Device.h"

namespace zx {

// Where the picture goes in an area of the given size (device pixels).
struct PictureFit {
    int x = 0;
    int y = 0;
    int width = kScreenWidth;
    int height = kScreenHeight;
    // The whole factor of the picture, or 0 when it is sharp scaled.
    int wholeFactor = 1;
    bool operator==(const PictureFit&) const = default;
};

// The largest picture that fits, centred. With wholeFactorsOnly the
// picture keeps the largest whole factor that fits (1 at least, unless
// even 1 does not fit, where it is reduced).
PictureFit FitPicture(int areaWidth, int areaHeight, bool wholeFactorsOnly);

// Scales palette pictures to one size. The colours are 32-bit pixels
// with four 8-bit channels in any order (the target's own format), so a
// blend works channel by channel whatever the order.
class SharpScaler {
public:
    SharpScaler() = default;
    SharpScaler(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Writes the picture (kScreenWidth * kScreenHeight indices 0..15,
    // row by row) into out, `pitch` bytes from one row to the next.
    void Scale(const std::uint8_t* indices, const std::uint32_t (&colours)[16], std::uint8_t* out, int pitch);

private:
    // One output column or row: the source pixel it starts in, and how
    // much (0..255) of the next one is blended in.
    struct Tap {
        int source = 0;
        std::uint32_t next = 0;
    };
    static std::vector<Tap> Taps(int outSize, int sourceSize);
    void Prepare(const std::uint32_t (&colours)[16]);
    void ColourRow(const std::uint8_t* sourceRow, std::uint32_t* out) const;

    // Across, an output pixel is one of 256 colour pairs blended at one
    // of a few weights: a table per weight, indexed first * 16 + second.
    struct Column {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        std::uint32_t table = 0;  // offset into pairs_
    };
    std::vector<Column> across_;
    std::vector<std::uint32_t> weights_;  // of each table
    std::vector<std::uint32_t> pairs_;
    std::uint32_t preparedFor_[16] = {};
    bool prepared_ = false;

    int width_ = 0;
    int height_ = 0;
    int whole_ = 0;  // the whole factor, or 0
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    // Two source rows, scaled across, for the rows that blend them.
    std::vector<std::uint32_t> lineA_, lineB_;
};

}  // namespace zx
