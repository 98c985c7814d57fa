// The dedication sharp scaled to a 1366 x 768 screen, against its golden
// picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "TestSupport.h"
#include "game/ProgramEntry.h"
#include "platform/Palette.h"
#include "platform/Png.h"
#include "platform/SharpScale.h"

namespace zx {
namespace {

// Runs the opening on the scripted device, scales the dedication snapshot as for a 1366 x 768
// screen and compares the result pixel by pixel with a stored PNG. The picture goes from palette
// indices to 32-bit colours in Scaled, then to plain RGB for the comparison. With ZX_UPDATE_GOLDEN
// set to 1 the run rewrites the stored picture and compares nothing.
std::vector<std::uint32_t> Scaled(const std::vector<std::uint8_t>& picture, int width, int height) {
    std::uint32_t colours[16];
    for (std::size_t i = 0; i < 16; ++i) colours[i] = 0xFF000000u | kPalette[i];
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, 0xDEADBEEF);
    SharpScaler scaler(width, height);
    scaler.Scale(picture.data(), colours, reinterpret_cast<std::uint8_t*>(out.data()), width * 4);
    return out;
}

class SharpScaledDedication : public test::ScenarioTest {};

// The dedication on a 1366 x 768 full screen, as the window shows it
// (without the pointer, which is the system's there). The X session
// compares the real window with the same file.
TEST_F(SharpScaledDedication, MatchesItsGoldenPicture) {
    device.TakeSnapshot("dedication").Click(320, 300);
    test::RunUntilStop([&] { ShowOpening(game); });
    const Snapshot* dedication = device.FindSnapshot("dedication");
    ASSERT_NE(dedication, nullptr);
    const PictureFit fit = FitPicture(1366, 768, false);
    // The sharp scaler is what is tested here, so the fit must not have settled on a whole factor.
    ASSERT_EQ(fit.wholeFactor, 0);
    const std::vector<std::uint32_t> out = Scaled(dedication->pixels, fit.width, fit.height);
    RgbImage actual{fit.width, fit.height, {}, false};
    // The mask drops the alpha byte. The filler for pixels the scaler leaves unwritten stays
    // visible: 0xDEADBEEF becomes 0xADBEEF, not black.
    for (const std::uint32_t pixel : out) actual.pixels.push_back(pixel & 0xFFFFFF);

    const std::filesystem::path golden =
        std::filesystem::path(ZX_SOURCE_DIR) / "tests" / "golden" / "SharpScaledDedication1024x768.png";
    std::string error;
    const char* update = std::getenv("ZX_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        ASSERT_TRUE(WritePng(golden.string(), actual, error)) << error;
        return;
    }
    RgbImage expected;
    ASSERT_TRUE(ReadPng(golden.string(), expected, error)) << error;
    // Sizes come first, because the loop below indexes both pictures with one counter.
    ASSERT_EQ(expected.width, actual.width);
    ASSERT_EQ(expected.height, actual.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) differing += actual.pixels[i] != expected.pixels[i];
    if (differing != 0) {
        const std::filesystem::path written = test::OutputDir() / "SharpScaledDedication1024x768.actual.png";
        WritePng(written.string(), actual, error);
        ADD_FAILURE() << differing << " pixels differ from " << golden << " (actual: " << written << ")";
    }
}

}  // namespace
}  // namespace zx
