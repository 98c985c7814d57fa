// The browser's keydowns read into the shared key table: each key gives
// the game what the same key gives it in the window.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/DomKeys.h"
#include "platform/Keys.h"

namespace zx {
namespace {

// One row pairs a keydown with everything it must give. A row expects a code or a text, not both;
// nullopt with an empty text stands for a press that gives the game nothing.
struct DomCase {
    const char* name;
    DomKeyDown event;
    std::optional<KeyCode> code;
    const char* text;  // what the press types besides
    bool fullscreen;
};

// GoogleTest finds this by the argument's type and prints the row's name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const DomCase& c, std::ostream* os) { *os << c.name; }

// The parameters run ctrl, alt, shift, but the event is filled with shift first, so the order
// changes here. A single true after the two names therefore means Ctrl.
DomKeyDown Down(const char* key, const char* code, bool ctrl = false, bool alt = false, bool shift = false) {
    return DomKeyDown{key, code, shift, ctrl, alt, false};
}

// Char and Scan each fill one half of a key code and leave the other 0: Enter is character 13,
// Alt+X is scan code 45.
KeyCode Char(int c) { return KeyCode{static_cast<std::uint8_t>(c), 0}; }
KeyCode Scan(int s) { return KeyCode{0, static_cast<std::uint8_t>(s)}; }

// The German rows keep two rules apart. Ctrl goes by the letter in key: z on the place KeyY gives
// 26. Alt goes by the place in code: y on the place KeyZ gives 44. The state of NumLock shows only
// in key: Numpad8 comes as ArrowUp without it and as 8 with it.
const DomCase kCases[] = {
    {"Letter", Down("a", "KeyA"), std::nullopt, "a", false},
    {"ShiftedLetter", Down("A", "KeyA", false, false, true), std::nullopt, "A", false},
    {"Umlaut", Down("ä", "Quote"), std::nullopt, "ä", false},
    {"Space", Down(" ", "Space"), std::nullopt, " ", false},
    {"Digit", Down("7", "Digit7"), std::nullopt, "7", false},
    {"Enter", Down("Enter", "Enter"), Char(13), "", false},
    {"NumpadEnter", Down("Enter", "NumpadEnter"), Char(13), "", false},
    {"Backspace", Down("Backspace", "Backspace"), Char(8), "", false},
    {"Tab", Down("Tab", "Tab"), Char(9), "", false},
    {"Escape", Down("Escape", "Escape"), Char(27), "", false},
    {"ArrowUp", Down("ArrowUp", "ArrowUp"), Scan(kScanUp), "", false},
    {"Delete", Down("Delete", "Delete"), Scan(kScanDel), "", false},
    {"Numpad8WithoutNumLockIsUp", Down("ArrowUp", "Numpad8"), Scan(kScanUp), "", false},
    {"Numpad7WithoutNumLockIsHome", Down("Home", "Numpad7"), Scan(kScanHome), "", false},
    {"NumpadDecimalWithoutNumLockIsDelete", Down("Delete", "NumpadDecimal"), Scan(kScanDel), "", false},
    {"Numpad8WithNumLockTypes", Down("8", "Numpad8"), std::nullopt, "8", false},
    {"Numpad5WithoutNumLockGivesNothing", Down("Clear", "Numpad5"), std::nullopt, "", false},
    {"NumpadPlusTypes", Down("+", "NumpadAdd"), std::nullopt, "+", false},
    {"F1", Down("F1", "F1"), Scan(kScanF1), "", false},
    {"F10", Down("F10", "F10"), Scan(kScanF10), "", false},
    {"F12", Down("F12", "F12"), Scan(kScanF12), "", false},
    {"F11IsFullscreen", Down("F11", "F11"), std::nullopt, "", true},
    {"AltEnterIsFullscreen", Down("Enter", "Enter", false, true), std::nullopt, "", true},
    {"AltNumpadEnterIsFullscreen", Down("Enter", "NumpadEnter", false, true), std::nullopt, "", true},
    {"CtrlCByLayoutLetter", Down("c", "KeyC", true), Char(3), "", false},
    {"CtrlZOnAGermanKeyboard", Down("z", "KeyY", true), Char(26), "", false},
    {"AltXByPlace", Down("x", "KeyX", false, true), Scan(45), "", false},
    {"AltYOnAGermanKeyboardIsTheZPlace", Down("y", "KeyZ", false, true), Scan(44), "", false},
    {"AltGrAsCtrlAltTypesItsCharacter", Down("@", "KeyQ", true, true), std::nullopt, "@", false},
    {"CtrlDigitIsAChordWithoutText", Down("1", "Digit1", true), std::nullopt, "", false},
    {"ShiftF1", Down("F1", "F1", false, false, true), Scan(84), "", false},
    {"AltF4", Down("F4", "F4", false, true), Scan(107), "", false},
    {"CtrlLeft", Down("ArrowLeft", "ArrowLeft", true), Scan(115), "", false},
    {"CtrlEnter", Down("Enter", "Enter", true), Char(10), "", false},
    {"ShiftTab", Down("Tab", "Tab", false, false, true), Scan(15), "", false},
    {"DeadKeyGivesNothing", Down("Dead", "BracketLeft"), std::nullopt, "", false},
};

class BrowserKey : public ::testing::TestWithParam<DomCase> {};

// Runs both steps a press goes through: the event is read into a chord, a text and the fullscreen
// wish, then KeyCodeFor turns the chord into the code.
TEST_P(BrowserKey, GivesWhatTheSameKeyGivesInTheWindow) {
    const DomCase& c = GetParam();
    const DomKeyPress press = ReadDomKeyDown(c.event);
    EXPECT_FALSE(press.modifierOnly);
    EXPECT_EQ(press.toggleFullscreen, c.fullscreen);
    EXPECT_EQ(KeyCodeFor(press.chord), c.code);
    // c.text is a bare pointer; the std::string makes this compare the characters and not the
    // addresses.
    EXPECT_EQ(std::string(press.text), c.text);
}

// The row's name becomes the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, BrowserKey, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// All seven modifiers are sent with the same code, ShiftLeft, so the cases differ in key alone.
TEST(BrowserKey, ModifiersAloneGiveNothingAndAHeldF11TogglesOnce) {
    for (const char* modifier : {"Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock", "NumLock"}) {
        EXPECT_TRUE(ReadDomKeyDown(Down(modifier, "ShiftLeft")).modifierOnly) << modifier;
    }
    // The first F11 toggles, as the table above checks; a repeat while it is held must neither
    // toggle back nor reach the game as a function key.
    DomKeyDown held = Down("F11", "F11");
    held.repeat = true;
    const DomKeyPress press = ReadDomKeyDown(held);
    EXPECT_FALSE(press.toggleFullscreen);
    EXPECT_EQ(KeyCodeFor(press.chord), std::nullopt);
}

}  // namespace
}  // namespace zx
