/*
 * Turns an embedded PO file into lookup tables for the game's texts and picks the language to use.
 * ParsePo reads the file into entries, the Catalogue constructor keeps the usable ones under a key
 * of context and German text, and Text looks them up, falling back to the German text itself.
 * Results are in CP437, while the PO file and the German texts are UTF-8. Language selection
 * stands apart from this and works on locale tags alone.
 */
#include "shell/Catalogue.h"

#include <cctype>

#include "shell/Cp437.h"

namespace zx {

namespace catalogue_data {
// The PO files, embedded by the build.
std::string_view EnglishPo();
}  // namespace catalogue_data

namespace {

// The separator keeps the same German text under different contexts apart. An empty context adds
// none, so it gives the same key as no context.
std::string Key(std::string_view context, std::string_view id) {
    std::string key(context);
    if (!context.empty()) key.push_back('\x04');  // gettext's own separator
    key.append(id);
    return key;
}

// One quoted PO string: the text between the quotes, unescaped.
bool Unquote(std::string_view s, std::string& out, std::string& why) {
    // The size test comes first because a lone quote would pass as both the opening and the
    // closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
        why = "a string must stand in double quotes";
        return false;
    }
    s = s.substr(1, s.size() - 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            why = "an unescaped double quote";
            return false;
        }
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i == s.size()) {
            why = "a backslash at the end of a string";
            return false;
        }
        switch (s[i]) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            default: why = std::string("an unknown escape \\") + s[i]; return false;
        }
    }
    return true;
}

// Dropping '\r' too lets files with CRLF line ends parse the same way.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Only the tag is lowered, so language must be given in lower case. The character after it must be
// a separator: "en_GB" and "EN" match "en", but "eng" does not.
bool StartsWithLanguage(std::string_view tag, std::string_view language) {
    if (tag.size() < language.size()) return false;
    for (std::size_t i = 0; i < language.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tag[i])) != language[i]) return false;
    }
    if (tag.size() == language.size()) return true;
    const char next = tag[language.size()];
    return next == '_' || next == '-' || next == '.' || next == '@';
}

// en* is English, de* German; anything else has no catalogue.
std::optional<Language> TagLanguage(std::string_view tag) {
    if (StartsWithLanguage(tag, "en")) return Language::English;
    if (StartsWithLanguage(tag, "de")) return Language::German;
    return std::nullopt;
}

}  // namespace

// Works line by line and gathers entries in a local list, so a failure sets error and leaves the
// caller's entries as they were. Success replaces them entirely.
bool ParsePo(std::string_view po, std::vector<PoEntry>& entries, std::string& error) {
    enum class Field { None, Context, Id, Text };
    std::vector<PoEntry> out;
    PoEntry entry;
    // Kept outside the entry because the flag comment comes before the msgid; finish copies it in.
    bool fuzzy = false;
    bool started = false;  // the entry has a msgctxt or msgid
    bool hasId = false;
    bool hasText = false;
    Field field = Field::None;
    int lineNumber = 0;
    std::string why;

    const auto fail = [&](std::string_view what) {
        error = "line " + std::to_string(lineNumber) + ": " + std::string(what);
        return false;
    };
    // Closes the current entry and resets the state for the next. With nothing started it succeeds
    // without a reset, so a fuzzy flag already read waits for its entry.
    const auto finish = [&]() -> bool {
        if (!started) return true;
        if (!hasText) return fail("an entry without msgstr");
        entry.fuzzy = fuzzy;
        out.push_back(std::move(entry));
        entry = PoEntry{};
        fuzzy = false;
        started = false;
        hasId = false;
        hasText = false;
        field = Field::None;
        return true;
    };

    std::size_t pos = 0;
    while (pos < po.size()) {
        std::size_t end = po.find('\n', pos);
        if (end == std::string_view::npos) end = po.size();
        const std::string_view line = Trim(po.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty()) {
            if (!finish()) return false;
            continue;
        }
        if (line.front() == '#') {
            // A fuzzy flag belongs to the entry after it, so an open entry is closed first. Other
            // comments are skipped and do not end an entry.
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
                if (started && !finish()) return false;
                fuzzy = true;
            }
            continue;
        }
        std::string* target = nullptr;
        std::string_view rest = line;
        // Demands a blank after the word, so "msgid" does not match "msgid_plural". Only a match
        // changes rest and field.
        const auto keyword = [&](std::string_view word, Field f) {
            if (!line.starts_with(word)) return false;
            const std::string_view after = line.substr(word.size());
            if (after.empty() || (after.front() != ' ' && after.front() != '\t')) return false;
            rest = Trim(after);
            field = f;
            return true;
        };
        if (keyword("msgctxt", Field::Context)) {
            // After a msgstr, a new msgctxt or msgid starts the next entry even without a blank
            // line between them.
            if (hasText && !finish()) return false;
            if (started) return fail("msgctxt after msgid");
            started = true;
            target = &entry.context;
        } else if (keyword("msgid", Field::Id)) {
            if (hasText && !finish()) return false;
            if (hasId) return fail("a second msgid");
            started = true;
            hasId = true;
            entry.line = lineNumber;
            target = &entry.id;
        } else if (line.starts_with("msgid_plural") || line.starts_with("msgstr[")) {
            return fail("plural forms are not used by the game");
        } else if (keyword("msgstr", Field::Text)) {
            if (!hasId) return fail("msgstr without msgid");
            if (hasText) return fail("a second msgstr");
            hasText = true;
            target = &entry.text;
        } else if (line.front() == '"') {
            // A continuation line: rest is still the whole line, and Unquote appends it to the
            // string of the last keyword. After finish the field is None, so a string following a
            // blank line is refused.
            switch (field) {
                case Field::Context: target = &entry.context; break;
                case Field::Id: target = &entry.id; break;
                case Field::Text: target = &entry.text; break;
                case Field::None: return fail("a string outside an entry");
            }
        } else {
            return fail("unknown line");
        }
        if (!Unquote(rest, *target, why)) return fail(why);
    }
    // The last entry may end with the file instead of a blank line.
    if (!finish()) return false;
    entries = std::move(out);
    return true;
}

