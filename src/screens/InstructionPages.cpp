#include "screens/InstructionPages.h"

#include "shell/Cp437.h"
#include "shell/Shell.h"

namespace zx {

namespace {

// Headings stand at x = 96, their text at x = 192 from the heading's line on.
constexpr int kHeadingX = 96;
// From here 448 pixels are left to the screen's right edge, room for 56 characters of 8 pixels.
// The Plus/Minus-Stein line on the second screen has 55 and ends at x 632.
constexpr int kTextX = 192;

TextScreen FirstScreen() {
    TextScreen s;
    AddLines(s, kHeadingX, 112, LightRed, {"(Anmerkung)"_cp});
    AddLines(s, kTextX, 112, Yellow,
             {"Die Funktionen des Hauptmenüs werden hier nicht"_cp, "erklärt, da sie für sich selbst sprechen."_cp});
    AddLines(s, kHeadingX, 144, LightRed, {"(Ziel)"_cp});
    AddLines(s, kTextX, 144, Yellow,
             {"Ziel des Spiels ist es, durch geschicktes Setzen von"_cp,
              "Steinen die vorgegebenen Summen der einzelnen Reihen"_cp, "und Spalten zu erreichen."_cp});
    AddLines(s, kHeadingX, 192, LightRed, {"(Aufbau)"_cp});
    // Nine lines of 16 pixels reach from 192 to 336, exactly where the next heading starts.
    AddLines(s, kTextX, 192, Yellow,
             {"Im unteren Teil des Bildschirms wählen Sie den Stein,"_cp,
              "den Sie setzen wollen; der obere Teil zeigt das"_cp,
              "Spielfeld. Die Zahlen innerhalb des Spielfeldes werden"_cp, "durch die Setzsteine verändert."_cp,
              "Jedes Feld kann einen Wert von -9 bis 9 annehmen, so"_cp, "ergibt zum Beispiel 8 + 3 den Wert 9."_cp,
              "Die Zahlen außerhalb des Spielfeldes zeigen an, um"_cp,
              "wieviel sich die Summe der zugehörigen Reihe oder"_cp, "Spalte noch ändern muß."_cp});
    AddLines(s, kHeadingX, 336, LightRed, {"(Steuerung)"_cp});
    // Seven lines from 336 put the last one at y 432. The layout keeps y 448 for "Maus-Taste !",
    // so this screen has no line to spare.
    AddLines(s, kTextX, 336, Yellow,
             {"Einen Stein wählen Sie, indem Sie ihn mit der LINKEN"_cp,
              "Maus-Taste anklicken. Ein Klick mit der RECHTEN Taste"_cp,
              "auf einen Stein bringt eine Hilfeseite, die den Stein"_cp, "erklärt, wenn möglich an einem Beispiel."_cp,
              "Lesen Sie diese Seite am besten für jeden Stein, wenn"_cp,
              "er Ihnen im Spiel zum ersten Mal begegnet."_cp, "Es lohnt sich !"_cp});
    return s;
}

TextScreen SecondScreen() {
    TextScreen s;
    AddLines(s, kHeadingX, 112, LightRed, {"(Steuerung)"_cp});
    // The spaces after the shorter names bring the brackets into one column.
    AddLines(s, kTextX, 112, Yellow,
             {"Die Steine im unteren Teil des Bildschirms lassen sich"_cp, "in drei Gruppen einteilen:"_cp,
              "1) Steuerungssteine (Steine 1-3)"_cp, "2) Auswahlsteine    (Steine 4-5)"_cp,
              "3) Setzsteine       (Steine 6-14)"_cp});
    AddLines(s, kTextX, 192, LightRed, {"Steuerungssteine"_cp});
    // The sentence goes on in yellow on the heading's own line, so its x depends on the heading's
    // length: 16 characters of 8 pixels from 192 end at 320, and a space makes 328. The next two
    // headings follow suit, 13 characters giving 304 and 10 giving 280. A reworded heading needs a
    // new x here.
    AddLines(s, 328, 192, Yellow, {"sind für das Lösen ohne Bedeutung."_cp});
    AddLines(s, kTextX, 208, Yellow,
             {"Der Info-Stein gibt allgemeine Informationen, mit dem"_cp,
              "Aufgeben-Stein geben Sie den Level auf, und der"_cp, "Beenden-Stein beendet das Spiel."_cp});
    AddLines(s, kTextX, 256, LightRed, {"Auswahlsteine"_cp});
    AddLines(s, 304, 256, Yellow, {"bereiten die Setzsteine nur vor."_cp});
    AddLines(s, kTextX, 272, Yellow,
             {"Der Plus/Minus-Stein legt fest, ob der Wert addiert (+)"_cp,
              "oder abgezogen (-) wird. Mit dem Wert-Stein stellen"_cp, "Sie den Wert ein."_cp});
    AddLines(s, kTextX, 320, LightRed, {"Setzsteine"_cp});
    AddLines(s, 280, 320, Yellow, {"sind die wichtigsten Steine des Spiels."_cp});
    AddLines(s, kTextX, 336, Yellow,
             {"Mehr über jeden einzelnen Stein erfahren Sie auf"_cp, "seiner Hilfeseite."_cp,
              "Haben Sie einen Setzstein gewählt, so bestimmen Sie"_cp,
              "das Mittelfeld, indem Sie es mit der LINKEN Maus-Taste"_cp, "anklicken."_cp});
    return s;
}

TextScreen ThirdScreen() {
    TextScreen s;
    AddLines(s, kHeadingX, 112, LightRed, {"(Steuerung)"_cp});
    // Eighteen lines take 288 pixels, from 112 down to the closing note at 400.
    AddLines(s, kTextX, 112, Yellow,
             {"Mit der RECHTEN Maus-Taste können Sie jetzt noch einen"_cp, "anderen Stein wählen."_cp,
              "Ist das Mittelfeld gewählt, so zeigt das Spielfeld,"_cp, "wie es nach dem Setzen aussehen WÜRDE."_cp,
              "Die RECHTE Maus-Taste nimmt das Setzen dann zurück,"_cp, "und Sie müssen das Mittelfeld neu wählen."_cp,
              "Die LINKE Maus-Taste setzt den Stein endgültig, und"_cp, "das Spielfeld ändert sich entsprechend."_cp,
              "Stimmt eine Summe (die angezeigte Differenz ist 0),"_cp,
              "so erscheint die Differenz in Gelb, sonst in Rot, wie"_cp, "es zu Beginn meistens der Fall ist."_cp,
              "Danach können Sie ein neues Mittelfeld wählen, wenn"_cp,
              "der Stein noch vorrätig ist; sonst müssen Sie einen"_cp, "neuen Stein wählen."_cp,
              "Mit der RECHTEN Maus-Taste können Sie auch dann einen"_cp, "anderen Stein nehmen."_cp,
              "Auf diese Weise gilt es, das Ziel zu erreichen:"_cp, "alle Differenzen auf 0 zu bringen."_cp});
    AddLines(s, kHeadingX, 400, LightRed, {"Anmerkung:"_cp});
    AddLines(s, kTextX, 400, Yellow,
             {"Wer bis hierher nichts verstanden hat, lädt am besten"_cp,
              "einfach den ersten Level, sieht sich dort um und liest"_cp, "danach diese Anleitung noch einmal."_cp});
    return s;
}

}  // namespace

// A new screen is shown only once it is in this list, at the place it has here.
std::vector<TextScreen> InstructionScreens() { return {FirstScreen(), SecondScreen(), ThirdScreen()}; }

void ShowInstructions(Shell& shell) {
    const std::vector<TextScreen> screens = InstructionScreens();
    // The loop has no wait of its own; the pause for the press has to come from ShowTextScreen.
    for (const TextScreen& screen : screens) ShowTextScreen(shell, "Anleitung:"_cp, screen);
}

}  // namespace zx
