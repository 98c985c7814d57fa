// Shared pieces of the tests: a scratch folder as the current directory,
// whole-program runs on a scripted device, and a PNG of the screen a
// failing scenario stopped on.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "platform/ScriptedDevice.h"
#include "shell/ProgramStop.h"

namespace zx::test {

// Where tests write their pictures: build/test-output, or /tmp.
std::filesystem::path OutputDir();

// Writes a snapshot (with the pointer) as OutputDir()/name.png; returns the path.
std::filesystem::path WriteSnapshot(const Snapshot& snapshot, const std::string& name);

// Compares the picture (with the pointer, as a player sees it) exactly
// with tests/golden/name.png. With ZX_UPDATE_GOLDEN=1 it writes that file
// instead. On a difference it writes name.actual.png and name.diff.png
// into OutputDir() and names the count and the first differing pixel.
::testing::AssertionResult MatchesGolden(const Snapshot& picture, const std::string& name);

// A file's bytes, written whole (its folder made first) and read back.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

// The text of a level file: the counts, the cells column by column, the
// row and column targets, the nine stock counts and MaxValue, one value
// a line.
struct LevelValues {
    int columns = 0;
    int rows = 0;
    std::vector<int> cellsByColumn;
    std::vector<int> rowTargets;
    std::vector<int> columnTargets;
    std::vector<int> stock;  // LockX .. KreuzA
    int maxValue = 9;
};
std::string LevelFileText(const LevelValues& level, std::string_view lineEnd = "\r\n");

// Makes a fresh folder the current directory for the lifetime of the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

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

// A test with a device, a game on it and a scratch folder; when the test
// fails it writes the last shown screen as a PNG and says where.
class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest() : game(device) {}
    void TearDown() override;
    RunOutcome RunWholeProgram();

    ScratchDir scratch;
    ScriptedDevice device;
    Game game;
};

}  // namespace zx::test
