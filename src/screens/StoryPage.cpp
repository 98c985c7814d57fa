/*
 * Builds the two screens of the story dialogue and shows them one after the other. Each speech is
 * placed by hand with its speaker above it and collected as positioned lines in a TextScreen;
 * ShowTextScreen then draws one screen and waits for a press before the loop goes on to the next.
 */
#include "screens/StoryPage.h"

#include "shell/Cp437.h"
#include "shell/Shell.h"

namespace zx {

namespace {

// Speaker and speech both start at x = 72; the speech on the lines
// below its speaker.
constexpr int kX = 72;

// Takes 16 pixels for the speaker and 16 for each line, and does not report where it ends, so the
// caller works out the next y: a speech of two lines at 112 has its last line at 144, and the next
// speaker stands at 160. Adding a line means moving every speech below it.
void Speech(TextScreen& s, int y, std::string_view speaker, std::initializer_list<std::string_view> lines) {
    AddLines(s, kX, y, LightRed, {speaker});
    AddLines(s, kX, y + 16, Yellow, lines);
}

constexpr std::string_view kWriter = "(Story-Schreiber:)"_cp;
constexpr std::string_view kProgrammer = "(Programmierer:)"_cp;

// The first speaker shares y = 112 with the "Story:" label, whose six characters from x = 16 end
// at 64, left of kX.
TextScreen FirstScreen() {
    TextScreen s;
    Speech(s, 112, kWriter,
           {"Ähm ... also ... der Benutzer muß einfach die Level lösen, und wenn"_cp,
            "er alle gelöst hat, dann hat er gewonnen ?"_cp});
    Speech(s, 160, kProgrammer, {"Das ist doch keine Story !"_cp});
    Speech(
        s, 192, kWriter,
        {"Hmm ... laß mich nachdenken ... Ich hab's: Alle Häuser der Zomper"_cp,
         "haben Türschlösser mit einem Zahlencode. Der Benutzer ist ein"_cp,
         "Einbrecher-Zomper und muß jeden Code knacken, um in die Häuser zu"_cp,
         "kommen. Jeder Level ist ein Schloß, und erst wenn alle geknackt"_cp, "sind, ist die Beute vollständig !"_cp});
    Speech(
        s, 288, kProgrammer,
        {"So etwas gibt es in mindestens tausend Spielen ! Laß dir endlich"_cp, "etwas wirklich Neues einfallen !"_cp});
    Speech(s, 336, kWriter,
           {"Na gut ... Vielleicht hilft der Benutzer einem kleinen Schüler-Zomper"_cp,
            "bei seinen Mathematik-Hausaufgaben ? ... Nein, das will ja auch"_cp,
            "keiner spielen. Vergessen wir das lieber."_cp});
    return s;
}

TextScreen SecondScreen() {
    TextScreen s;
    Speech(s, 112, kWriter,
           {"Jetzt hab ich's ! Der böse Denker-Zomper hat die wunderschöne"_cp,
            "Zomper-Prinzessin entführt. Er läßt sie erst wieder frei, wenn der"_cp,
            "Benutzer alle Level gelöst hat !"_cp});
    Speech(s, 176, kProgrammer,
           {"Großartig ! Eine völlig neue, frische Idee, wie es sie noch nie"_cp, "gegeben hat ! Die nehmen wir !"_cp});
    return s;
}

}  // namespace

std::vector<TextScreen> StoryScreens() { return {FirstScreen(), SecondScreen()}; }

void ShowStory(Shell& shell) {
    const std::vector<TextScreen> screens = StoryScreens();
    for (const TextScreen& screen : screens) ShowTextScreen(shell, "Story:"_cp, screen);
}

}  // namespace zx
