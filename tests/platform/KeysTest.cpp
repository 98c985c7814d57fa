// What a PC keyboard gives for each chord, as the window and the browser
// both translate it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/Keys.h"
#include "platform/Utf8.h"

namespace zx {
namespace {

// A chord and the code it must give; nullopt means no code, either because the key types text
// instead or because it gives nothing at all.
struct ChordCase {
    const char* name;
    KeyChord chord;
    std::optional<KeyCode> code;
};

void PrintTo(const ChordCase& c, std::ostream* os) { *os << c.name; }

// Both numbers count from 0 for A: layout is the letter printed on the key, position the letter a
// US keyboard has in that place. Letter(25, 24) is the German Z, which lies where the US Y is.
KeyChord Letter(int layout, int position) {
    KeyChord chord;
    chord.key = Key::Letter;
    chord.layoutLetter = layout;
    chord.positionLetter = position;
    return chord;
}
// Sets both modifiers, so it overwrites what the chord held before. The chord comes by value, and
// the helpers can be nested without changing each other's input.
KeyChord With(KeyChord chord, bool ctrl, bool alt) {
    chord.ctrl = ctrl;
    chord.alt = alt;
    return chord;
}
// NumLock is on unless a case turns it off, so a keypad digit types text by default and acts as an
// arrow or editing key only with false.
KeyChord Plain(Key key, bool numLock = true) {
    KeyChord chord;
    chord.key = key;
    chord.numLock = numLock;
    return chord;
}
KeyChord Shift(KeyChord chord) {
    chord.shift = true;
    return chord;
}
KeyChord Ctrl(Key key, bool numLock = true) { return With(Plain(key, numLock), true, false); }
KeyChord Alt(Key key) { return With(Plain(key), false, true); }

// The shifted function keys run in tens: Shift from 84, Ctrl from 94, Alt from 104. F5 is the
// fifth, so Ctrl+F5 is 94 + 4 = 98 and Alt+F5 is 104 + 4 = 108, and the rows with several
// modifiers show by these numbers which one wins. F11 and F12 lie outside the runs. Ctrl with a
// letter is its layout number plus one, 25 + 1 = 26 for Z.
const ChordCase kChords[] = {
    {"Enter", Plain(Key::Enter), KeyCode{13, 0}},
    {"KeypadEnter", Plain(Key::KeypadEnter), KeyCode{13, 0}},
    {"Backspace", Plain(Key::Backspace), KeyCode{8, 0}},
    {"Tab", Plain(Key::Tab), KeyCode{9, 0}},
    {"Escape", Plain(Key::Escape), KeyCode{27, 0}},
    {"PlainLetterTypesText", Letter(0, 0), std::nullopt},
    {"CtrlA", With(Letter(0, 0), true, false), KeyCode{1, 0}},
    {"CtrlZGoesByTheLayout", With(Letter(25, 24), true, false), KeyCode{26, 0}},
    {"AltQ", With(Letter(16, 16), false, true), KeyCode{0, 16}},
    {"AltZGoesByThePosition", With(Letter(25, 24), false, true), KeyCode{0, 21}},
    {"CtrlAltLetterGivesNothing", With(Letter(0, 0), true, true), std::nullopt},
    {"F1", Plain(Key::F1), KeyCode{0, kScanF1}},
    {"F10", Plain(Key::F10), KeyCode{0, kScanF10}},
    {"F12", Plain(Key::F12), KeyCode{0, kScanF12}},
    {"Up", Plain(Key::Up), KeyCode{0, kScanUp}},
    {"PageDown", Plain(Key::PageDown), KeyCode{0, kScanPgDn}},
    {"Delete", Plain(Key::Delete), KeyCode{0, kScanDel}},
    {"Keypad8WithNumLockTypesText", Plain(Key::Keypad8), std::nullopt},
    {"Keypad8WithoutNumLockIsUp", Plain(Key::Keypad8, false), KeyCode{0, kScanUp}},
    {"KeypadPeriodWithoutNumLockIsDelete", Plain(Key::KeypadPeriod, false), KeyCode{0, kScanDel}},
    {"Keypad5WithoutNumLockGivesNothing", Plain(Key::Keypad5, false), std::nullopt},
    {"OtherKeyGivesNothing", Plain(Key::Other), std::nullopt},
    // With modifiers, as the PC gave them.
    {"ShiftF1", Shift(Plain(Key::F1)), KeyCode{0, 84}},
    {"ShiftF10", Shift(Plain(Key::F10)), KeyCode{0, 93}},
    {"CtrlF1", Ctrl(Key::F1), KeyCode{0, 94}},
    {"CtrlF10", Ctrl(Key::F10), KeyCode{0, 103}},
    {"AltF1", Alt(Key::F1), KeyCode{0, 104}},
    {"AltF10", Alt(Key::F10), KeyCode{0, 113}},
    {"AltBeforeCtrlBeforeShift", Shift(With(Plain(Key::F5), true, true)), KeyCode{0, 108}},
    {"CtrlBeforeShift", Shift(Ctrl(Key::F5)), KeyCode{0, 98}},
    {"ShiftF11", Shift(Plain(Key::F11)), KeyCode{0, 135}},
    {"CtrlF12", Ctrl(Key::F12), KeyCode{0, 138}},
    {"AltF12", Alt(Key::F12), KeyCode{0, 140}},
    {"CtrlLeft", Ctrl(Key::Left), KeyCode{0, 115}},
    {"CtrlRight", Ctrl(Key::Right), KeyCode{0, 116}},
    {"CtrlEnd", Ctrl(Key::End), KeyCode{0, 117}},
    {"CtrlPageDown", Ctrl(Key::PageDown), KeyCode{0, 118}},
    {"CtrlHome", Ctrl(Key::Home), KeyCode{0, 119}},
    {"CtrlPageUp", Ctrl(Key::PageUp), KeyCode{0, 132}},
    {"CtrlKeypad4WithoutNumLockIsCtrlLeft", Ctrl(Key::Keypad4, false), KeyCode{0, 115}},
    {"ShiftLeftIsLeft", Shift(Plain(Key::Left)), KeyCode{0, kScanLeft}},
    {"CtrlEnter", Ctrl(Key::Enter), KeyCode{10, 0}},
    {"CtrlKeypadEnter", Ctrl(Key::KeypadEnter), KeyCode{10, 0}},
    {"CtrlBackspace", Ctrl(Key::Backspace), KeyCode{127, 0}},
    {"ShiftEnterIsEnter", Shift(Plain(Key::Enter)), KeyCode{13, 0}},
    {"ShiftTab", Shift(Plain(Key::Tab)), KeyCode{0, 15}},
};

class Chords : public ::testing::TestWithParam<ChordCase> {};

// The assertion on has_value comes first and ends the test on a mismatch, so c.code holds a value
// wherever it is read below. The halves are compared one by one to show which of them is wrong.
TEST_P(Chords, GiveWhatAPcKeyboardGave) {
    const ChordCase& c = GetParam();
    const std::optional<KeyCode> code = KeyCodeFor(c.chord);
    ASSERT_EQ(code.has_value(), c.code.has_value());
    if (code) {
        EXPECT_EQ(code->character, c.code->character);
        EXPECT_EQ(code->scanCode, c.code->scanCode);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Chords, ::testing::ValuesIn(kChords),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Utf8, DecodesAndReplacesMalformedBytesOneAtATime) {
    // Characters of one, two, three and four bytes, ten bytes in all, then two bad ones: FF, which
    // can start no sequence, and C3, whose second byte is cut off by the end of the text.
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\xFF\xC3";
    std::size_t i = 0;
    // NextCodePoint moves i on by itself; the loop ends only because it also steps past a
    // malformed byte.
    std::u32string decoded;
    while (i < text.size()) decoded.push_back(NextCodePoint(text, i));
    EXPECT_EQ(decoded, (std::u32string{U'a', U'ä', U'€', U'\U0001F600', kReplacementCharacter, kReplacementCharacter}));
    std::string back;
    for (const char32_t cp : std::u32string{U'a', U'ä', U'€', U'\U0001F600'}) AppendUtf8(back, cp);
    // Only the first ten bytes can come back, since a replacement character no longer tells which
    // byte it stood for.
    EXPECT_EQ(back, text.substr(0, 10));
}

}  // namespace
}  // namespace zx
