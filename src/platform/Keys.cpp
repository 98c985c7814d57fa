/*
 * Works out the key code a PC keyboard would give for a chord. KeyCodeFor tries the keys with
 * fixed characters, then letters, function keys and cursor keys, and last the keypad translated
 * into cursor keys. An empty result means that the press has no code of its own, which is
 * different from a code whose character is 0.
 */
#include "platform/Keys.h"

namespace zx {

namespace {

// Character 0 marks the result as a scan code.
KeyCode Scan(int code) { return {0, static_cast<std::uint8_t>(code)}; }

// PC scan codes of the letter keys by position, for Alt+letter.
constexpr std::uint8_t kLetterScanCodes[26] = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N..Z
};

std::optional<KeyCode> NavigationCode(Key key) {
    switch (key) {
        case Key::Up: return Scan(kScanUp);
        case Key::Down: return Scan(kScanDown);
        case Key::Left: return Scan(kScanLeft);
        case Key::Right: return Scan(kScanRight);
        case Key::Home: return Scan(kScanHome);
        case Key::End: return Scan(kScanEnd);
        case Key::PageUp: return Scan(kScanPgUp);
        case Key::PageDown: return Scan(kScanPgDn);
        case Key::Insert: return Scan(kScanIns);
        case Key::Delete: return Scan(kScanDel);
        default: return std::nullopt;
    }
}

// The keypad's second meaning, with Num Lock off.
Key KeypadNavigation(Key key) {
    // Returns a key rather than a code, so that the Ctrl table serves the keypad as well. Other
    // finds no entry in either table.
    switch (key) {
        case Key::Keypad7: return Key::Home;
        case Key::Keypad8: return Key::Up;
        case Key::Keypad9: return Key::PageUp;
        case Key::Keypad4: return Key::Left;
        case Key::Keypad6: return Key::Right;
        case Key::Keypad1: return Key::End;
        case Key::Keypad2: return Key::Down;
        case Key::Keypad3: return Key::PageDown;
        case Key::Keypad0: return Key::Insert;
        case Key::KeypadPeriod: return Key::Delete;
        default: return Key::Other;
    }
}

// A function key with a modifier: the PC gave each its own scan code,
// Alt before Ctrl before Shift.
KeyCode FunctionKeyCode(int index, const KeyChord& chord) {
    // F1..F10 from index 0..9, F11 and F12 as 10 and 11.
    constexpr int kF1To10[4] = {kScanF1, 84, 94, 104};  // plain, Shift, Ctrl, Alt
    // F11 and F12 have their own row because their codes do not continue those of F1..F10: plain
    // F10 is 68, F11 is 133.
    constexpr int kF11[4] = {kScanF11, 135, 137, 139};
    // One modifier wins when several are held. Shift+F3 is 84 + 2 = 86; Alt+F12 is 139 + 1 = 140,
    // with or without Shift.
    const int set = chord.alt ? 3 : chord.ctrl ? 2 : chord.shift ? 1 : 0;
    if (index < 10) return Scan(kF1To10[set] + index);
    return Scan(kF11[set] + (index - 10));
}

// Ctrl with a cursor key, as the PC's extended keyboard gave them.
std::optional<KeyCode> CtrlNavigationCode(Key key) {
    switch (key) {
        case Key::Left: return Scan(115);
        case Key::Right: return Scan(116);
        case Key::End: return Scan(117);
        case Key::PageDown: return Scan(118);
        case Key::Home: return Scan(119);
        case Key::PageUp: return Scan(132);
        case Key::Up: return Scan(141);
        case Key::Down: return Scan(145);
        case Key::Insert: return Scan(146);
        case Key::Delete: return Scan(147);
        default: return std::nullopt;
    }
}

std::optional<KeyCode> NavigationCodeWith(Key key, const KeyChord& chord) {
    // Ctrl+Alt does not count as Ctrl here and gives the plain code.
    if (chord.ctrl && !chord.alt) return CtrlNavigationCode(key);
    return NavigationCode(key);
}

}  // namespace

std::optional<KeyCode> KeyCodeFor(const KeyChord& chord) {
    const Key key = chord.key;
    const bool ctrlOnly = chord.ctrl && !chord.alt;
    switch (key) {
        case Key::Enter:
        // Ctrl alone turns 13 into 10; adding Alt brings back 13.
        case Key::KeypadEnter: return KeyCode{static_cast<std::uint8_t>(ctrlOnly ? 10 : 13), 0};
        case Key::Backspace: return KeyCode{static_cast<std::uint8_t>(ctrlOnly ? 127 : 8), 0};
        case Key::Tab:
            // Only Shift on its own gives the back-tab scan code; other combinations give
            // character 9.
            if (chord.shift && !chord.ctrl && !chord.alt) return Scan(15);
            return KeyCode{9, 0};
        case Key::Escape: return KeyCode{27, 0};
        default: break;
    }
    if (key == Key::Letter) {
        // Keeps -1, meaning no letter, from becoming an index into the scan code table.
        const auto inRange = [](int letter) { return letter >= 0 && letter < 26; };
        if (chord.ctrl && !chord.alt && inRange(chord.layoutLetter)) {
            return KeyCode{static_cast<std::uint8_t>(chord.layoutLetter + 1), 0};
        }
        if (chord.alt && !chord.ctrl && inRange(chord.positionLetter)) {
            return Scan(kLetterScanCodes[chord.positionLetter]);
        }
        // Plain and shifted letters arrive as text. Ctrl+Alt with a letter has no code either.
        return std::nullopt;
    }
    if (key >= Key::F1 && key <= Key::F12) {
        return FunctionKeyCode(static_cast<int>(key) - static_cast<int>(Key::F1), chord);
    }
    if (const auto code = NavigationCodeWith(key, chord)) return code;
    // Keypad keys are in neither cursor table, so they get this far. Ctrl+Keypad7 with Num Lock
    // off becomes Ctrl+Home, 119.
    if (!chord.numLock) return NavigationCodeWith(KeypadNavigation(key), chord);
    return std::nullopt;
}

}  // namespace zx
