// Whole screens pinned pixel for pixel against the pictures in
// tests/golden/, the English game's in tests/golden/en/. ZX_UPDATE_GOLDEN=1 writes those pictures anew; do that
// only for a change that is meant, and look at every picture it wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "PlayingTestSupport.h"
#include "game/LevelSelection.h"
#include "game/PlacementTurn.h"
#include "game/ProgramEntry.h"

namespace zx {
namespace {

using test::At;
using test::CellAt;
using test::PanelBoxAt;
using test::SetStoneAt;
using test::Tap;

// The 3 x 2 example level: one Horizontal solves it.
test::LevelValues ExampleLevel() { return test::LevelFromText(test::ReadFixture("Example.lvl")); }

// Row 1 and column 1 off their targets; the rest can be locked.
test::LevelValues LockableLevel() {
    test::LevelValues level =
        test::SolvedLevel({{3, -1, 2, 0}, {0, 4, -2, 1}, {-3, 2, 1, 4}}, {1, 1, 1, 0, 0, 0, 0, 0, 0});
    level.rowTargets[0] += 3;
    level.columnTargets[0] -= 2;
    return level;
}

// Every stone in stock, two-digit counts and maximum included.
test::LevelValues EveryStoneLevel() {
    test::LevelValues level = test::SolvedLevel({{0, 1}, {2, 0}}, {1, 2, 3, 4, 5, 6, 7, 10, 12});
    level.rowTargets[0] = 5;
    level.maxValue = 12;
    return level;
}

class GoldenScreens;

struct GoldenCase {
    const char* name;
    // Plays up to the screen and returns it.
    Snapshot (GoldenScreens::*show)();
    Language language = Language::German;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name << ' ' << LanguageName(c.language); }

class GoldenScreens : public test::PlayingTest, public ::testing::WithParamInterface<GoldenCase> {
public:
    Snapshot ExampleLevelScreen() {
        WriteBlock({ExampleLevel()});
        StartOn(1);
        return Play();
    }

    Snapshot TenByTenLevel() {
        StartOnTenByTen();
        return Play();
    }

    // Kreuz, minus 3, aimed at the center: the decision wait.
    Snapshot Preview() {
        StartOnTenByTen();
        Tap(device, test::kSignBox);
        Tap(device, test::kPlusField);
        Tap(device, test::kPlusField);
        Tap(device, SetStoneAt(Kreuz));
        Tap(device, CellAt(5, 5));
        return Play();
    }

    // Einer, plus 4, set at column 3, row 7; one more Einer is left.
    Snapshot CommittedPlacement() {
        StartOnTenByTen();
        for (int i = 0; i < 3; ++i) Tap(device, test::kPlusField);
        Tap(device, SetStoneAt(Einer));
        Tap(device, CellAt(3, 7));
        Tap(device, CellAt(3, 7));
        return Play();
    }

    Snapshot LockedRow() {
        WriteBlock({LockableLevel()});
        StartOn(1);
        LockRowTwo();
        return Play();
    }

    // Column 3 locked across the locked row 2.
    Snapshot LockedColumn() {
        WriteBlock({LockableLevel()});
        StartOn(1);
        LockRowTwo();
        Tap(device, SetStoneAt(LockY));
        Tap(device, CellAt(3, 1));
        Tap(device, CellAt(3, 1));
        return Play();
    }

    // Minus and the value 12.
    Snapshot StonePanelWithEveryStone() {
        WriteBlock({EveryStoneLevel()});
        StartOn(1);
        Tap(device, test::kSignBox);
        for (int i = 0; i < 11; ++i) Tap(device, test::kPlusField);
        return Play();
    }

    Snapshot SignStoneHelp() { return HelpPage(4, 1); }
    Snapshot LockXHelp() { return HelpPage(6, 1); }
    Snapshot KreuzAHelp() { return HelpPage(7, 2); }

    Snapshot InformationPage() {
        WriteBlock({EveryStoneLevel()});
        StartOn(1);
        Tap(device, test::kInformationBox);
        return Play();
    }

    Snapshot FirstInstructionPage() {
        test::WriteFile("spin.dat", "");
        OpenScreen();
        device.Click(test::kMenuInstructions.x, test::kMenuInstructions.y);  // Anleitung
        return Run([&] { test::EnterMainMenu(game, false); });
    }

    Snapshot MainMenuScreen() {
        test::WriteFile("spin.dat", "");
        OpenScreen();
        return Run([&] { test::EnterMainMenu(game, false); });
    }

