// The game's texts in the player's language. German is the source: every
// text in the code is the German one, and a catalogue (a gettext PO file
// compiled into the program) gives it in another language. Lookups take
// the German UTF-8 text and give CP437 bytes, ready for the font.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Cp437.h"

namespace zx {

enum class Language { German, English };

// A German text of the game, as it stands in the code (UTF-8), with the
// context that tells two meanings of one German text apart. Made only from
// a literal, at compile time: a character outside the font does not
// compile, and xgettext finds every one (po/update.sh).
struct GermanText {
    std::string_view context;
    std::string_view utf8;

    constexpr GermanText() = default;  // no text
    template <std::size_t N>
    consteval GermanText(const char (&german)[N]) : utf8(german, N - 1) {
        (void)cp437_detail::Convert(german);
    }
    template <std::size_t C, std::size_t N>
    consteval GermanText(const char (&context_)[C], const char (&german)[N])
        : context(context_, C - 1), utf8(german, N - 1) {
        (void)cp437_detail::Convert(german);
    }
};

// Marks a text for the catalogue where it is kept to be shown later (in
// a table, a constant); Tr() then gives it in the player's language.
consteval GermanText N_(GermanText german) { return german; }
template <std::size_t C, std::size_t N>
consteval GermanText NC_(const char (&context)[C], const char (&german)[N]) {
    return GermanText(context, german);
}

struct PoEntry {
    std::string context;  // msgctxt, empty where none
    std::string id;       // msgid: the German text
    std::string text;     // msgstr: the translation, empty where none yet
    bool fuzzy = false;
    int line = 0;  // of the msgid
};

// Reads gettext PO text (msgctxt, msgid, msgstr, continued strings, the
// usual escapes, "#, fuzzy"); false and a message naming the line where it
// is malformed. Plural forms are not used by the game and are refused.
bool ParsePo(std::string_view po, std::vector<PoEntry>& entries, std::string& error);

class Catalogue {
public:
    // The catalogue built into the program for that language.
    static const Catalogue& Of(Language language);

    // German needs no entries; another language takes its translated,
    // non-fuzzy entries.
    Catalogue(Language language, const std::vector<PoEntry>& entries);

    Language language() const { return language_; }
    // The text in this catalogue's language as CP437 bytes; the German
    // text where there is no translation.
    std::string_view Text(std::string_view german) const { return Text({}, german); }
    std::string_view Text(std::string_view context, std::string_view german) const;
    bool Has(std::string_view context, std::string_view german) const;

private:
    Language language_;
    std::map<std::string, std::string, std::less<>> texts_;
    // German texts converted on first use; kept so that views stay valid.
    mutable std::mutex cacheMutex_;
    mutable std::map<std::string, std::string, std::less<>> converted_;
};

// A text of the game in the catalogue's language, as CP437 bytes.
inline std::string_view Tr(const Catalogue& catalogue, const GermanText& german) {
    return catalogue.Text(german.context, german.utf8);
}

// The short names of the command line and the page: "de", "en".
std::optional<Language> LanguageNamed(std::string_view name);
std::string_view LanguageName(Language language);

// The language as gettext would choose it from the environment: LANGUAGE
// (a list, and only where the locale is not C), then LC_ALL, LC_MESSAGES,
// LANG. English for en*, German for everything else.
using EnvironmentLookup = std::function<const char*(const char*)>;
Language LanguageFromEnvironment(const EnvironmentLookup& getenv);

// The same rule over a list of language tags, such as a browser's
// preferred languages ("en-GB", "de").
Language LanguageFromTags(const std::vector<std::string>& tags);

}  // namespace zx
