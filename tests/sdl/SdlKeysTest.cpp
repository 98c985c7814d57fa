// The window's key presses as SDL reports them, through to the codes a
// PC keyboard gave: which chord each press makes, and its key code.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/Keys.h"
#include "platform/SdlKeys.h"

namespace zx {
namespace {

// Each row pairs one SDL key press with the key code expected from it, or with none where the
// press makes no code of its own. The parameterized test builds an SDL_Keysym from the row, sends
// it through ChordFor and KeyCodeFor and compares both halves of the result. Modifier keys pressed
// alone are tested apart, since they have to be filtered out before a chord is made.
struct PressCase {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Uint16 mod;
    std::optional<KeyCode> code;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

// A key without a character has character 0 and is told by its scan code; Char below is the
// reverse, with scan code 0.
KeyCode Scan(int code) { return {0, static_cast<std::uint8_t>(code)}; }
KeyCode Char(int code) { return {static_cast<std::uint8_t>(code), 0}; }

// NumLock is set in all rows but one, which shows that this bit alone must not change a chord.
// Only the keypad digits depend on it: Ctrl with keypad 4 is Ctrl+Left when it is off.
constexpr Uint16 kNum = KMOD_NUM;

// The function keys run in blocks of ten: Shift+F1 is 84, so Shift+F10 is 84 + 9 = 93; Ctrl starts
// at 94 and Alt at 104. Ctrl with a letter gives its place in the alphabet, Z being 26. The rows
// with nullopt are presses that type text or a digit, for which no key code may come back.
const PressCase kPresses[] = {
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, kNum, Char(13)},
    {"CtrlEnter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL | kNum, Char(10)},
    {"RightCtrlKeypadEnter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RCTRL | kNum, Char(10)},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, kNum, Char(8)},
    {"CtrlBackspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL | kNum, Char(127)},
    {"ShiftTab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT | kNum, Scan(15)},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, kNum, Scan(59)},
    {"ShiftF1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT | kNum, Scan(84)},
    {"RightShiftF10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RSHIFT | kNum, Scan(93)},
    {"CtrlF1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL | kNum, Scan(94)},
    {"CtrlF10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RCTRL | kNum, Scan(103)},
    {"AltF1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LALT | kNum, Scan(104)},
    {"AltF10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT | kNum, Scan(113)},
    {"AltGrF1IsPlainF1", SDLK_F1, SDL_SCANCODE_F1, KMOD_RALT | kNum, Scan(59)},
    {"CtrlLeft", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL | kNum, Scan(115)},
    {"CtrlRight", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LCTRL | kNum, Scan(116)},
    {"CtrlEnd", SDLK_END, SDL_SCANCODE_END, KMOD_LCTRL | kNum, Scan(117)},
    {"CtrlPageDown", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL | kNum, Scan(118)},
    {"CtrlHome", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_LCTRL | kNum, Scan(119)},
    {"CtrlPageUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_LCTRL | kNum, Scan(132)},
    {"CtrlKeypad4WithoutNumLock", SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_LCTRL, Scan(115)},
    {"Keypad4WithNumLockTypes", SDLK_KP_4, SDL_SCANCODE_KP_4, kNum, std::nullopt},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, kNum, Scan(75)},
    // Ctrl goes by the layout's letter, Alt by the key's place (a German
    // keyboard has Z where an American one has Y).
    {"CtrlZOnAGermanKeyboard", SDLK_z, SDL_SCANCODE_Y, KMOD_LCTRL | kNum, Char(26)},
    {"AltZOnAGermanKeyboard", SDLK_z, SDL_SCANCODE_Y, KMOD_LALT | kNum, Scan(21)},
    {"PlainLetterTypesText", SDLK_a, SDL_SCANCODE_A, kNum, std::nullopt},
    {"AltGrQTypesText", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT | KMOD_LCTRL | kNum, std::nullopt},
};

class SdlPresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(SdlPresses, GiveWhatAPcKeyboardGave) {
    const PressCase& c = GetParam();
    SDL_Keysym key{};
    key.sym = c.sym;
    key.scancode = c.scancode;
    key.mod = c.mod;
    // A row must be a real key, as a modifier alone would never get as far as a chord.
    ASSERT_FALSE(IsModifierKey(key));
    const std::optional<KeyCode> code = KeyCodeFor(ChordFor(key));
    // This has to stop the test on a mismatch, because c.code is dereferenced below once the
    // result has a value.
    ASSERT_EQ(code.has_value(), c.code.has_value());
    if (code) {
        EXPECT_EQ(code->character, c.code->character);
        EXPECT_EQ(code->scanCode, c.code->scanCode);
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(SdlKeys, SdlPresses, ::testing::ValuesIn(kPresses),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SdlKeys, ModifiersAloneMakeNoKey) {
    for (const SDL_Keycode sym : {SDLK_LSHIFT, SDLK_RCTRL, SDLK_LALT, SDLK_MODE, SDLK_NUMLOCKCLEAR}) {
        // Scan code and modifier bits stay 0, so the key symbol alone has to be enough for the
        // answer.
        SDL_Keysym key{};
        key.sym = sym;
        EXPECT_TRUE(IsModifierKey(key)) << sym;
    }
}

}  // namespace
}  // namespace zx
