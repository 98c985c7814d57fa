// The keyboard every front end shares: what a key press gives the game,
// and the browser's key names read into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyMap.h"

namespace zx {
namespace {

using Kind = KeyAction::Kind;

// NumLock is on unless a case passes false as the fourth argument, which the keypad cases do to
// get cursor keys.
KeyModifiers Mods(bool ctrl, bool leftAlt, bool rightAlt = false, bool numLock = true) {
    return KeyModifiers{false, ctrl, leftAlt, rightAlt, numLock};
}

// One key press and the action expected for it. A code arrives either as a character or as a scan
// code, with the other left at 0. dropText says that text arriving with the same press must be
// thrown away, so that a chord doesn't also type its letter.
struct TranslateCase {
    const char* name;
    KeyPress press;
    Kind kind;
    int character;
    int scanCode;
    bool dropText;
};

// GoogleTest finds this overload by its name and prints the case's name on a failure instead of
// the struct's raw bytes.
void PrintTo(const TranslateCase& c, std::ostream* os) { *os << c.name; }

// place is where the key sits and letter is what the layout puts there, both counted from A = 0,
// with -1 for a key that is no letter.
KeyPress Press(Key key, KeyModifiers mods = {}, int place = -1, int letter = -1, bool repeat = false) {
    return KeyPress{key, place, letter, mods, repeat};
}

// Ctrl goes by the layout's letter and Alt by the place. On a German keyboard the key in the Y
// place (24) is a Z (25), so Ctrl gives 25 + 1 = 26; the key in the Z place (25) is a Y, and Alt
// gives scan code 44, that of Z. AltGr counts as typing even when Ctrl and left Alt are reported
// with it, so its text stays, while Ctrl with left Alt alone drops it. A held F11 does nothing but
// still drops its text.
const TranslateCase kTranslations[] = {
    {"Enter", Press(Key::Enter), Kind::Key, 13, 0, false},
    {"KeypadEnter", Press(Key::KeypadEnter), Kind::Key, 13, 0, false},
    {"AltEnterIsFullscreen", Press(Key::Enter, Mods(false, true)), Kind::ToggleFullscreen, 0, 0, true},
    {"AltGrEnterIsFullscreen", Press(Key::KeypadEnter, Mods(false, false, true)), Kind::ToggleFullscreen, 0, 0,
     true},
    {"F11IsFullscreen", Press(Key::F11), Kind::ToggleFullscreen, 0, 0, true},
    {"F11HeldTogglesOnce", Press(Key::F11, {}, -1, -1, true), Kind::None, 0, 0, true},
    {"Backspace", Press(Key::Backspace), Kind::Key, 8, 0, false},
    {"Tab", Press(Key::Tab), Kind::Key, 9, 0, false},
    {"Escape", Press(Key::Escape), Kind::Key, 27, 0, false},
    {"CtrlCByLayoutLetter", Press(Key::Other, Mods(true, false), 2, 2), Kind::Key, 3, 0, true},
    {"CtrlZOnAGermanKeyboard", Press(Key::Other, Mods(true, false), 24, 25), Kind::Key, 26, 0, true},
    {"AltXByPlace", Press(Key::Other, Mods(false, true), 23, 23), Kind::Key, 0, 45, true},
    {"AltYOnAGermanKeyboardIsTheZPlace", Press(Key::Other, Mods(false, true), 25, 24), Kind::Key, 0, 44, true},
    {"AltGrTypesText", Press(Key::Other, Mods(true, true, true), 16, 16), Kind::None, 0, 0, false},
    {"CtrlAltLetterIsAChordWithoutACode", Press(Key::Other, Mods(true, true), 0, 0), Kind::None, 0, 0, true},
    {"Up", Press(Key::Up), Kind::Key, 0, 72, false},
    {"Delete", Press(Key::Delete), Kind::Key, 0, 83, false},
    {"F1", Press(Key::F1), Kind::Key, 0, 59, false},
    {"F10", Press(Key::F10), Kind::Key, 0, 68, false},
    {"F12", Press(Key::F12), Kind::Key, 0, 134, false},
    {"Keypad8WithoutNumLockIsUp", Press(Key::Keypad8, Mods(false, false, false, false)), Kind::Key, 0, 72, false},
    {"KeypadPeriodWithoutNumLockIsDelete", Press(Key::KeypadPeriod, Mods(false, false, false, false)), Kind::Key,
     0, 83, false},
    {"Keypad8WithNumLockTypes", Press(Key::Keypad8), Kind::None, 0, 0, false},
    {"Keypad5WithoutNumLockGivesNothing", Press(Key::Keypad5, Mods(false, false, false, false)), Kind::None, 0, 0,
     false},
    {"AModifierAloneGivesNothing", Press(Key::Modifier, Mods(true, false)), Kind::None, 0, 0, false},
    {"APlainLetterTypes", Press(Key::Other, {}, 0, 0), Kind::None, 0, 0, false},
};

class Translate : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(Translate, GivesTheGameItsCharacterOrScanCode) {
    const TranslateCase& c = GetParam();
    const KeyAction action = TranslateKey(c.press);
    // The codes are compared for Kind::None and ToggleFullscreen too, so those actions must leave
    // both at 0.
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.character, c.character);
    EXPECT_EQ(action.scanCode, c.scanCode);
    EXPECT_EQ(action.dropText, c.dropText);
}

// The names become parts of the test names, so each must be unique within the table and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, Translate, ::testing::ValuesIn(kTranslations),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// key is the browser's name for what the press means in the layout, code its name for the physical
// key. Both are needed, since Ctrl goes by the first and Alt by the second.
struct DomCase {
    const char* name;
    const char* key;
    const char* code;
    KeyModifiers mods;
    Kind kind;
    int character;
    int scanCode;
    const char* text;  // what the press types besides
};

void PrintTo(const DomCase& c, std::ostream* os) { *os << c.name; }

// The two Numpad8 rows have the same code and modifiers, so only key tells them apart: "ArrowUp"
// gives scan code 72, "8" types a digit. Named keys such as "Shift" and "Dead" must not be typed
// out as words.
const DomCase kDomCases[] = {
    {"Letter", "a", "KeyA", {}, Kind::None, 0, 0, "a"},
    {"ShiftedUmlaut", "Ä", "Quote", {}, Kind::None, 0, 0, "Ä"},
    {"Space", " ", "Space", {}, Kind::None, 0, 0, " "},
    {"Enter", "Enter", "Enter", {}, Kind::Key, 13, 0, ""},
    {"NumpadEnter", "Enter", "NumpadEnter", {}, Kind::Key, 13, 0, ""},
    {"ArrowUp", "ArrowUp", "ArrowUp", {}, Kind::Key, 0, 72, ""},
    {"Numpad8AsArrow", "ArrowUp", "Numpad8", {}, Kind::Key, 0, 72, ""},
    {"Numpad8AsDigit", "8", "Numpad8", {}, Kind::None, 0, 0, "8"},
    {"NumpadDecimalAsDelete", "Delete", "NumpadDecimal", {}, Kind::Key, 0, 83, ""},
    {"NumpadDecimalAsComma", ",", "NumpadDecimal", {}, Kind::None, 0, 0, ","},
    {"CtrlC", "c", "KeyC", Mods(true, false), Kind::Key, 3, 0, ""},
    {"AltYOnAGermanKeyboard", "y", "KeyZ", Mods(false, true), Kind::Key, 0, 44, ""},
    {"F5", "F5", "F5", {}, Kind::Key, 0, 63, ""},
    {"F11", "F11", "F11", {}, Kind::ToggleFullscreen, 0, 0, ""},
    {"AltEnter", "Enter", "Enter", Mods(false, true), Kind::ToggleFullscreen, 0, 0, ""},
    {"Shift", "Shift", "ShiftLeft", {}, Kind::None, 0, 0, ""},
    {"DeadKey", "Dead", "BracketLeft", {}, Kind::None, 0, 0, ""},
    {"EuroSignIsNotTheGamesCharacter", "€", "KeyE", {}, Kind::None, 0, 0, ""},
};

class BrowserKey : public ::testing::TestWithParam<DomCase> {};

TEST_P(BrowserKey, MeansWhatTheSameKeyMeansInTheWindow) {
    const DomCase& c = GetParam();
    // DomKeyPress only restates the browser's names as a KeyPress; the decision is left to the
    // TranslateKey tested above.
    const KeyAction action = TranslateKey(DomKeyPress(c.key, c.code, c.mods, false));
    EXPECT_EQ(action.kind, c.kind);
    EXPECT_EQ(action.character, c.character);
    EXPECT_EQ(action.scanCode, c.scanCode);
    // Text takes a path of its own beside the action. For Ctrl+C the key is "c", and only dropText
    // keeps that letter from being typed after code 3.
    const std::vector<std::uint8_t> typed = action.dropText ? std::vector<std::uint8_t>{}
                                                            : TypedCharacters(DomTypedText(c.key));
    const std::string expected(c.text);
    // The expected text is converted as well, so the umlaut is compared as its single CP437 byte
    // and not as UTF-8.
    std::vector<std::uint8_t> expectedBytes = TypedCharacters(expected);
    EXPECT_EQ(typed, expectedBytes);
}

INSTANTIATE_TEST_SUITE_P(Keys, BrowserKey, ::testing::ValuesIn(kDomCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TypedCharacters, BecomeCp437AndDropWhatTheGameCannotShow) {
    EXPECT_EQ(TypedCharacters("Aä ößÜ~"), (std::vector<std::uint8_t>{'A', 0x84, ' ', 0x94, 0xE1, 0x9A, '~'}));
    // The euro sign has no place in CP437, and the tab is dropped as a control character.
    EXPECT_EQ(TypedCharacters("a€b\tc"), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    // The literal is split because a hex escape would otherwise take the b as a further digit. The
    // closing 0xC3 opens a two-byte sequence that never gets its second byte.
    EXPECT_EQ(TypedCharacters("a\xFF" "b\xC3"), (std::vector<std::uint8_t>{'a', 'b'})) << "malformed UTF-8";
    // The bracket can't continue the sequence that 0xC3 opens, so only the 0xC3 is lost.
    EXPECT_EQ(TypedCharacters("\xC3("), (std::vector<std::uint8_t>{'('})) << "a broken sequence keeps its follower";
}

}  // namespace
}  // namespace zx
