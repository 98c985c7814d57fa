// The picture as large as the window allows: where it goes (from the
// case table the page's test reads too), and its pixels when sharp
// scaled, against a literal enlarge-then-reduce.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Palette.h"
#include "platform/SharpScale.h"

namespace zx {
namespace {

// The cases are shared with the page's test of its own copy of the rule.
TEST(FitPicture, TakesWholeFactorsWhereTheyFillAndSharpScalingElsewhere) {
    // The path starts from the source directory given by the build, not from the directory the
    // test is run in.
    const std::filesystem::path table =
        std::filesystem::path(ZX_SOURCE_DIR) / "tests" / "fixtures" / "picture-fits.txt";
    std::ifstream in(table);
    ASSERT_TRUE(in) << table;
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and lines starting with # are skipped and do not count as cases.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        int width = 0, height = 0, wholeOnly = 0;
        char bar = 0;
        PictureFit fit;
        // A row reads: window width, height, 0 or 1 for whole factors only, a bar, then x, y,
        // width, height and whole factor of the expected fit. If one number is missing the stream
        // fails, and the next line stops the test instead of comparing a half-read row.
        row >> width >> height >> wholeOnly >> bar >> fit.x >> fit.y >> fit.width >> fit.height >> fit.wholeFactor;
        ASSERT_TRUE(row && bar == '|') << table << ": not a case: " << line;
        SCOPED_TRACE(line);
        EXPECT_EQ(FitPicture(width, height, wholeOnly != 0), fit);
        ++rows;
    }
    // Without this a table that holds only comments would pass with nothing checked.
    EXPECT_NE(rows, 0) << table << " holds no case";
}

// Every pixel a different colour pattern: stripes, checks and noise.
std::vector<std::uint8_t> TestPicture() {
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    // The fixed seed gives the same noise on every run, so a failure can be repeated. Unsigned
    // arithmetic wraps round by definition, which the generator relies on.
    unsigned seed = 12345;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            // Diagonal stripes down to row 159, blocks three wide and two high down to row 319,
            // noise below. The noise takes bits 16 to 19, as the lowest bits of such a generator
            // repeat after a few steps. Every value stays within 0 to 15, the palette's range.
            const int value = y < 160 ? (x + y) % 16 : y < 320 ? ((x / 3) ^ (y / 2)) & 15 : (seed >> 16) & 15;
            picture[static_cast<std::size_t>(y) * kScreenWidth + x] = static_cast<std::uint8_t>(value);
        }
    }
    return picture;
}

// The colours as 0xFFRRGGBB, as a window of that format wants them.
const std::uint32_t (&Colours())[16] {
    // Static because the function returns a reference to the array, which must outlive the call.
    static std::uint32_t colours[16];
    for (std::size_t i = 0; i < 16; ++i) colours[i] = 0xFF000000u | kPalette[i];
    return colours;
}

std::vector<std::uint32_t> Scaled(const std::vector<std::uint8_t>& picture, int width, int height) {
    // The filler has a top byte of DE, which no colour has, so a pixel the scaler leaves out shows
    // up as wrong in the exact comparison.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, 0xDEADBEEF);
    SharpScaler scaler(width, height);
    // The row length is given in bytes, four for each pixel, with no gap between rows.
    scaler.Scale(picture.data(), Colours(), reinterpret_cast<std::uint8_t*>(out.data()), width * 4);
    return out;
}

// What the scaler stands for, done literally: the picture enlarged by the
// next whole factor with nearest neighbour, then each output pixel
// sampled linearly at its centre.
std::vector<double> Literal(const std::vector<std::uint8_t>& picture, int width, int height, int channel) {
    // Rounds up: a width one pixel above the picture's already gives factor 2, so the step that
    // follows only ever reduces or keeps the size.
    const int ex = (width + kScreenWidth - 1) / kScreenWidth;
    const int ey = (height + kScreenHeight - 1) / kScreenHeight;
    const int bigW = kScreenWidth * std::max(ex, 1);
    const int bigH = kScreenHeight * std::max(ey, 1);
    auto big = [&](int x, int y) {
        // When the output is as large as the enlarged picture, the last sample lies on bigW - 1
        // and its right neighbour on bigW; clamping repeats the edge pixel there.
        x = std::clamp(x, 0, bigW - 1);
        y = std::clamp(y, 0, bigH - 1);
        // Dividing by the factor finds the source pixel, so the enlarged picture need never be
        // stored.
        const std::uint8_t index =
            picture[static_cast<std::size_t>(y / (bigH / kScreenHeight)) * kScreenWidth + x / (bigW / kScreenWidth)];
        return static_cast<double>((kPalette[index] >> (8 * channel)) & 0xFF);
    };
    std::vector<double> out(static_cast<std::size_t>(width) * height);
    for (int oy = 0; oy < height; ++oy) {
        // Pixel centres lie at half steps. At a reduction by two, output row 0 gives 0.5 * 2 - 0.5
        // = 0.5, halfway between enlarged rows 0 and 1, and both count equally.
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
        // Counts the wrong pixels and reports once for each factor, instead of once for each
        // pixel.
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
                // Keeps the largest error over all pixels and the three colour channels; the top
                // byte is not compared.
                worst = std::max(worst, std::abs(got - literal[i]));
            }
        }
        // The blend weights are kept in 1/256 steps.
        EXPECT_LE(worst, 2.0);
    }
}

}  // namespace
}  // namespace zx
