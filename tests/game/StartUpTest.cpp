// The program from its start: the mouse check, the dedication and the
// intro prompt, and how the program stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

#include "TestSupport.h"
#include "game/ProgramEntry.h"
#include "shell/Catalogue.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace zx {
namespace {

// Feeds scripted mouse and key steps to a ScriptedDevice and checks what was drawn, returned and
// printed. A test queues its steps first, then runs the opening or the whole program, and
// afterwards examines the snapshots; a snapshot shows the screen the program had reached at that
// step, so the order of the script matters. This fixture has a mouse, while NoMouse builds a
// device without one. The tests named Stops mostly need no script: they throw or build errors by
// hand and compare the exact German and English texts for the terminal and the box.
class StartUp : public test::ScenarioTest {};

TEST_F(StartUp, ShowsTheDedicationThenThePromptAndTakesNein) {
    // Each snapshot comes before the click that ends its screen; the other way round it would show
    // the next one.
    device.TakeSnapshot("dedication")
        .Click(test::kAnywhere.x, test::kAnywhere.y)
        .TakeSnapshot("prompt")
        .Click(test::kNo.x, test::kNo.y);
    // Starts as the opposite of what is expected, so a false below can only come from ShowOpening.
    bool answer = true;
    const auto outcome = test::RunUntilStop([&] { answer = ShowOpening(game); });
    // If the steps run out while the program still waits, ShowOpening has not returned and the
    // answer was never assigned.
    ASSERT_FALSE(outcome.scriptEnded);
    EXPECT_FALSE(answer);

    const Snapshot* dedication = device.FindSnapshot("dedication");
    ASSERT_NE(dedication, nullptr);
    test::WriteSnapshot(*dedication, "StartUp.dedication");
    EXPECT_TRUE(test::ShowsText(*dedication, 232, 160, "Dieses Spiel ist Herrn"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(*dedication, 264, 192, "Egon Feldmeier"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(*dedication, 288, 224, "gewidmet."_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(*dedication, 272, 448, "Maus-Taste !"_cp, White));
    EXPECT_TRUE(dedication->pointerVisible);

    const Snapshot* prompt = device.FindSnapshot("prompt");
    ASSERT_NE(prompt, nullptr);
    test::WriteSnapshot(*prompt, "StartUp.prompt");
    EXPECT_TRUE(test::ShowsText(*prompt, 264, 160, "Intro zeigen ?"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(*prompt, 267, 186, "Ja"_cp, White));
    EXPECT_TRUE(test::ShowsText(*prompt, 348, 186, "Nein"_cp, White));
    EXPECT_TRUE(test::ShowsText(*prompt, 120, 320, "Hinweis : Das Intro kann nicht abgebrochen werden."_cp, White));
    EXPECT_TRUE(test::ShowsText(*prompt, 232, 336, "(Dauer ca. 1-2 Minuten)"_cp, White));
    EXPECT_TRUE(prompt->pointerVisible);
    // The box outlines, corners included, and nothing of the dedication left.
    for (auto [x, y] : {std::pair{250, 180},
                        {300, 180},
                        {300, 200},
                        {250, 200},
                        {340, 180},
                        {390, 200},
                        {275, 180},
                        {250, 190},
                        {365, 200}}) {
        // The points lie on two boxes, x from 250 to 300 and from 340 to 390, both with y from 180
        // to 200.
        EXPECT_EQ(prompt->At(x, y), White) << x << "," << y;
    }
    // One pixel inside the corner of the first box: the outline is a single pixel thick there and
    // the box is not filled.
    EXPECT_EQ(prompt->At(251, 181), Black);
    // This point lies in the row of the dedication's last line, which began at 272, 448.
    EXPECT_EQ(prompt->At(300, 450), Black) << "the dedication's prompt is gone";

    // After the answer the screen is cleared and the pointer hidden.
    game.shell.WaitMs(1);
    const Snapshot after = device.LastFrame();
    EXPECT_FALSE(after.pointerVisible);
    // As many zeros as the screen has pixels means that not one pixel is left set.
    EXPECT_EQ(std::count(after.pixels.begin(), after.pixels.end(), 0), kScreenWidth * kScreenHeight);
}

TEST_F(StartUp, ARightClickDoesNotEndTheDedication) {
    // The two snapshots bracket the middle click: the dedication stands after the right button and
    // is gone after the middle one, so not only the left button ends it.
    device.Click(test::kAnywhere.x, test::kAnywhere.y, MouseButton::Right)
        .TakeSnapshot("still")
        .Click(test::kAnywhere.x, test::kAnywhere.y, MouseButton::Middle)
        .TakeSnapshot("prompt");
    const auto outcome = test::RunUntilStop([&] { ShowOpening(game); });
    // Here running out of steps is the expected end, because nothing in the script answers the
    // prompt.
    EXPECT_TRUE(outcome.scriptEnded) << "waiting on the prompt";
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("still"), 232, 160, "Dieses Spiel ist Herrn"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("prompt"), 264, 160, "Intro zeigen ?"_cp, Cyan));
}

TEST_F(StartUp, ThePromptTakesJaAndIgnoresOutlinesAndTheRightButton) {
    // The clicks that must be ignored come before the snapshot. If one of them were taken,
    // ShowOpening would return early and leave more than one step over. The outline coordinates
    // come from the layout's box itself, so they stay on the edge if the box is moved.
    device.Click(test::kAnywhere.x, test::kAnywhere.y)
        .Click(test::kYes.x, layout::kYesBox.top)     // top outline of "Ja"
        .Click(layout::kYesBox.left, test::kYes.y)    // its left outline
        .Click(test::kYes.x, layout::kYesBox.bottom)  // its bottom outline
        .Click(test::kYes.x, test::kYes.y, MouseButton::Right)
        .Click(320, test::kYes.y)  // between the boxes
        .TakeSnapshot("still waiting")
        .Click(test::kYes.x, test::kYes.y);
    bool answer = false;
    const auto outcome = test::RunUntilStop([&] { answer = ShowOpening(game); });
    ASSERT_FALSE(outcome.scriptEnded);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("still waiting"), 264, 160, "Intro zeigen ?"_cp, Cyan));
    // A click is a press and a release. The answer falls at the press, which leaves exactly one
    // step; a prompt that waited for the release would leave none.
    EXPECT_EQ(device.StepsLeft(), 1u) << "chosen at the press on Ja, only its release left";
}

TEST_F(StartUp, APressOutsideHeldIntoNeinChoosesNein) {
    // The button goes down at 100, 100 and stays down. At 200, 190 the pointer is still left of
    // the Ja box, which begins at x 250; at 360, 190 it is inside Nein, which spans 340 to 390. So
    // what counts is a held button inside a box, not where it was pressed, and no release is
    // needed.
    device.Click(test::kAnywhere.x, test::kAnywhere.y).MoveTo(100, 100).Press().MoveTo(200, 190).MoveTo(360, 190);
    bool answer = true;
    const auto outcome = test::RunUntilStop([&] { answer = ShowOpening(game); });
    ASSERT_FALSE(outcome.scriptEnded);
    EXPECT_FALSE(answer);
}

TEST_F(StartUp, TheWholeProgramEndsWithExitCodeZeroFromTheMenusQuit) {
    test::SkipOpening(device);  // the last click ends the title screen
    device.Click(test::kMenuQuit.x, test::kMenuQuit.y)
        .Click(test::kYes.x, test::kYes.y)
        .Click(test::kAnywhere.x, test::kAnywhere.y);  // Beenden, Ja, the information page
    const auto outcome = RunWholeProgram();
    // The code is optional and is dereferenced next, so a run without one has to end the test
    // here.
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0);
    EXPECT_TRUE(outcome.errorOutput.empty());
    EXPECT_FALSE(device.InterruptKeyEnabled()) << "Ctrl+C and Ctrl+Break do nothing from the start on";
}

