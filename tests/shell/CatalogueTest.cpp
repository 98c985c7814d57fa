// The language catalogues: reading PO files, looking texts up, and the
// language chosen from the environment as gettext chooses it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "shell/Catalogue.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

// Follows a translation from PO text to the screen's character set, and then the choice of
// language. ParsePo turns the text into entries, a Catalogue is built from a language and those
// entries, and lookups go by the German text, with a context where one is given. Ids are passed in
// UTF-8 and answers come back in CP437. The built-in English catalogue is held against the PO file
// in the source tree, and the last tests settle which language wins for given environment
// variables, browser tags or option names.
std::vector<PoEntry> Parse(std::string_view po) {
    std::vector<PoEntry> entries;
    std::string error;
    EXPECT_TRUE(ParsePo(po, entries, error)) << error;
    return entries;
}

TEST(PoFiles, EntriesWithContextsContinuationsEscapesAndFuzzyMarks) {
    const auto entries = Parse(
        "# A comment\n"
        "msgid \"\"\n"
        "msgstr \"\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#: src/screens/MenuScreen.cpp:14\n"
        "msgid \"Beenden\"\n"
        "msgstr \"Quit\"\n"
        "\n"
        "msgctxt \"yes/no\"\n"
        "msgid \"Ja\"\n"
        "msgstr \"Yes\"\n"
        "\n"
        "#, fuzzy\n"
        "msgid \"Nein\"\n"
        "msgstr \"No\"\n"
        "\n"
        "msgid \"Laden\"\n"
        "msgstr \"Load\"\n"
        "msgid \"Neu\"\n"
        "msgstr \"\"\n");
    // Stops the test on a wrong count, since the checks below index the entries. The six are the
    // header, Beenden, Ja, Nein, Laden and Neu.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].id, "") << "the header";
    EXPECT_EQ(entries[1].id, "Beenden");
    EXPECT_EQ(entries[1].text, "Quit");
    // The line of the msgid itself, not of the reference comment above it.
    EXPECT_EQ(entries[1].line, 7);
    EXPECT_FALSE(entries[1].fuzzy);
    EXPECT_EQ(entries[2].context, "yes/no");
    // The parser keeps a fuzzy entry and only marks it; leaving it out is up to the catalogue.
    EXPECT_TRUE(entries[3].fuzzy);
    EXPECT_EQ(entries[3].id, "Nein");
    EXPECT_EQ(entries[4].text, "Load");
    EXPECT_EQ(entries[5].id, "Neu") << "an entry that follows without a blank line";
    EXPECT_EQ(entries[5].text, "");
}

// The pieces join with nothing between them, so the blank after "lautet" has to stand inside the
// quotes. An empty first string followed by more is an ordinary id, not the header.
TEST(PoFiles, ContinuedStringsJoinAndEscapesAreRead) {
    const auto entries = Parse("msgid \"\"\n\"Wie lautet \"\n\"Ihr \\\"Name\\\" ?\"\nmsgstr \"a \\\\ b\\n\\tc\"\n");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, "Wie lautet Ihr \"Name\" ?");
    EXPECT_EQ(entries[0].text, "a \\ b\n\tc");
}

TEST(PoFiles, MalformedFilesAreRefusedWithTheirLine) {
    const struct {
        const char* po;
        const char* error;
    } cases[] = {
        {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"\"\n", "line 2: an entry without msgstr"},
        {"msgstr \"x\"\n", "line 1: msgstr without msgid"},
        {"msgid \"a\"\nmsgid \"b\"\n", "line 2: a second msgid"},
        {"msgid \"a\"\nmsgstr \"x\"\nmsgstr \"y\"\n", "line 3: a second msgstr"},
        {"msgid \"a\nmsgstr \"\"\n", "line 1: a string must stand in double quotes"},
        {"msgid \"a\\q\"\nmsgstr \"\"\n", "line 1: an unknown escape \\q"},
        {"msgid \"a\"b\"\nmsgstr \"\"\n", "line 1: an unescaped double quote"},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"\"\n", "line 2: plural forms are not used by the game"},
        {"\"loose\"\n", "line 1: a string outside an entry"},
        {"msgid \"a\"\nmsgstr \"\"\nnonsense\n", "line 3: unknown line"},
        {"msgid \"a\"\n", "line 1: an entry without msgstr"},
    };
    for (const auto& c : cases) {
        // One entry is there beforehand, so the size check below notices both a cleared list and
        // entries added before the error was met.
        std::vector<PoEntry> entries{PoEntry{}};
        std::string error;
        EXPECT_FALSE(ParsePo(c.po, entries, error)) << c.po;
        EXPECT_EQ(error, c.error) << c.po;
        EXPECT_EQ(entries.size(), 1u) << "the entries stay as they were";
    }
}

TEST(Catalogues, TranslatedTextsInCp437AndTheGermanOneWhereThereIsNone) {
    const auto entries = Parse(
        "msgid \"Beenden\"\nmsgstr \"Quit\"\n\n"
        "msgctxt \"box\"\nmsgid \"Ja\"\nmsgstr \"Yes\"\n\n"
        "#, fuzzy\nmsgid \"Nein\"\nmsgstr \"No\"\n\n"
        "msgid \"Gewählter Stein\"\nmsgstr \"Chosen stone\"\n");
    const Catalogue english(Language::English, entries);
    EXPECT_EQ(english.Text("Beenden"), "Quit");
    EXPECT_EQ(english.Text("Gewählter Stein"), "Chosen stone");
    EXPECT_EQ(english.Text("box", "Ja"), "Yes");
    EXPECT_EQ(english.Text("Ja"), "Ja") << "a context tells entries apart";
    EXPECT_EQ(english.Text("Nein"), "Nein") << "a fuzzy entry is not a translation";
    // With no translation the German id itself is the answer, still converted: the two UTF-8 bytes
    // of ä become the single byte 0x84.
    EXPECT_EQ(english.Text("Wählen Sie den Level !!!"), "W\x84hlen Sie den Level !!!");
    EXPECT_TRUE(english.Has("box", "Ja"));
    // Text cannot tell a missing translation from one that equals the German; Has can.
    EXPECT_FALSE(english.Has({}, "Nein"));

    // Given the same entries, a German catalogue ignores their translations and only converts the
    // ids.
    const Catalogue german(Language::German, entries);
    EXPECT_EQ(german.Text("Beenden"), "Beenden");
    EXPECT_EQ(german.Text("Gewählter Stein"), "Gewählter Stein"_cp);
    EXPECT_EQ(german.Text("Gewählter Stein").data(), german.Text("Gewählter Stein").data())
        << "the converted text is kept, so views of it stay valid";
}

