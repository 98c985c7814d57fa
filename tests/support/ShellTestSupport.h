// Shared pieces of the tests that drive a shell on the scripted device:
// pictures compared and kept, texts found on screen, runs that stop.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Files.h"
#include "platform/ScriptedDevice.h"
#include "shell/Catalogue.h"
#include "shell/ProgramStop.h"
#include "shell/Shell.h"

namespace zx::test {

// As the program starts its services: the mouse unit, graphics, and the
// mouse reset once.
void OpenShell(Shell& shell);

// Where CenterLine puts a text.
constexpr int CenteredX(std::string_view cp437) { return 8 * (40 - static_cast<int>(cp437.size()) / 2); }

// Writes a snapshot (with the pointer) as OutputDir()/name.png; returns the path.
std::filesystem::path WriteSnapshot(const Snapshot& snapshot, const std::string& name);

// Compares the picture (with the pointer, as a player sees it) exactly
// with tests/golden/name.png. With ZX_UPDATE_GOLDEN=1 it writes that file
// instead. On a difference it writes name.actual.png and name.diff.png
// into OutputDir() and names the count and the first differing pixel.
::testing::AssertionResult MatchesGolden(const Snapshot& picture, const std::string& name);

// A text of the game as the German game shows it (CP437).
inline std::string_view German(const GermanText& text) { return Tr(Catalogue::Of(Language::German), text); }

// True when the picture shows exactly the text's glyphs at (x, y): set
// pixels in the colour, the rest of each 8 x 8 cell in the background.
::testing::AssertionResult ShowsText(const Snapshot& picture, int x, int y, std::string_view cp437, int colour,
                                     int background = 0);

struct RunOutcome {
    std::optional<int> exitCode;  // set when the program stopped by itself
    bool scriptEnded = false;     // the game waited for more input than scripted
    std::string errorOutput;
};

// Runs fn() and records how it stopped: an orderly exit, a run-time
// error, the script running out, or fn returning (exitCode unset).
template <class Fn>
RunOutcome RunUntilStop(Fn&& fn) {
    RunOutcome outcome;
    try {
        fn();
    } catch (const ProgramExit& stop) {
        outcome.exitCode = stop.exitCode;
    } catch (const RunTimeError& error) {
        outcome.exitCode = error.code();
        outcome.errorOutput = error.what();
    } catch (const ScriptEnded&) {
        outcome.scriptEnded = true;
    }
    return outcome;
}

// A test with a scripted device and a scratch folder; when the test
// fails it writes the last shown screen as a PNG and says where.
class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override;

    // A snapshot taken by name (a failure when there is none); Keep also
    // writes it as a PNG named after the test, to be looked at.
    const Snapshot& Shot(const std::string& name);
    const Snapshot& Keep(const std::string& name);

    ScratchDir scratch;
    ScriptedDevice device;
};

// ... with a shell on the device, for the shell's and the screens' tests.
class ShellTest : public DeviceTest {
protected:
    ShellTest() : shell(device) {}
    void OpenShell() { test::OpenShell(shell); }

    Shell shell;
};

}  // namespace zx::test
