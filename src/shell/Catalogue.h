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

namespace zx {

enum class Language { German, English };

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