TEST(Catalogues, TheBuiltInEnglishCatalogueReadsAndFitsTheFont) {
    const Catalogue& english = Catalogue::Of(Language::English);
    EXPECT_EQ(english.language(), Language::English);
    EXPECT_EQ(Catalogue::Of(Language::German).language(), Language::German);
    EXPECT_TRUE(english.Has({}, "Beenden"));
    EXPECT_EQ(english.Text("Beenden"), "Quit");

    // Every translation in the font: the game shows CP437, and no letter may
    // turn into a question mark on the way.
    std::ifstream file(std::string(ZX_SOURCE_DIR) + "/po/en.po", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string po((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<PoEntry> entries;
    std::string error;
    ASSERT_TRUE(ParsePo(po, entries, error)) << error;
    std::set<std::string> ids;
    for (const PoEntry& entry : entries) {
        if (entry.id.empty()) continue;
        // The separator keeps pairs apart that would otherwise run together, such as context "a"
        // with id "bc" and context "ab" with id "c".
        EXPECT_TRUE(ids.insert(entry.context + '\x04' + entry.id).second) << "twice: " << entry.id;
        EXPECT_FALSE(entry.text.empty()) << "untranslated: " << entry.id;
        // A letter that CP437 lacks does not survive the way there and back, so the result differs
        // from the original.
        EXPECT_EQ(Cp437ToUtf8(Utf8ToCp437(entry.text)), entry.text) << "not in the font: " << entry.text;
        // Ties the built-in catalogue to the file: a text changed in only one of them fails here,
        // as does a fuzzy entry whose text is not the German one.
        EXPECT_EQ(english.Text(entry.context, entry.id), Utf8ToCp437(entry.text));
    }
}

// The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty. If it is C or
// there is none, the result is German and LANGUAGE is not heeded. Otherwise the first known
// language in LANGUAGE wins: "fr:en" gives English, while "fr:it" names none and leaves the choice
// to the locale. Language codes must match whole, so "ens_XX" is not English.
TEST(Languages, ChosenFromTheEnvironmentAsGettextChooses) {
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Language::German},
        {nullptr, nullptr, nullptr, "C", Language::German},
        {nullptr, nullptr, nullptr, "POSIX", Language::German},
        {nullptr, nullptr, nullptr, "C.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, nullptr, "en", Language::English},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", Language::German},
        {nullptr, nullptr, nullptr, "ens_XX", Language::German},
        {nullptr, "de_AT.UTF-8", nullptr, "en_US.UTF-8", Language::German},
        {nullptr, nullptr, "en_US.UTF-8", "de_DE.UTF-8", Language::English},
        {nullptr, "", "en_US.UTF-8", "de_DE.UTF-8", Language::English},
        {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", Language::English},
        {"fr:en", nullptr, nullptr, "fr_FR.UTF-8", Language::English},
        {"fr:it", nullptr, nullptr, "en_US.UTF-8", Language::English},
        {"de", nullptr, nullptr, "en_US.UTF-8", Language::German},
        {"en", nullptr, nullptr, "C", Language::German},
        {"en", nullptr, nullptr, nullptr, Language::German},
    };
    for (const auto& c : cases) {
        const std::map<std::string, const char*> env = {
            {"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
        // Looking names up with at() makes a request for any variable besides these four throw,
        // which fails the test.
        const Language got = LanguageFromEnvironment([&](const char* name) { return env.at(name); });
        EXPECT_EQ(got, c.expected) << "LANGUAGE=" << (c.language ? c.language : "-")
                                   << " LC_ALL=" << (c.lcAll ? c.lcAll : "-")
                                   << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "-")
                                   << " LANG=" << (c.lang ? c.lang : "-");
    }
}

// The first tag with a known language wins, whatever its region or letter case, and German is the
// fallback. Option names are stricter: "EN" is refused, and an unknown name gives no language
// instead of German.
TEST(Languages, BrowserTagsAndOptionNames) {
    EXPECT_EQ(LanguageFromTags({"en-GB", "de"}), Language::English);
    EXPECT_EQ(LanguageFromTags({"fr-FR", "EN-us"}), Language::English);
    EXPECT_EQ(LanguageFromTags({"de-CH", "en"}), Language::German);
    EXPECT_EQ(LanguageFromTags({"fr", "it"}), Language::German);
    EXPECT_EQ(LanguageFromTags({}), Language::German);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    EXPECT_EQ(LanguageNamed("de"), Language::German);
    EXPECT_EQ(LanguageNamed("fr"), std::nullopt);
    EXPECT_EQ(LanguageNamed("EN"), std::nullopt);
    EXPECT_EQ(LanguageName(Language::English), "en");
    EXPECT_EQ(LanguageName(Language::German), "de");
}

}  // namespace
}  // namespace zx
