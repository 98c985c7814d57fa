// Every text of the catalogue fits its place on the screen in every
// language: a text at a fixed position up to the next text or its box's
// edge, a centred one within the screen's 80 characters. The running text
// of the pages and the stone help pages is measured where it is laid out
// (TextPagesTest, StoneHelpTest); every other text has its place here, and
// every catalogue entry is one of the two, so that a new text cannot go
// unmeasured.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "screens/CompletionScreens.h"
#include "screens/Credits.h"
#include "screens/GameScreen.h"
#include "screens/InstructionPages.h"
#include "screens/Intro.h"
#include "screens/Layout.h"
#include "screens/StoneHelp.h"
#include "screens/StoryPage.h"
#include "screens/TitleScreen.h"
#include "shell/Catalogue.h"

namespace zx {
namespace {

using namespace layout;

constexpr int kScreenWidth = 640;
constexpr int kCentred = 80;  // characters on a line
// Wrapped into the message box's lines: no fixed place.
constexpr int kWrapped = 1 << 20;

// Characters from x up to the edge at right (a box's edge, the next text).
constexpr int Room(int x, int right) { return (right - x) / 8; }

struct Place {
    GermanText text;
    int room;  // in characters
};

// The places of the texts the screens draw one by one, by the layout's
// names. A text with two places gets the narrower one.
const Place kPlaces[] = {
    // Questions and prompts, centred.
    {"Programm WIRKLICH beenden ?", kCentred},
    {"Level WIRKLICH abbrechen ?", kCentred},
    {"Ja", Room(kYesText.x, kYesBox.right)},
    {"Nein", Room(kNoText.x, kNoBox.right)},
    {"Maus-Taste !", Room(kMouseKeyPrompt.x, kScreenWidth)},
    // The opening.
    {"Sie benötigen eine Maus, um dieses Programm zu benutzen !", Room(kNoMouseLines[0].x, kScreenWidth)},
    {"Bitte laden Sie ihren Maustreiber !", Room(kNoMouseLines[1].x, kScreenWidth)},
    {"Bitte eine Taste drücken, um zu DOS zurückzukehren !", Room(kNoMouseLines[2].x, kScreenWidth)},
    {"Dieses Spiel ist Herrn", kCentred},
    {"gewidmet.", kCentred},
    {"Intro zeigen ?", kCentred},
    {"Hinweis : Das Intro kann nicht abgebrochen werden.", kCentred},
    {"(Dauer ca. 1-2 Minuten)", kCentred},
    {kTitleSubtitle, Room(190, kScreenWidth)},
    // The main menu: each text inside its box.
    {"Beenden", Room(kMenuTexts[0].x, kMenuQuitBox.right)},
    {"Anleitung", Room(kMenuTexts[1].x, kMenuInstructionsBox.right)},
    {"Story", Room(kMenuTexts[2].x, kMenuStoryBox.right)},
    {"Laden", Room(kMenuTexts[3].x, kMenuLoadBox.right)},
    {"Neu", Room(kMenuTexts[4].x, kMenuNewBox.right)},
    {"Steuerung", kCentred},
    {"Allgemeines", kCentred},
    {"Start", kCentred},
    // The player screens.
    {"Spieler laden", kCentred},
    {"Neustart", kCentred},
    {"Ja", Room(kLoadYesText.x, kLoadYesBox.right)},
    {"Nein", Room(kLoadNoText.x, kLoadNoBox.right)},
    {"Abbrechen", Room(kLoadCancelText.x, kLoadCancelBox.right)},
    {"Name        : ", Room(kEntryLabelX, kEntryValueX)},
    {"Level-Block : ", Room(kEntryLabelX, kEntryValueX)},
    {"Levelumfang : ", Room(kEntryLabelX, kEntryValueX)},
    {"Diesen Spieler laden ?", kCentred},
    {"Noch kein Spieler vorhanden - bitte im Hauptmenü \"Neu\" wählen.", kCentred},
    {"Wie lautet Ihr Name ?: ", Room(kNamePrompt.x, kNameText.x)},
    {"Zur Wahl steht 1 Spieler.", Room(kPlayerCount.x, kScreenWidth)},
    {kFarewellLine, kCentred},
    // The level choice: the captions run into their values, a level's
    // mark stays in its cell after "NN".
    {"Wählen Sie den Level !!!", kCentred},
    {"Name       : ", Room(kChoiceCaptionX, kScreenWidth) - 40},
    {"Level-Block: ", Room(kChoiceCaptionX, kScreenWidth) - 40},
    {"Levelumfang: ", Room(kChoiceCaptionX, kScreenWidth) - 40},
    {":Erledigt !", Room(LevelTextAt(13).x, kLevelColumnLines[0]) - 2},
    {":Noch offen", Room(LevelTextAt(13).x, kLevelColumnLines[0]) - 2},
    {"Abbrechen", Room(kLevelCancelText.x, kLevelGrid.right)},
    // The game screen: captions up to their values, legends up to the
    // screen's edge, the value stone's labels inside its box.
    {"Spielername :", Room(kCaptionLabelX, kCaptionValueX)},
    {"Level-Block :", Room(kCaptionLabelX, kCaptionValueX)},
    {"Level-Nummer:", Room(kCaptionLabelX, kCaptionValueX)},
    {"Linke Taste :", Room(kLegendLabelX, kLegendX)},
    {"Rechte Taste:", Room(kLegendLabelX, kLegendX)},
    {kLegendChooseStone, Room(kLegendX, kScreenWidth)},
    {kLegendHelp, Room(kLegendX, kScreenWidth)},
    {kLegendPlaceStone, Room(kLegendX, kScreenWidth)},
    {kLegendOtherStone, Room(kLegendX, kScreenWidth)},
    {kLegendDoNotPlace, Room(kLegendX, kScreenWidth)},
    {kChosenStoneHeading, Room(kChosenHeading.x, kScreenWidth)},
    {"WERT:", Room(kValueLabel.x, kValueStoneArea.right)},
    {"Max:", Room(kMaxLabel.x, kMaxText.x)},
    // The information page.
    {"Idee / Programmierung:", kCentred},
    {"Dieses Spiel ist gewidmet an:", kCentred},
    {kDedicationLine, kCentred},
    {"Viele Grüße (in alphabetischer Reihenfolge) an:", kCentred},
    // Completion and finale.
    {"HERZLICHEN GLÜCKWUNSCH !!!", kCentred},
    {"Möchten Sie ...", kCentred},
    {"einen Level auswählen", Room(kNextLevelText.x, kNextLevelBox.right)},
    {"ins Hauptmenu gehen", Room(kNextMenuText.x, kNextMenuBox.right)},
    {"Alle : HERZLICHEN GLÜCKWUNSCH !!!", kCentred},
    {"GESCHAFFT !!!", kCentred},
    {"Alle : WIR HOFFEN , DAß SIE VIEL SPAß HATTEN !", kCentred},
    {"Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ...", kCentred},
    // The run-time error's box wraps its words.
    {"Das Spiel wurde wegen eines Fehlers beendet.", kWrapped},
    {"Datei", kWrapped},
    {", Zeile ", kWrapped},
    {"Spielordner", kWrapped},
    {"Grund", kWrapped},
    {"Die fehlende Datei in den genannten Ordner legen (etwa aus einer Sicherung) und das Spiel neu starten.",
     kWrapped},
    {"Den Namen in der Datei, aus der er stammt, mit einem Texteditor berichtigen.", kWrapped},
    {"Die Zugriffsrechte der Datei und des Spielordners prüfen (etwa mit ls -l) und das Spiel neu starten.", kWrapped},
    {"Die Datei mit einem Texteditor ergänzen oder aus einer Sicherung holen und das Spiel neu starten.", kWrapped},
    {"Platz auf dem Datenträger schaffen und das Spiel neu starten; was vorher gespeichert war, ist erhalten.",
     kWrapped},
    {"Die genannte Zeile mit einem Texteditor berichtigen und das Spiel neu starten.", kWrapped},
    {"Andere Programme beenden und das Spiel neu starten.", kWrapped},
    {"Das Spiel neu starten.", kWrapped},
};

// Texts that are drawn in pieces, around a number: measured whole, with
// the widest number they take.
struct Pieces {
    GermanText before;
    const char* number;
    GermanText after;
    int room;
};
const Pieces kPieces[] = {
    {"Zur Wahl stehen ", "255", " Spieler.", Room(kPlayerCount.x, kScreenWidth)},
    {"Alle : SIE HABEN ALLE ", "50", " LEVEL DES LEVEL-BLOCKS", kCentred},
};

// The texts placed where they are measured elsewhere, and those whose
// width is fixed by the grid they label.
std::vector<GermanText> MeasuredElsewhere() {
    std::vector<GermanText> texts = {kInstructionsLabel, kStoryLabel, kFinaleNotice[0],
                                     kFinaleNotice[1],   "Aus : ",    "  Wird :  "};
    for (const auto& screens : {InstructionScreens(), StoryScreens()}) {
        for (const TextScreen& screen : screens) {
            for (const PageText& line : screen) texts.push_back(line.text);
        }
    }
    for (int row = 1; row <= 2; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const StoneHelpPage& page = *FindStoneHelpPage(column, row);
            texts.push_back(page.title);
            for (const HelpLine& line : page.body) texts.push_back(line.text);
            for (const GermanText& line : page.closing) texts.push_back(line);
        }
    }
    for (const SpeechRow& row : kIntroDialogue) {
        texts.push_back(row.line1);
        if (!row.line2.utf8.empty()) texts.push_back(row.line2);
    }
    return texts;
}

int Width(const Catalogue& texts, const GermanText& text) { return static_cast<int>(Tr(texts, text).size()); }

TEST(PlaceWidths, EveryTextFitsItsPlaceInEveryLanguage) {
    for (const Language language : {Language::German, Language::English}) {
        const Catalogue& texts = Catalogue::Of(language);
        SCOPED_TRACE(std::string(LanguageName(language)));
        for (const Place& place : kPlaces) {
            EXPECT_LE(Width(texts, place.text), place.room)
                << "\"" << Tr(texts, place.text) << "\" has room for " << place.room << " characters";
        }
        for (const Pieces& pieces : kPieces) {
            const std::string whole =
                std::string(Tr(texts, pieces.before)) + pieces.number + std::string(Tr(texts, pieces.after));
            EXPECT_LE(static_cast<int>(whole.size()), pieces.room) << "\"" << whole << "\"";
        }
        // The example's labels stand over a grid of digits at fixed places.
        EXPECT_EQ(Width(texts, "Aus : "), 6);
        EXPECT_EQ(Width(texts, "  Wird :  "), 10);
        // The captions of the level choice and the player screen line up
        // their colons, as the German ones do.
        for (const auto& group : {std::vector<GermanText>{"Name       : ", "Level-Block: ", "Levelumfang: "},
                                  std::vector<GermanText>{"Name        : ", "Level-Block : ", "Levelumfang : "},
                                  std::vector<GermanText>{"Spielername :", "Level-Block :", "Level-Nummer:"}}) {
            for (const GermanText& caption : group) {
                EXPECT_EQ(Tr(texts, caption).find(':'), Tr(texts, group[0]).find(':')) << Tr(texts, caption);
            }
        }
    }
}

// Each entry of every catalogue has a place here or is measured where it
// is laid out: a new text without one fails here, not on a player's screen.
TEST(PlaceWidths, EveryCatalogueEntryHasAPlace) {
    std::map<std::string, bool> placed;
    for (const Place& place : kPlaces) placed[std::string(place.text.utf8)] = true;
    for (const Pieces& pieces : kPieces) {
        placed[std::string(pieces.before.utf8)] = true;
        placed[std::string(pieces.after.utf8)] = true;
    }
    for (const GermanText& text : MeasuredElsewhere()) placed[std::string(text.utf8)] = true;

    std::ifstream file(std::string(ZX_SOURCE_DIR) + "/po/en.po", std::ios::binary);
    const std::string po((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<PoEntry> entries;
    std::string error;
    ASSERT_TRUE(ParsePo(po, entries, error)) << error;
    ASSERT_GT(entries.size(), 1u);
    for (const PoEntry& entry : entries) {
        if (entry.id.empty()) continue;
        EXPECT_TRUE(placed.count(entry.id))
            << "po/en.po line " << entry.line << ": \"" << entry.id << "\" has no place in this test";
    }
}

}  // namespace
}  // namespace zx