TEST_F(StartUp, ClosingTheWindowOnTheDedicationEndsWithZeroAndRunsTheExitStep) {
    // The window is closed while the dedication still waits for its click. That counts as an
    // orderly end, with the same code 0 as quitting from the menu.
    device.Pause(1000).Quit();
    const auto outcome = RunWholeProgram();
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0);
    // An empty buffer is the trace the exit step leaves behind: the mouse state it held has been
    // handed back.
    EXPECT_TRUE(game.shell.mouse.SavedState.Buffer.empty()) << "the exit step gave the saved state back";
    EXPECT_FALSE(game.shell.driver.PointerVisible());
}

// The members are built in this order and destroyed in reverse. The Game is constructed from the
// device, so it has to come after it and goes before it.
class NoMouse : public ::testing::Test {
protected:
    test::ScratchDir scratch;
    // The false makes a device without a mouse, which sends the program to its message instead of
    // the dedication.
    ScriptedDevice device{false};
    Game game{device};
};

TEST_F(NoMouse, ShowsTheMessageAndAnyKeyEndsWithZero) {
    // The snapshot has to precede the key, because the key ends the program.
    device.TakeSnapshot("message").Key('q');
    std::ostringstream err;
    const int code = RunProgram(game, err);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(err.str().empty());
    const Snapshot* message = device.FindSnapshot("message");
    ASSERT_NE(message, nullptr);
    test::WriteSnapshot(*message, "NoMouse.message");
    EXPECT_TRUE(
        test::ShowsText(*message, 1, 1, "Sie benötigen eine Maus, um dieses Programm zu benutzen !"_cp, LightGrey));
    EXPECT_TRUE(test::ShowsText(*message, 1, 9, "Bitte laden Sie ihren Maustreiber !"_cp, LightGrey));
    EXPECT_TRUE(test::ShowsText(*message, 1, 17, "Bitte eine Taste drücken, um zu DOS zurückzukehren !"_cp, LightGrey));
    EXPECT_FALSE(message->pointerVisible);
    EXPECT_TRUE(device.DisplayClosed());
    // The next check reads the first element, which an empty list does not have.
    ASSERT_FALSE(device.KeyWants().empty());
    EXPECT_EQ(device.KeyWants().front(), (KeyWant{KeyWant::Kind::AnyKey, 0})) << "a phone offers its keyboard";
    // Neither the dedication nor the prompt was ever shown.
    EXPECT_EQ(std::count(message->pixels.begin(), message->pixels.end(), Yellow), 0);
    // Yellow is the colour of the dedication's text and cyan that of the prompt's question, so no
    // pixel of either means neither was drawn.
    EXPECT_EQ(std::count(message->pixels.begin(), message->pixels.end(), Cyan), 0);
}

