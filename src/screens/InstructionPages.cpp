/*
 * Builds the three instruction screens as lists of placed, coloured lines and shows them in order.
 * Each builder fills a TextScreen of its own through AddLines and draws nothing;
 * InstructionScreens collects them, and ShowInstructions hands them one at a time to
 * ShowTextScreen. The y positions are written out by hand at 16 pixels a line, so adding or
 * removing a line means moving every block below it on that screen.
 */
#include "screens/InstructionPages.h"

#include "shell/Cp437.h"
#include "shell/Shell.h"

namespace zx {

namespace {

// Headings stand at x = 96, their text at x = 192 from the heading's line on.
constexpr int kHeadingX = 96;
constexpr int kTextX = 192;

// The blocks follow each other without a gap: two lines from 112 end at 144, three more at 192,
// nine more at 336.
TextScreen FirstScreen() {
    TextScreen s;
    AddLines(s, kHeadingX, 112, LightRed, {N_("(Anmerkung)")});
    AddLines(s, kTextX, 112, Yellow,
             {N_("Die Funktionen des Hauptmenüs werden hier nicht"), N_("erklärt, da sie für sich selbst sprechen.")});
    AddLines(s, kHeadingX, 144, LightRed, {N_("(Ziel)")});
    AddLines(s, kTextX, 144, Yellow,
             {N_("Ziel des Spiels ist es, durch geschicktes Setzen von"),
              N_("Steinen die vorgegebenen Summen der einzelnen Reihen"), N_("und Spalten zu erreichen.")});
    AddLines(s, kHeadingX, 192, LightRed, {N_("(Aufbau)")});
    // The range -9 to 9 and the sum 8 + 3 = 9 describe the game's rules in words, so this text has
    // to change along with them.
    AddLines(s, kTextX, 192, Yellow,
             {N_("Im unteren Teil des Bildschirms wählen Sie den Stein,"),
              N_("den Sie setzen wollen; der obere Teil zeigt das"),
              N_("Spielfeld. Die Zahlen innerhalb des Spielfeldes werden"), N_("durch die Setzsteine verändert."),
              N_("Jedes Feld kann einen Wert von -9 bis 9 annehmen, so"), N_("ergibt zum Beispiel 8 + 3 den Wert 9."),
              N_("Die Zahlen außerhalb des Spielfeldes zeigen an, um"),
              N_("wieviel sich die Summe der zugehörigen Reihe oder"), N_("Spalte noch ändern muß.")});
    AddLines(s, kHeadingX, 336, LightRed, {N_("(Steuerung)")});
    AddLines(
        s, kTextX, 336, Yellow,
        {N_("Einen Stein wählen Sie, indem Sie ihn mit der LINKEN"),
         N_("Maus-Taste anklicken. Ein Klick mit der RECHTEN Taste"),
         N_("auf einen Stein bringt eine Hilfeseite, die den Stein"), N_("erklärt, wenn möglich an einem Beispiel."),
         N_("Lesen Sie diese Seite am besten für jeden Stein, wenn"), N_("er Ihnen im Spiel zum ersten Mal begegnet."),
         N_("Es lohnt sich !")});
    return s;
}

TextScreen SecondScreen() {
    TextScreen s;
    AddLines(s, kHeadingX, 112, LightRed, {N_("(Steuerung)")});
    // The spaces inside the list pad each name so that the brackets line up 20 characters in. The
    // numbers count the panel's boxes along the upper row and then the lower: 1 to 5 are the
    // control, sign and value stones, and 6 to 14 fill the rest of the 7 x 2 boxes.
    AddLines(s, kTextX, 112, Yellow,
             {N_("Die Steine im unteren Teil des Bildschirms lassen sich"), N_("in drei Gruppen einteilen:"),
              N_("1) Steuerungssteine (Steine 1-3)"), N_("2) Auswahlsteine    (Steine 4-5)"),
              N_("3) Setzsteine       (Steine 6-14)")});
    AddLines(s, kTextX, 192, LightRed, {N_("Steuerungssteine")});
    // Continues the red word on the same line: 16 letters of 8 pixels from x = 192 end at 320, and
    // one space more gives 328. The 304 and 280 further down come from 13 and 10 letters in the
    // same way, so a changed word needs a new x.
    AddLines(s, 328, 192, Yellow, {N_("sind für das Lösen ohne Bedeutung.")});
    AddLines(s, kTextX, 208, Yellow,
             {N_("Der Info-Stein gibt allgemeine Informationen, mit dem"),
              N_("Aufgeben-Stein geben Sie den Level auf, und der"), N_("Beenden-Stein beendet das Spiel.")});
    AddLines(s, kTextX, 256, LightRed, {N_("Auswahlsteine")});
    AddLines(s, 304, 256, Yellow, {N_("bereiten die Setzsteine nur vor.")});
    AddLines(s, kTextX, 272, Yellow,
             {N_("Der Plus/Minus-Stein legt fest, ob der Wert addiert (+)"),
              N_("oder abgezogen (-) wird. Mit dem Wert-Stein stellen"), N_("Sie den Wert ein.")});
    AddLines(s, kTextX, 320, LightRed, {N_("Setzsteine")});
    AddLines(s, 280, 320, Yellow, {N_("sind die wichtigsten Steine des Spiels.")});
    AddLines(s, kTextX, 336, Yellow,
             {N_("Mehr über jeden einzelnen Stein erfahren Sie auf"), N_("seiner Hilfeseite."),
              N_("Haben Sie einen Setzstein gewählt, so bestimmen Sie"),
              N_("das Mittelfeld, indem Sie es mit der LINKEN Maus-Taste"), N_("anklicken.")});
    return s;
}

TextScreen ThirdScreen() {
    TextScreen s;
    AddLines(s, kHeadingX, 112, LightRed, {N_("(Steuerung)")});
    // Eighteen lines from 112 reach exactly to 400, where the closing remark starts. The text
    // describes what the mouse buttons do and which colours the differences take, so it must be
    // kept in step with the game screen.
    AddLines(
        s, kTextX, 112, Yellow,
        {N_("Mit der RECHTEN Maus-Taste können Sie jetzt noch einen"), N_("anderen Stein wählen."),
         N_("Ist das Mittelfeld gewählt, so zeigt das Spielfeld,"), N_("wie es nach dem Setzen aussehen WÜRDE."),
         N_("Die RECHTE Maus-Taste nimmt das Setzen dann zurück,"), N_("und Sie müssen das Mittelfeld neu wählen."),
         N_("Die LINKE Maus-Taste setzt den Stein endgültig, und"), N_("das Spielfeld ändert sich entsprechend."),
         N_("Stimmt eine Summe (die angezeigte Differenz ist 0),"),
         N_("so erscheint die Differenz in Gelb, sonst in Rot, wie"), N_("es zu Beginn meistens der Fall ist."),
         N_("Danach können Sie ein neues Mittelfeld wählen, wenn"),
         N_("der Stein noch vorrätig ist; sonst müssen Sie einen"), N_("neuen Stein wählen."),
         N_("Mit der RECHTEN Maus-Taste können Sie auch dann einen"), N_("anderen Stein nehmen."),
         N_("Auf diese Weise gilt es, das Ziel zu erreichen:"), N_("alle Differenzen auf 0 zu bringen.")});
    AddLines(s, kHeadingX, 400, LightRed, {N_("Anmerkung:")});
    // These three lines end at 448, the height layout gives the mouse-key prompt at the bottom of
    // a page, so there is no room for a fourth.
    AddLines(s, kTextX, 400, Yellow,
             {N_("Wer bis hierher nichts verstanden hat, lädt am besten"),
              N_("einfach den ersten Level, sieht sich dort um und liest"), N_("danach diese Anleitung noch einmal.")});
    return s;
}

}  // namespace

// The order of this list is the order of reading. The screens are built anew on each call, so a
// caller owns its copy.
std::vector<TextScreen> InstructionScreens() { return {FirstScreen(), SecondScreen(), ThirdScreen()}; }

void ShowInstructions(Shell& shell) {
    // The local list keeps the screens alive while the loop passes them on by reference.
    const std::vector<TextScreen> screens = InstructionScreens();
    // Each call returns only after a press, which is what turns the page. Nothing is cleared after
    // the last one, so that is left to the caller.
    for (const TextScreen& screen : screens) ShowTextScreen(shell, kInstructionsLabel, screen);
}

}  // namespace zx
