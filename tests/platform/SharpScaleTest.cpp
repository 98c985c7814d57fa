// The picture as large as the window allows: where it goes, and its
// pixels when sharp scaled, against a literal enlarge-then-reduce.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Palette.h"
#include "platform/SharpScale.h"

namespace zx {
namespace {

struct FitCase {
    int width, height;
    bool wholeOnly;
    PictureFit fit;
};

TEST(FitPicture, TakesWholeFactorsWhereTheyFillAndSharpScalingElsewhere) {
    const FitCase cases[] = {
        {640, 480, false, {0, 0, 640, 480, 1}},
        {1280, 960, false, {0, 0, 1280, 960, 2}},
        {1920, 1440, false, {0, 0, 1920, 1440, 3}},
        // Width limits and is filled at 2: the height has room to spare.
        {1280, 1000, false, {0, 20, 1280, 960, 2}},
        // A laptop's full screen: the height, sharp scaled, 1.6 times.
        {1366, 768, false, {171, 0, 1024, 768, 0}},
        {1366, 768, true, {363, 144, 640, 480, 1}},
        {1920, 1080, false, {240, 0, 1440, 1080, 0}},
        {1920, 1080, true, {320, 60, 1280, 960, 2}},
        // 2x would leave 10 rows empty: sharp scaled to fill them.
        {1920, 970, false, {313, 0, 1293, 970, 0}},
        {800, 600, false, {0, 0, 800, 600, 0}},
        // A phone upright (390 x 844 at 3 device pixels a pixel): the width.
        {1170, 2532, false, {0, 827, 1170, 877, 0}},
        {1170, 2532, true, {265, 1026, 640, 480, 1}},
        // Smaller than the picture: reduced, also with whole factors only.
        {600, 400, true, {33, 0, 533, 400, 0}},
        {320, 240, false, {0, 0, 320, 240, 0}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << (c.wholeOnly ? " whole only" : ""));
        EXPECT_EQ(FitPicture(c.width, c.height, c.wholeOnly), c.fit);
    }
}

// Every pixel a different colour pattern: stripes, checks and noise.
std::vector<std::uint8_t> TestPicture() {
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    unsigned seed = 12345;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int value = y < 160 ? (x + y) % 16 : y < 320 ? ((x / 3) ^ (y / 2)) & 15 : (seed >> 16) & 15;
            picture[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<std::uint8_t>(value);
        }
    }
    return picture;
}

// The colours as 0xFFRRGGBB, as a window of that format wants them.
const std::uint32_t (&Colours())[16] {
    static std::uint32_t colours[16];
    for (std::size_t i = 0; i < 16; ++i) colours[i] = 0xFF000000u | kPalette[i];
    return colours;
}

std::vector<std::uint32_t> Scaled(const std::vector<std::uint8_t>& picture, int width, int height) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, 0xDEADBEEF);
    SharpScaler scaler(width, height);
    scaler.Scale(picture.data(), Colours(), reinterpret_cast<std::uint8_t*>(out.data()), width * 4);
    return out;
}

// What the scaler stands for, done literally: the picture enlarged by the
// next whole factor with nearest neighbour, then each output pixel
// sampled linearly at its centre.
std::vector<double> Literal(const std::vector<std::uint8_t>& picture, int width, int height, int channel) {
    const int ex = (width + kScreenWidth - 1) / kScreenWidth;
    const int ey = (height + kScreenHeight - 1) / kScreenHeight;
    const int bigW = kScreenWidth * std::max(ex, 1);
    const int bigH = kScreenHeight * std::max(ey, 1);
    auto big = [&](int x, int y) {
        x = std::clamp(x, 0, bigW - 1);
        y = std::clamp(y, 0, bigH - 1);
        const std::uint8_t index =
            picture[static_cast<std::size_t>(y / (bigH / kScreenHeight)) * kScreenWidth + x / (bigW / kScreenWidth)];
        return static_cast<double>((kPalette[index] >> (8 * channel)) & 0xFF);
    };
    std::vector<double> out(static_cast<std::size_t>(width) * height);
    for (int oy = 0; oy < height; ++oy) {
        const double v = (oy + 0.5) * bigH / height - 0.5;
        const int y0 = static_cast<int>(std::floor(v));
        const double fy = v - y0;
        for (int ox = 0; ox < width; ++ox) {
            const double u = (ox + 0.5) * bigW / width - 0.5;
            const int x0 = static_cast<int>(std::floor(u));
            const double fx = u - x0;
            const double top = big(x0, y0) * (1 - fx) + big(x0 + 1, y0) * fx;
            const double bottom = big(x0, y0 + 1) * (1 - fx) + big(x0 + 1, y0 + 1) * fx;
            out[static_cast<std::size_t>(oy) * width + ox] = top * (1 - fy) + bottom * fy;
        }
    }
    return out;
}

TEST(SharpScaler, WholeFactorsRepeatEachPixelExactly) {
    const std::vector<std::uint8_t> picture = TestPicture();
    for (const int factor : {1, 2, 3}) {
        SCOPED_TRACE(factor);
        const std::vector<std::uint32_t> out = Scaled(picture, kScreenWidth * factor, kScreenHeight * factor);
        std::size_t wrong = 0;
        for (int y = 0; y < kScreenHeight * factor; ++y) {
            for (int x = 0; x < kScreenWidth * factor; ++x) {
                const std::uint8_t index = picture[static_cast<std::size_t>(y / factor) * kScreenWidth + x / factor];
                wrong += out[static_cast<std::size_t>(y) * kScreenWidth * factor + x] != Colours()[index];
            }
        }
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(SharpScaler, EqualsEnlargingWithNearestNeighbourThenReducingLinearly) {
    const std::vector<std::uint8_t> picture = TestPicture();
    const std::pair<int, int> sizes[] = {{1024, 768}, {1293, 970}, {1170, 877}, {800, 600}, {533, 400}, {700, 525}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(::testing::Message() << width << " x " << height);
        const std::vector<std::uint32_t> out = Scaled(picture, width, height);
        double worst = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const std::vector<double> literal = Literal(picture, width, height, channel);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double got = (out[i] >> (8 * channel)) & 0xFF;
                worst = std::max(worst, std::abs(got - literal[i]));
            }
        }
        // The blend weights are kept in 1/256 steps.
        EXPECT_LE(worst, 2.0);
    }
}

}  // namespace
}  // namespace zx