TEST_F(NoMouse, AFunctionKeyEndsItToo) {
    // A function key has no character and is scripted by its scan code, a different step from
    // Key('q'), but it must count as "any key" too.
    device.ScanKey(kScanF1);
    std::ostringstream err;
    EXPECT_EQ(RunProgram(game, err), 0);
    // The key was really consumed; an exit code of 0 alone would not show that.
    EXPECT_TRUE(device.ScriptDone());
}

TEST(Stops, ARunTimeErrorPrintsOneGermanLineNamingItsFileAndStillRunsTheExitStep) {
    ScriptedDevice device;
    Game game(device);
    game.gameFolder = "/home/anna/.local/share/zomperix";
    std::ostringstream err;
    // StartUp comes first, so that the shown pointer and the small area are changes made after it,
    // which the exit step has to undo. The error is then thrown by hand, with no file behind it.
    const int code = RunWithStops(game, err, [&] {
        game.shell.mouse.StartUp();
        game.shell.mouse.MouseShow();
        game.shell.mouse.MouseSetArea({10, 10, 20, 20});
        throw RunTimeError(kFileNotFound, "ebene1.lvl", 0, SystemReason(ENOENT));
    });
    EXPECT_EQ(code, kFileNotFound);
    EXPECT_EQ(err.str(),
              "zomperix: Laufzeitfehler 2 (Datei nicht gefunden): /home/anna/.local/share/zomperix/ebene1.lvl: die "
              "Datei ist nicht vorhanden. Die fehlende Datei in den genannten Ordner legen (etwa aus einer "
              "Sicherung) und das Spiel neu starten.\n");
    EXPECT_FALSE(game.shell.driver.PointerVisible()) << "the driver's state from before the program is back";
    // With the area from 10 to 20 still in force the pointer could not reach 0, so arriving there
    // shows that the old area is back.
    game.shell.driver.OnMove(0, 0);
    EXPECT_EQ(game.shell.driver.PointerX(), 0);
}