    Snapshot LevelChoice() {
        OpenScreen();
        PlayerRecord player;
        player.PlayerName = "Anna";
        player.LevelBlockName = "Zahlengarten";
        player.LevelCount = 50;
        for (int n : {1, 2, 7, 24, 49}) player.LevelDone[static_cast<std::size_t>(n)] = 1;
        game.CurrentPlayer = player;
        return Run([&] { SelectLevel(game, player); });
    }

    // Dedication, "Nein" to the intro: the title at once.
    Snapshot TitleAfterNein() {
        device.Click(test::kAnywhere.x, test::kAnywhere.y).Click(test::kNo.x, test::kNo.y);
        RunWholeProgram();
        return device.LastFrame();
    }

    // The last open level solved: figures and the block's text.
    Snapshot Finale() {
        WriteBlock({test::OneStoneLevel()});
        StartOn(1);
        Tap(device, SetStoneAt(Einer));
        Tap(device, CellAt(1, 1));
        Tap(device, CellAt(1, 1));
        // The figures at once, the texts from 4 s on, every 7 s the next.
        device.Pause(13000).TakeSnapshot("finale");
        Play();
        const Snapshot* finale = device.FindSnapshot("finale");
        return finale ? *finale : Snapshot{};
    }

private:
    // A ten by ten level with two Einer and a Kreuz in stock (a former
    // finale of the shipped block, kept with the pictures so that a new
    // block leaves them as they are) as level 1 of this test's block.
    void StartOnTenByTen() {
        const std::filesystem::path level =
            std::filesystem::path(ZX_SOURCE_DIR) / "tests" / "fixtures" / "TenByTen.lvl";
        std::filesystem::copy_file(level, LevelFileName("Testfeld", 1));
        levelCount_ = 1;
        StartOn(1);
    }

    void LockRowTwo() {
        Tap(device, SetStoneAt(LockX));
        Tap(device, CellAt(2, 2));
        Tap(device, CellAt(2, 2));
    }

    Snapshot HelpPage(int column, int row) {
        WriteBlock({EveryStoneLevel()});
        StartOn(1);
        Tap(device, PanelBoxAt(column, row), MouseButton::Right);
        return Play();
    }

    void OpenScreen() { OpenShell(); }

    // Runs the placement turns until the script is used up; the screen
    // then is the one waiting for the next input.
    Snapshot Play() {
        return Run([&] { RunFlow(game, {FlowStep::Placement}); });
    }

    template <class Fn>
    Snapshot Run(Fn&& fn) {
        device.Pause(10);
        const test::RunOutcome outcome = test::RunUntilStop(fn);
        EXPECT_TRUE(outcome.scriptEnded) << "the screen is one that waits for input; " << outcome.errorOutput;
        return device.LastFrame();
    }
};

TEST_P(GoldenScreens, MatchesItsPicture) {
    const GoldenCase& c = GetParam();
    game.shell.screen.SetLanguage(c.language);
    const Snapshot shown = (this->*c.show)();
    const std::string folder = c.language == Language::German ? "" : std::string(LanguageName(c.language)) + "/";
    EXPECT_TRUE(test::MatchesGolden(shown, folder + c.name));
}

const GoldenCase kScreens[] = {
    {"ExampleLevel", &GoldenScreens::ExampleLevelScreen},
    {"TenByTenLevel", &GoldenScreens::TenByTenLevel},
    {"Preview", &GoldenScreens::Preview},
    {"CommittedPlacement", &GoldenScreens::CommittedPlacement},
    {"LockedRow", &GoldenScreens::LockedRow},
    {"LockedColumn", &GoldenScreens::LockedColumn},
    {"StonePanelWithEveryStone", &GoldenScreens::StonePanelWithEveryStone},
    {"SignStoneHelp", &GoldenScreens::SignStoneHelp},
    {"LockXHelp", &GoldenScreens::LockXHelp},
    {"KreuzAHelp", &GoldenScreens::KreuzAHelp},
    {"FirstInstructionPage", &GoldenScreens::FirstInstructionPage},
    {"InformationPage", &GoldenScreens::InformationPage},
    {"TitleAfterNein", &GoldenScreens::TitleAfterNein},
    {"Finale", &GoldenScreens::Finale},
    {"MainMenu", &GoldenScreens::MainMenuScreen},
    {"LevelChoice", &GoldenScreens::LevelChoice},
};

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The same screens in English: the same places, the English words.
std::vector<GoldenCase> InEnglish() {
    std::vector<GoldenCase> cases(std::begin(kScreens), std::end(kScreens));
    for (GoldenCase& c : cases) c.language = Language::English;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(English, GoldenScreens, ::testing::ValuesIn(InEnglish()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace zx
