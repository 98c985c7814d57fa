/*
 * Checks what a scripted device has shown, against golden PNG files or against the font's own
 * glyphs, and saves pictures for a person to look at. Shot finds a named snapshot, Keep also saves
 * it, and a failed test leaves its last frame in the output folder. A picture without pixels
 * stands for "nothing was shown" throughout.
 */
#include "ShellTestSupport.h"

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "platform/Png.h"
#include "shell/Font.h"

namespace zx::test {

std::filesystem::path WriteSnapshot(const Snapshot& snapshot, const std::string& name) {
    const std::filesystem::path path = OutputDir() / (name + ".png");
    std::string error;
    // ADD_FAILURE marks the test as failed but lets it run on, so the path is returned even when
    // nothing was written.
    if (!snapshot.WritePng(path.string(), true, error)) ADD_FAILURE() << error;
    return path;
}

namespace {

std::string Hex(std::uint32_t rgb) {
    std::ostringstream out;
    out << "#" << std::hex << std::setw(6) << std::setfill('0') << rgb;
    return out.str();
}

}  // namespace

::testing::AssertionResult MatchesGolden(const Snapshot& picture, const std::string& name) {
    if (picture.pixels.empty()) return ::testing::AssertionFailure() << name << ": nothing was shown";
    const std::filesystem::path golden = std::filesystem::path(ZX_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
    const RgbImage actual = picture.ToImage(true);
    std::string error;
    const char* update = std::getenv("ZX_UPDATE_GOLDEN");
    // With the variable set to exactly 1 the picture becomes the new golden file and nothing is
    // compared.
    if (update && std::string_view(update) == "1") {
        std::filesystem::create_directories(golden.parent_path());
        if (!WritePng(golden.string(), actual, error)) return ::testing::AssertionFailure() << error;
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    // Called only in the failing branches, so a match leaves no .actual file behind.
    const auto writeActual = [&] { return WriteSnapshot(picture, name + ".actual"); };
    RgbImage expected;
    if (!ReadPng(golden.string(), expected, error)) {
        return ::testing::AssertionFailure() << error << " (the actual picture is " << writeActual()
                                             << "; ZX_UPDATE_GOLDEN=1 makes the golden files)";
    }
    // The sizes must agree before the loop below, which uses one index for both pictures.
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure()
               << golden << " is " << expected.width << " x " << expected.height << ", the picture " << actual.width
               << " x " << actual.height << " (actual: " << writeActual() << ")";
    }
    // The difference picture: the expected one dimmed, differing pixels white.
    RgbImage diff = expected;
    std::size_t count = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
        if (actual.pixels[i] == expected.pixels[i]) {
            // Shifting the packed colour divides all three channels by four at once. The mask
            // removes the bits that slid in from the neighbouring channel: FF8040 becomes 3FE010
            // and then 3F2010.
            diff.pixels[i] = (expected.pixels[i] >> 2) & 0x3F3F3F;
            continue;
        }
        // Only the first difference sets the index, while the count goes on.
        if (count++ == 0) first = i;
        diff.pixels[i] = 0xFFFFFF;
    }
    if (count == 0) return ::testing::AssertionSuccess();
    const std::filesystem::path diffPath = OutputDir() / (name + ".diff.png");
    if (!WritePng(diffPath.string(), diff, error)) ADD_FAILURE() << error;
    // Pixels are stored row by row, so with a width of 640 the index 1290 is x 10, y 2.
    const int x = static_cast<int>(first % static_cast<std::size_t>(actual.width));
    const int y = static_cast<int>(first / static_cast<std::size_t>(actual.width));
    return ::testing::AssertionFailure() << count << " pixels differ from " << golden << ", the first at (" << x << ","
                                         << y << "): " << Hex(actual.pixels[first]) << " instead of "
                                         << Hex(expected.pixels[first]) << "; actual " << writeActual()
                                         << ", difference " << diffPath;
}

::testing::AssertionResult ShowsText(const Snapshot& picture, int x, int y, std::string_view cp437, int colour,
                                     int background) {
    if (picture.pixels.empty()) return ::testing::AssertionFailure() << "nothing was shown";
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        const Glyph8& glyph = GlyphOf(static_cast<std::uint8_t>(cp437[i]));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const int px = x + 8 * static_cast<int>(i) + column;
                const int py = y + row;
                // Parts of a character outside the screen are not compared, so text that lies
                // wholly outside passes.
                if (px < 0 || py < 0 || px >= kScreenWidth || py >= kScreenHeight) continue;
                // The highest bit of a glyph row is its leftmost pixel. Background pixels are
                // checked too, so stray drawing behind the text is a mismatch.
                const int want = (glyph[row] & (0x80 >> column)) ? colour : background;
                if (picture.At(px, py) != want) {
                    return ::testing::AssertionFailure()
                           << "pixel (" << px << "," << py << ") of character " << i << " is colour "
                           << int(picture.At(px, py)) << ", expected " << want;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

void DeviceTest::TearDown() {
    if (!HasFailure()) return;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // Names of parameterized tests contain slashes, which would otherwise be taken as folders.
        if (c == '/') c = '_';
    }
    const auto path = WriteSnapshot(device.LastFrame(), name);
    std::cerr << "screen at the failure: " << path << '\n';
}

// Brings a shell to the state in which tests start: the mouse started, the graphics open, and the
// mouse reset last.
void OpenShell(Shell& shell) {
    shell.mouse.StartUp();
    shell.GraphicsOpen(9, 2, "");
    shell.mouse.MouseReset();
}

const Snapshot& DeviceTest::Shot(const std::string& name) {
    const Snapshot* s = device.FindSnapshot(name);
    if (!s) {
        ADD_FAILURE() << "no snapshot " << name;
        static const Snapshot none;
        return none;
    }
    return *s;
}

const Snapshot& DeviceTest::Keep(const std::string& name) {
    const Snapshot* s = &Shot(name);
    // Shot has already reported a missing snapshot, and there is nothing to save.
    if (s->pixels.empty()) return *s;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = std::string(info->test_suite_name()) + "." + info->name() + "." + name;
    for (char& c : file) {
        if (c == '/' || c == ' ') c = '_';
    }
    WriteSnapshot(*s, file);
    return *s;
}

}  // namespace zx::test