Catalogue::Catalogue(Language language, const std::vector<PoEntry>& entries) : language_(language) {
    // The German texts are themselves the keys, so this catalogue needs no table and Has is false
    // for everything in it.
    if (language == Language::German) return;
    for (const PoEntry& entry : entries) {
        // The entry with an empty id is the PO header. Untranslated and fuzzy entries are left out
        // so that Text shows the German instead.
        if (entry.id.empty() || entry.text.empty() || entry.fuzzy) continue;
        texts_.emplace(Key(entry.context, entry.id), Utf8ToCp437(entry.text));
    }
}

bool Catalogue::Has(std::string_view context, std::string_view german) const {
    return texts_.find(Key(context, german)) != texts_.end();
}

std::string_view Catalogue::Text(std::string_view context, std::string_view german) const {
    if (language_ != Language::German) {
        const auto found = texts_.find(Key(context, german));
        if (found != texts_.end()) return found->second;
    }
    // Catalogues are shared through Of, and this const method fills a cache, hence the lock.
    // texts_ is read without it because only the constructor writes there. The cache key has no
    // context, since the German fallback is the same in each.
    const std::lock_guard<std::mutex> lock(cacheMutex_);
    auto found = converted_.find(german);
    if (found == converted_.end()) found = converted_.emplace(std::string(german), Utf8ToCp437(german)).first;
    return found->second;
}

// The first call builds both catalogues, whichever language is asked for. They then last until the
// program ends.
const Catalogue& Catalogue::Of(Language language) {
    static const Catalogue german(Language::German, {});
    static const Catalogue english = [] {
        std::vector<PoEntry> entries;
        std::string error;
        // The build checks the file (msgfmt --check and the tests), so a
        // fault here is a fault of the build: the game then speaks German.
        if (!ParsePo(catalogue_data::EnglishPo(), entries, error)) entries.clear();
        return Catalogue(Language::English, entries);
    }();
    return language == Language::English ? english : german;
}

std::optional<Language> LanguageNamed(std::string_view name) {
    if (name == "de") return Language::German;
    if (name == "en") return Language::English;
    return std::nullopt;
}

std::string_view LanguageName(Language language) { return language == Language::English ? "en" : "de"; }

// The first non-empty variable of the three gives the locale; unset and empty count the same. With
// LANG=fr_FR.UTF-8 and LANGUAGE=fr:en, "fr" has no catalogue and "en" decides for English.
Language LanguageFromEnvironment(const EnvironmentLookup& getenv) {
    const auto value = [&](const char* name) -> std::string_view {
        const char* v = getenv(name);
        return v != nullptr ? std::string_view(v) : std::string_view();
    };
    std::string_view locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    // As in gettext, LANGUAGE is ignored in the C locale, so LANG=C.UTF-8 ends in German whatever
    // the list says.
    const bool cLocale = locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
    if (!cLocale) {
        std::string_view list = value("LANGUAGE");
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view tag = list.substr(0, colon);
            if (const auto language = TagLanguage(tag)) return *language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return TagLanguage(locale).value_or(Language::German);
}

// The order of the tags is the preference: "fr", "en-US", "de" gives English, as unknown tags are
// passed over.
Language LanguageFromTags(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (const auto language = TagLanguage(tag)) return *language;
    }
    return Language::German;
}

}  // namespace zx
