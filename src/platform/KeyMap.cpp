/*
 * Maps key presses to game actions and typed text to CP437 bytes. For a browser, DomKeyPress first
 * builds a KeyPress from the event's names, and TranslateKey then turns it into a character, a
 * scan code, a fullscreen toggle or nothing. Text takes a separate path through DomTypedText and
 * TypedCharacters, and the action's dropText flag says when the text of the same press must be
 * ignored. No state is kept between calls.
 */
#include "platform/KeyMap.h"

#include <array>

namespace zx {
namespace {

// PC scan codes of the keys that carry no character.
std::uint8_t ScanCodeOf(Key key) {
    // Zero means that the key has no scan code here, and TranslateKey tests for it to move on to
    // its next rule.
    switch (key) {
        case Key::Up: return 72;
        case Key::Down: return 80;
        case Key::Left: return 75;
        case Key::Right: return 77;
        case Key::Home: return 71;
        case Key::End: return 79;
        case Key::PageUp: return 73;
        case Key::PageDown: return 81;
        case Key::Insert: return 82;
        case Key::Delete: return 83;
        case Key::F12: return 134;
        default: break;
    }
    // Needs F1..F10 to be consecutive in Key: F5 gives 59 + 4 = 63.
    if (key >= Key::F1 && key <= Key::F10) {
        return static_cast<std::uint8_t>(59 + (static_cast<int>(key) - static_cast<int>(Key::F1)));
    }
    return 0;
}

// The keypad's second meaning with Num Lock off; with it on, the digits
// come as text.
std::uint8_t KeypadScanCodeOf(Key key) {
    switch (key) {
        case Key::Keypad7: return 71;
        case Key::Keypad8: return 72;
        case Key::Keypad9: return 73;
        case Key::Keypad4: return 75;
        case Key::Keypad6: return 77;
        case Key::Keypad1: return 79;
        case Key::Keypad2: return 80;
        case Key::Keypad3: return 81;
        case Key::Keypad0: return 82;
        case Key::KeypadPeriod: return 83;
        default: return 0;
    }
}

// PC scan codes of the letter keys by place, for Alt+letter.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N..Z
};

// The code-page byte for a Unicode code point, or 0 when there is none.
std::uint8_t Cp437Of(char32_t c) {
    // Printable ASCII has the same values in CP437. Control characters, and the U+FFFD of
    // malformed input, end up as 0 and are dropped by TypedCharacters.
    if (c >= 0x20 && c <= 0x7E) return static_cast<std::uint8_t>(c);
    switch (c) {
        case U'ä': return 0x84;
        case U'ö': return 0x94;
        case U'ü': return 0x81;
        case U'Ä': return 0x8E;
        case U'Ö': return 0x99;
        case U'Ü': return 0x9A;
        case U'ß': return 0xE1;
        default: return 0;
    }
}

// Decodes one UTF-8 sequence at text[i], moving i past it; malformed
// bytes come out as U+FFFD, one at a time.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // The caller must ensure i < text.size(). At least one byte is consumed per call, which is
    // what lets the loop in TypedCharacters end.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    // The lead byte's high bits give the number of following bytes, its low bits the top of the
    // value. For "ä", C3 A4: 3, then (3 << 6) | 0x24 = 0xE4.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07u;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so it is decoded afresh by the next
        // call: C3 followed by "A" gives U+FFFD and then "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        value = (value << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    return value;
}

KeyAction Give(std::uint8_t character, std::uint8_t scanCode, bool chord) {
    return KeyAction{KeyAction::Kind::Key, character, scanCode, chord};
}

}  // namespace

KeyAction TranslateKey(const KeyPress& press) {
    const KeyModifiers& m = press.modifiers;
    if (press.key == Key::Modifier) return {};

    const bool enter = press.key == Key::Enter || press.key == Key::KeypadEnter;
    // Comes before the chord rules, so Alt+Enter with either Alt never reaches the game as 13.
    // Repeats give None, so holding the key toggles once, and dropText is set both ways.
    if (press.key == Key::F11 || ((m.leftAlt || m.rightAlt) && enter)) {
        return KeyAction{press.repeat ? KeyAction::Kind::None : KeyAction::Kind::ToggleFullscreen, 0, 0, true};
    }

    // AltGr types characters (as Ctrl+Alt on some systems); only the left
    // Alt and Ctrl without it make a chord.
    const bool ctrl = m.ctrl && !m.rightAlt;
    // With the right Alt down both flags are false, so chord is false and the character AltGr
    // types is not dropped.
    const bool leftAlt = m.leftAlt && !m.rightAlt;
    const bool chord = ctrl || leftAlt;

    if (enter) return Give(13, 0, chord);
    switch (press.key) {
        case Key::Backspace: return Give(8, 0, chord);
        case Key::Tab: return Give(9, 0, chord);
        case Key::Escape: return Give(27, 0, chord);
        default: break;
    }
    // Ctrl+C has layoutLetter 2 and gives character 3. With Ctrl and Alt together neither letter
    // rule applies, and the press ends as None with its text dropped.
    if (ctrl && !leftAlt && press.layoutLetter >= 0 && press.layoutLetter < 26) {
        return Give(static_cast<std::uint8_t>(press.layoutLetter + 1), 0, chord);
    }
    // Goes by place: the key at Q's position has letterPlace 16 and gives scan code 16, whatever
    // letter the layout puts there.
    if (leftAlt && !ctrl && press.letterPlace >= 0 && press.letterPlace < 26) {
        return Give(0, kLetterScanCodes[static_cast<std::size_t>(press.letterPlace)], chord);
    }
    if (const std::uint8_t code = ScanCodeOf(press.key)) return Give(0, code, chord);
    // With Num Lock on, a keypad digit falls through to None and its text carries the digit.
    if (!m.numLock) {
        if (const std::uint8_t code = KeypadScanCodeOf(press.key)) return Give(0, code, chord);
    }
    // Ordinary typing ends here: no action, and dropText is set only for a chord.
    return KeyAction{KeyAction::Kind::None, 0, 0, chord};
}