// The level tool's command line speaks English.
TEST(Stops, TheEnglishMessageNamesTheFileTheLineAndTheProblem) {
    struct Case {
        RunTimeError error;
        const char* expected;
    };
    const Case cases[] = {
        {RunTimeError(kInvalidNumericFormat, "ebene101.lvl", 3, "\"1x\" is not an integer"),
         "Runtime error 106 (invalid numeric format): ebene101.lvl, line 3: \"1x\" is not an integer"},
        {RunTimeError(kDiskWriteError, "spin.dat", 0, SystemReason(ENOSPC)),
         "Runtime error 101 (disk write error): spin.dat: No space left on device"},
        {RunTimeError(kFileNotFound, "Sch\x84tze1.lvl", 0, ""), "Runtime error 2 (file not found): Schätze1.lvl"},
        {RunTimeError(kDiskReadError, "spin.dat", FileEndsAt{6},
                      {"der Level-Block von Spieler 2", "the level block of player 2", {}}),
         "Runtime error 100 (disk read error): spin.dat ends at line 6; the level block of player 2 is missing"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.error.what(), c.expected);
}

TEST(Stops, TheBoxSaysTheSameWordsAsTheLineOnLinesOfTheirOwn) {
    // The braces hold the German reason, the English reason and an advice. With the advice left
    // empty the report still carries one, here about correcting the line.
    const RunTimeError error(kInvalidNumericFormat, "spin.dat", 7,
                             {"\u201EEvil\u201C ist keine ganze Zahl", "\"Evil\" is not an integer", {}});
    const ErrorReport report = ReportOf(error, "/home/anna/spiel");
    // The box breaks long lines at a space: the one ending in "neu" has 69 characters, and "
    // starten." would bring it to 78. The terminal text below keeps the same words on one line.
    EXPECT_EQ(BoxText(report),
              "Das Spiel wurde wegen eines Fehlers beendet.\n"
              "\n"
              "Laufzeitfehler 106 (ungültiges Zahlenformat)\n"
              "Datei: /home/anna/spiel/spin.dat, Zeile 7\n"
              "Grund: \u201EEvil\u201C ist keine ganze Zahl.\n"
              "\n"
              "Die genannte Zeile mit einem Texteditor berichtigen und das Spiel neu\n"
              "starten.");
    EXPECT_EQ(TerminalLine(report),
              "zomperix: Laufzeitfehler 106 (ungültiges Zahlenformat): /home/anna/spiel/spin.dat, Zeile 7: "
              "\u201EEvil\u201C ist keine ganze Zahl. Die genannte Zeile mit einem Texteditor berichtigen und das "
              "Spiel neu starten.");

    // A file that ends early keeps its file, its line and what it lacks.
    const ErrorReport cut = ReportOf(
        RunTimeError(kDiskReadError, "spin.dat", FileEndsAt{6}, {"der Level-Block von Spieler 2", "", {}}), "/d");
    // The line from FileEndsAt goes into the place. The caller supplies only the missing thing,
    // and the report puts "die Datei endet hier" before it and "fehlt" after it.
    EXPECT_EQ(cut.place, "/d/spin.dat, Zeile 6");
    EXPECT_EQ(cut.reason, "die Datei endet hier, der Level-Block von Spieler 2 fehlt");
    // A file read from elsewhere (the installed levels) is named there.
    EXPECT_EQ(
        ReportOf(RunTimeError(kFileNotFound, "Zahlen1.lvl", 0, SystemReason(ENOENT), "/usr/share/zomperix/levels"),
                 "/d")
            .place,
        "/usr/share/zomperix/levels/Zahlen1.lvl");
    // No file: the game folder.
    const ErrorReport heap =
        ReportOf(RunTimeError(kHeapOverflow, "", 0, {"der Arbeitsspeicher reicht nicht aus", "", {}}), "/d");
    // An empty file name changes both the label and the place: the folder is named instead of a
    // file.
    EXPECT_EQ(heap.placeLabel + ": " + heap.place, "Spielordner: /d");
}

// The English game says the same in English: the error's own English
// reason, the rest from the catalogue; an advice the catalogue lacks
// stays as it was given rather than being lost.
TEST(Stops, TheEnglishGameSaysItInEnglish) {
    const RunTimeError error(kInvalidNumericFormat, "spin.dat", 7,
                             {"\u201EEvil\u201C ist keine ganze Zahl", "\"Evil\" is not an integer", {}});
    // Only the language argument differs from the German case; the error is the same, since it
    // carries both reasons.
    const ErrorReport report = ReportOf(error, "/home/anna/spiel", Language::English);
    EXPECT_EQ(BoxText(report),
              "The game ended because of an error.\n"
              "\n"
              "Runtime error 106 (invalid numeric format)\n"
              "File: /home/anna/spiel/spin.dat, line 7\n"
              "Reason: \"Evil\" is not an integer.\n"
              "\n"
              "Correct the line named with a text editor and start the game again.");
    EXPECT_EQ(TerminalLine(report),
              "zomperix: Runtime error 106 (invalid numeric format): /home/anna/spiel/spin.dat, line 7: \"Evil\" is "
              "not an integer. Correct the line named with a text editor and start the game again.");
    // Neither the English reason nor a known advice is given, which tries both fallbacks at once.
    const ErrorReport heap = ReportOf(
        RunTimeError(kHeapOverflow, "", 0, {"der Arbeitsspeicher reicht nicht aus", "", "Etwas ganz Eigenes tun."}),
        "/d", Language::English);
    EXPECT_EQ(heap.placeLabel + ": " + heap.place, "Game folder: /d");
    // The German reason is not used in its place, so no German sentence gets into the English
    // report by this way.
    EXPECT_EQ(heap.reason, "heap overflow") << "no English reason: the error's name";
    EXPECT_EQ(heap.advice, "Etwas ganz Eigenes tun.");
}

TEST(Stops, ALongPathIsShortenedInTheMiddleAndTheReasonStillShows) {
    // The folder is 11 + 2100 + 9 = 2120 characters long and has no space where a line could be
    // broken, so wrapping alone cannot make it fit.
    const std::string folder = "/home/anna/" + std::string(2100, 'x') + "/zomperix";
    const ErrorReport report = ReportOf(
        RunTimeError(kInvalidNumericFormat, "sav1.sav", 4, {"\u201Eabc\u201C ist keine ganze Zahl", "", {}}), folder);
    const std::string box = BoxText(report);
    std::size_t longest = 0;
    // The <= lets the last line through, which has no line break after it. There end becomes the
    // size of the text and start one more, which ends the loop.
    for (std::size_t start = 0; start <= box.size();) {
        std::size_t end = box.find('\n', start);
        if (end == std::string::npos) end = box.size();
        std::size_t characters = 0;
        // Counts bytes that do not continue a UTF-8 character (those of the form 10xxxxxx), so the
        // three bytes of the ellipsis count as one.
        for (std::size_t i = start; i < end; ++i) characters += (static_cast<unsigned char>(box[i]) & 0xC0) != 0x80;
        longest = std::max(longest, characters);
        start = end + 1;
    }
    EXPECT_LE(longest, kBoxLineLength) << box;
    // Whole folders go where they can.
    EXPECT_NE(box.find("\nDatei: /home/anna/\u2026/zomperix/sav1.sav, Zeile 4\n"), std::string::npos) << box;
    EXPECT_NE(box.find("Grund: \u201Eabc\u201C ist keine ganze Zahl."), std::string::npos) << box;
    // Only the box shortens the path. The report keeps it whole, so the terminal line can still be
    // used to find the file.
    EXPECT_NE(TerminalLine(report).find(folder + "/sav1.sav"), std::string::npos) << "stderr keeps the whole path";

    // Nine characters are cut to five: two in front, the ellipsis, two behind. The ä in the part
    // cut out is one character, though it takes two bytes.
    EXPECT_EQ(ShortenInTheMiddle("Grundk\u00E4se", 5), "Gr\u2026se") << "counted in characters, not bytes";
    // The limit of 20 is filled exactly: ten characters in front, the ellipsis and nine behind, so
    // the front gets the odd one.
    EXPECT_EQ(ShortenInTheMiddle("/a/" + std::string(100, 'b'), 20), "/a/bbbbbbb\u2026bbbbbbbbb")
        << "a folder name too long to drop whole is cut inside";
    // A text exactly as long as the limit is left alone.
    EXPECT_EQ(ShortenInTheMiddle("kurz", 4), "kurz");
}

TEST(Stops, ARunTimeErrorIsShownAfterTheExitStepsAndAnOrderlyStopIsNot) {
    ScriptedDevice device;
    Game game(device);
    std::ostringstream err;
    std::string events;
    // Records what stderr already held when the box came up. That proves the order: exit step,
    // then the line, then the box.
    const ShowRunTimeError show = [&](const ErrorReport& report) {
        events += "shown " + report.heading + " after \"" + err.str() + "\";";
    };
    game.shell.InstallExitStep([&] { events += "exit step;"; });
    EXPECT_EQ(RunWithStops(
                  game, err, [] { throw RunTimeError(kDiskWriteError, "spin.dat", 0, SystemReason(ENOSPC)); }, show),
              kDiskWriteError);
    // No game folder is set in this test, so the file is named without a path.
    EXPECT_EQ(events,
              "exit step;shown Laufzeitfehler 101 (Schreibfehler) after \"zomperix: Laufzeitfehler 101 "
              "(Schreibfehler): spin.dat: auf dem Datenträger ist kein Platz mehr. Platz auf dem Datenträger "
              "schaffen und das Spiel neu starten; was vorher gespeichert war, ist erhalten.\n\";");

    // Cleared so that the two orderly ends below start from nothing: one throws ProgramExit, the
    // other simply returns.
    events.clear();
    EXPECT_EQ(RunWithStops(
                  game, err, [] { throw ProgramExit{0}; }, show),
              0);
    EXPECT_EQ(RunWithStops(
                  game, err, [] {}, show),
              0);
    // Empty means that no box was shown, and also that the exit step, installed once and run at
    // the first stop, did not run again.
    EXPECT_EQ(events, "");
}

TEST(Stops, AnExhaustedHeapIsARunTimeError) {
    ScriptedDevice device;
    Game game(device);
    std::ostringstream err;
    // The exception is the library's own and no RunTimeError, so RunWithStops has to translate it.
    // The callback is left out here; the code and the stderr line come without it.
    const int code = RunWithStops(game, err, [] { throw std::bad_alloc(); });
    EXPECT_EQ(code, kHeapOverflow);
    EXPECT_NE(err.str().find("Laufzeitfehler 203 (Speicher erschöpft)"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("der Arbeitsspeicher reicht nicht aus"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace zx
