#include "platform/Keys.h"

namespace zx {

namespace {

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

}  // namespace

std::optional<KeyCode> KeyCodeFor(const KeyChord& chord) {
    const Key key = chord.key;
    switch (key) {
        case Key::Enter:
        case Key::KeypadEnter: return KeyCode{13, 0};
        case Key::Backspace: return KeyCode{8, 0};
        case Key::Tab: return KeyCode{9, 0};
        case Key::Escape: return KeyCode{27, 0};
        default: break;
    }
    if (key == Key::Letter) {
        const auto inRange = [](int letter) { return letter >= 0 && letter < 26; };
        if (chord.ctrl && !chord.alt && inRange(chord.layoutLetter)) {
            return KeyCode{static_cast<std::uint8_t>(chord.layoutLetter + 1), 0};
        }
        if (chord.alt && !chord.ctrl && inRange(chord.positionLetter)) {
            return Scan(kLetterScanCodes[chord.positionLetter]);
        }
        return std::nullopt;
    }
    if (key >= Key::F1 && key <= Key::F10) return Scan(kScanF1 + (static_cast<int>(key) - static_cast<int>(Key::F1)));
    if (key == Key::F11) return Scan(kScanF11);
    if (key == Key::F12) return Scan(kScanF12);
    if (const auto code = NavigationCode(key)) return code;
    if (!chord.numLock) return NavigationCode(KeypadNavigation(key));
    return std::nullopt;
}

}  // namespace zx