std::vector<std::uint8_t> TypedCharacters(std::string_view utf8) {
    std::vector<std::uint8_t> characters;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // NextCodePoint moves i on. "aä€" yields 0x61 and 0x84, and the euro sign, which has no
        // mapping, is skipped.
        if (const std::uint8_t c = Cp437Of(NextCodePoint(utf8, i))) characters.push_back(c);
    }
    return characters;
}

// ---- The browser's names ----

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// Matched exactly against the event's key. The lock and modifier names share Key::Modifier, for
// which TranslateKey returns an empty action.
constexpr NamedKey kDomKeys[] = {
    {"Enter", Key::Enter},       {"Backspace", Key::Backspace}, {"Tab", Key::Tab},
    {"Escape", Key::Escape},     {"ArrowUp", Key::Up},          {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},    {"ArrowRight", Key::Right},    {"Home", Key::Home},
    {"End", Key::End},           {"PageUp", Key::PageUp},       {"PageDown", Key::PageDown},
    {"Insert", Key::Insert},     {"Delete", Key::Delete},       {"F1", Key::F1},
    {"F2", Key::F2},             {"F3", Key::F3},               {"F4", Key::F4},
    {"F5", Key::F5},             {"F6", Key::F6},               {"F7", Key::F7},
    {"F8", Key::F8},             {"F9", Key::F9},               {"F10", Key::F10},
    {"F11", Key::F11},           {"F12", Key::F12},             {"Shift", Key::Modifier},
    {"Control", Key::Modifier},  {"Alt", Key::Modifier},        {"AltGraph", Key::Modifier},
    {"Meta", Key::Modifier},     {"OS", Key::Modifier},         {"CapsLock", Key::Modifier},
    {"NumLock", Key::Modifier},  {"ScrollLock", Key::Modifier},
};

int LetterOf(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
}

}  // namespace

std::string_view DomTypedText(std::string_view key) {
    if (key.empty()) return {};
    std::size_t i = 0;
    NextCodePoint(key, i);
    // Named keys ("Enter", "Dead") are longer than one character.
    return i == key.size() ? key : std::string_view{};
}

KeyPress DomKeyPress(std::string_view key, std::string_view code, KeyModifiers modifiers, bool repeat) {
    KeyPress press;
    press.modifiers = modifiers;
    press.repeat = repeat;
    // The code names the place, not the printed letter: "KeyA" gives 0, and "KeyQ" gives 16.
    if (code.size() == 4 && code.substr(0, 3) == "Key") press.letterPlace = LetterOf(code[3]);
    // A one-byte key can be an ASCII letter; LetterOf returns -1 for digits and signs.
    if (key.size() == 1) press.layoutLetter = LetterOf(key[0]);

    constexpr std::string_view kNumpad = "Numpad";
    // Must come before the name table, which would turn "ArrowUp" from the keypad into Key::Up and
    // "Enter" into Key::Enter.
    if (code.substr(0, kNumpad.size()) == kNumpad) {
        const std::string_view rest = code.substr(kNumpad.size());
        if (rest == "Enter") {
            press.key = Key::KeypadEnter;
            return press;
        }
        // A keypad key that types is a digit with Num Lock on; one that
        // says "ArrowUp" or "Home" is its second meaning.
        const bool digit = rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9';
        if (digit || rest == "Decimal") {
            // Replaces the caller's numLock with what this event shows. If the key types,
            // press.key stays Other, so TranslateKey gives no scan code beside the text.
            press.modifiers.numLock = !DomTypedText(key).empty();
            if (!press.modifiers.numLock) {
                // "Numpad8" gives Keypad0 + 8, that is Keypad8, which TranslateKey turns into scan
                // code 72.
                press.key = digit ? static_cast<Key>(static_cast<int>(Key::Keypad0) + (rest[0] - '0'))
                                  : Key::KeypadPeriod;
            }
            return press;
        }
    }
    // Keypad operators come here too. A key without an entry, such as "+", stays Other and counts
    // only as text.
    for (const NamedKey& named : kDomKeys) {
        if (named.name == key) {
            press.key = named.key;
            break;
        }
    }
    return press;
}

}  // namespace zx
