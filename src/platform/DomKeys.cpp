/*
 * Turns a browser keydown into either a key chord, typed text or a fullscreen request. Modifier
 * keys leave first. The physical code then identifies keypad and letter positions, and the key
 * name fills in whatever is still unknown. Text is attached last, and only when the chord holds no
 * Ctrl or Alt, so one press is not both a command and typing.
 */
#include "platform/DomKeys.h"

#include "platform/Utf8.h"

namespace zx {
namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", Key::Enter},    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},        {"Escape", Key::Escape},
    {"ArrowUp", Key::Up},     {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left}, {"ArrowRight", Key::Right},
    {"Home", Key::Home},      {"End", Key::End},
    {"PageUp", Key::PageUp},  {"PageDown", Key::PageDown},
    {"Insert", Key::Insert},  {"Delete", Key::Delete},
    {"F1", Key::F1},          {"F2", Key::F2},
    {"F3", Key::F3},          {"F4", Key::F4},
    {"F5", Key::F5},          {"F6", Key::F6},
    {"F7", Key::F7},          {"F8", Key::F8},
    {"F9", Key::F9},          {"F10", Key::F10},
    {"F11", Key::F11},        {"F12", Key::F12},
};

constexpr std::string_view kModifiers[] = {"Shift", "Control",  "Alt",     "AltGraph",  "Meta",
                                           "OS",    "CapsLock", "NumLock", "ScrollLock"};

int LetterOf(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
}

// The key's text when it is one character; named keys ("Enter", "Dead")
// are longer.
std::string_view OneCharacter(std::string_view key) {
    // An empty name has no first character to decode.
    if (key.empty()) return {};
    std::size_t i = 0;
    NextCodePoint(key, i);
    return i == key.size() ? key : std::string_view{};
}

// Digits rely on Keypad0..Keypad9 being consecutive: "7" gives Keypad0 + 7. Operators such as
// "Add" stay Other and reach the game as text.
Key KeypadKey(std::string_view rest) {
    if (rest == "Decimal") return Key::KeypadPeriod;
    if (rest == "Enter") return Key::KeypadEnter;
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Keypad0) + (rest[0] - '0'));
    }
    return Key::Other;
}

}  // namespace

DomKeyPress ReadDomKeyDown(const DomKeyDown& event) {
    DomKeyPress press;
    for (const std::string_view modifier : kModifiers) {
        if (event.key == modifier) {
            press.modifierOnly = true;
            return press;
        }
    }
    const std::string_view text = OneCharacter(event.key);
    // Where AltGr arrives as Ctrl+Alt, the key still types its character;
    // only Ctrl and Alt without it make a chord.
    const bool altGr = event.ctrl && event.alt && !text.empty();
    KeyChord& chord = press.chord;
    chord.shift = event.shift;
    chord.ctrl = event.ctrl && !altGr;
    chord.alt = event.alt && !altGr;

    constexpr std::string_view kNumpad = "Numpad";
    constexpr std::string_view kLetterKey = "Key";
    // The code is read before the key name: "Numpad8" with key "ArrowUp" becomes Keypad8 with
    // numLock false, not Key::Up. KeypadEnter is excepted below because its name "Enter" never
    // counts as text.
    if (event.code.substr(0, kNumpad.size()) == kNumpad) {
        chord.key = KeypadKey(event.code.substr(kNumpad.size()));
        // The browser tells Num Lock only by what the keypad means: a
        // digit with it on, "ArrowUp" or "Home" with it off.
        chord.numLock = chord.key == Key::KeypadEnter || !text.empty();
    }
    // The place on the keyboard: "KeyQ" gives 16 whatever the layout prints on that key.
    if (event.code.size() == kLetterKey.size() + 1 && event.code.substr(0, kLetterKey.size()) == kLetterKey) {
        chord.positionLetter = LetterOf(event.code.back());
    }
    // Counts bytes, so a two-byte letter such as "ä" leaves layoutLetter at -1.
    if (event.key.size() == 1) chord.layoutLetter = LetterOf(event.key[0]);
    // Either letter is enough, but a key the keypad has already claimed keeps its identity.
    if (chord.key == Key::Other && (chord.positionLetter >= 0 || chord.layoutLetter >= 0)) chord.key = Key::Letter;
    if (chord.key == Key::Other) {
        for (const NamedKey& named : kNamedKeys) {
            if (event.key == named.name) chord.key = named.key;
        }
    }

    const bool enter = chord.key == Key::Enter || chord.key == Key::KeypadEnter;
    if (chord.key == Key::F11 || (event.alt && enter)) {
        // A held key toggles once. Its repeats still return here with an empty chord, so they do
        // not pass as F11 or Enter.
        press.toggleFullscreen = !event.repeat;
        press.chord = KeyChord{};
        return press;
    }
    // The text is a view into event.key and lives no longer than the caller's string. AltGr+Q
    // typing "@" keeps its text, since its Ctrl and Alt were cleared above.
    if (!IsChord(chord)) press.text = text;
    return press;
}

}  // namespace zx
