/*
 * Builds the two story screens as lists of positioned, coloured lines and shows them one after the
 * other. Nothing is drawn while a screen is built: Speech appends its lines through AddLines, and
 * ShowStory then passes the finished lists to ShowTextScreen, which translates, draws and waits.
 */
#include "screens/StoryPage.h"

#include "shell/Cp437.h"
#include "shell/Shell.h"

namespace zx {

namespace {

// Speaker and speech both start at x = 72; the speech on the lines
// below its speaker.
constexpr int kX = 72;

// A speech takes 16 pixels for the speaker and 16 for each line, and the y values below are chosen
// by hand to follow on without a gap. Two lines at y = 112 stand at 128 and 144, so the next
// speaker comes at 160. Adding or removing a line means moving every later speech on that screen.
void Speech(TextScreen& s, int y, const GermanText& speaker, std::initializer_list<GermanText> lines) {
    AddLines(s, kX, y, LightRed, {speaker});
    AddLines(s, kX, y + 16, Yellow, lines);
}

constexpr GermanText kWriter = N_("(Story-Schreiber:)");
constexpr GermanText kProgrammer = N_("(Programmierer:)");

TextScreen FirstScreen() {
    TextScreen s;
    Speech(s, 112, kWriter,
           {N_("Ähm ... also ... der Benutzer muß einfach die Level lösen, und wenn"),
            N_("er alle gelöst hat, dann hat er gewonnen ?")});
    Speech(s, 160, kProgrammer, {N_("Das ist doch keine Story !")});
    Speech(s, 192, kWriter,
           {N_("Hmm ... laß mich nachdenken ... Ich hab's: Alle Häuser der Zomper"),
            N_("haben Türschlösser mit einem Zahlencode. Der Benutzer ist ein"),
            N_("Einbrecher-Zomper und muß jeden Code knacken, um in die Häuser zu"),
            N_("kommen. Jeder Level ist ein Schloß, und erst wenn alle geknackt"),
            N_("sind, ist die Beute vollständig !")});
    Speech(s, 288, kProgrammer,
           {N_("So etwas gibt es in mindestens tausend Spielen ! Laß dir endlich"),
            N_("etwas wirklich Neues einfallen !")});
    Speech(s, 336, kWriter,
           {N_("Na gut ... Vielleicht hilft der Benutzer einem kleinen Schüler-Zomper"),
            N_("bei seinen Mathematik-Hausaufgaben ? ... Nein, das will ja auch"),
            N_("keiner spielen. Vergessen wir das lieber.")});
    return s;
}

TextScreen SecondScreen() {
    TextScreen s;
    Speech(s, 112, kWriter,
           {N_("Jetzt hab ich's ! Der böse Denker-Zomper hat die wunderschöne"),
            N_("Zomper-Prinzessin entführt. Er läßt sie erst wieder frei, wenn der"),
            N_("Benutzer alle Level gelöst hat !")});
    Speech(
        s, 176, kProgrammer,
        {N_("Großartig ! Eine völlig neue, frische Idee, wie es sie noch nie"), N_("gegeben hat ! Die nehmen wir !")});
    return s;
}

}  // namespace

std::vector<TextScreen> StoryScreens() { return {FirstScreen(), SecondScreen()}; }

// ShowTextScreen returns only after its mouse wait, so the loop needs no pause of its own.
void ShowStory(Shell& shell) {
    const std::vector<TextScreen> screens = StoryScreens();
    for (const TextScreen& screen : screens) ShowTextScreen(shell, kStoryLabel, screen);
}

}  // namespace zx
