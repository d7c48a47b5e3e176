// Texts by key: reading the tables, the missing and empty texts, switching
// language with every bound label following, and the shipped table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"

using platform::Localization;
using platform::LocalizedText;

namespace {

// Holds the odd cases on purpose: a comment and a blank line to skip, a backslash and n that
// become a line break, an empty Russian cell, one Windows line end, and a last row that stops
// after English.
const char* Table =
    "# comment\n"
    "key\tEnglish\tRussian\tGerman\n"
    "\n"
    "modals_exit\tLeave the game?\t\xD0\x92\xD1\x8B\xD0\xB9\xD1\x82\xD0\xB8?\tSpiel verlassen?\n"
    "modals_noInet\tNo internet.\\nTry again.\t\tKein Internet.\r\n"
    "Pack_CherryPeak\tCherry Peak\n";

}  // namespace

TEST(Localization, TextsByKeyWithTheMissingAndEmptyTexts) {
    Localization loc;
    ASSERT_TRUE(loc.LoadText(Table));
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"English", "Russian", "German"}));
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    struct Case {
        const char* language;
        const char* key;
        std::string text;
    };
    // An unknown key shows itself in the text, which makes a misspelling visible on screen. An
    // empty key, an empty cell and a cell missing from a short row all give [EMPTY], with no
    // fallback to English.
    for (const Case& c : {Case{"English", "modals_noInet", "No internet.\nTry again."},
                          Case{"English", "modals_exits", "[ERROR KEY modals_exits]"},
                          Case{"English", "", "[EMPTY]"},
                          Case{"Russian", "modals_exit", "\xD0\x92\xD1\x8B\xD0\xB9\xD1\x82\xD0\xB8?"},
                          Case{"Russian", "modals_noInet", "[EMPTY]"},      // not translated yet
                          Case{"German", "modals_noInet", "Kein Internet."},  // a Windows line end is no text
                          Case{"German", "Pack_CherryPeak", "[EMPTY]"}}) {   // a short row
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        ASSERT_TRUE(loc.SetLanguage(c.language));
        EXPECT_EQ(loc.Get(c.key), c.text);
        EXPECT_EQ(loc.Get(c.key, c.language), c.text);  // the same asked by language
    }
    // The loop ended on German, so this shows that asking by language ignores the current one.
    EXPECT_EQ(loc.Get("modals_exit", "English"), "Leave the game?");  // whatever the current one
    EXPECT_EQ(loc.Get("modals_exit", "Klingon"), "[EMPTY]");
}

TEST(Localization, ABrokenTableIsRefusedWithWhereAndTheOldOneStays) {
    Localization loc;
    ASSERT_TRUE(loc.LoadText(Table, "Texts.tsv"));
    struct Case {
        const char* table;
        const char* reason;
    };
    for (const Case& c : {Case{"", "Texts.tsv: no header row"},
                          Case{"English\tRussian\n", "Texts.tsv line 1: the first row must be"},
                          Case{"key\tEnglish\tEnglish\n", "Texts.tsv line 1: language names must"},
                          Case{"key\tEnglish\na\t1\n\na\t2\n", "Texts.tsv line 4: \"a\" appears twice"},
                          Case{"key\tEnglish\na\t1\t2\n", "Texts.tsv line 2: more texts than languages"},
                          Case{"key\tEnglish\n\tlost\n", "Texts.tsv line 2: a row without a key"}}) {
        SCOPED_TRACE(c.table);
        Status s = loc.LoadText(c.table, "Texts.tsv");
        ASSERT_FALSE(s);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix; the rest of the message is free.
        EXPECT_EQ(s.Reason().rfind(c.reason, 0), 0u) << s.Reason();
        // A table refused part of the way through must not have replaced any of the texts loaded
        // before.
        EXPECT_EQ(loc.Get("modals_exit"), "Leave the game?");
    }
}

TEST(Localization, SettingALanguageRelocalizesEveryLabelThenTellsAndIsKept) {
    engine::Engine engine;
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    // The shared instance is used here because the labels follow that one and not a local object.
    Localization& loc = Localization::Instance();
    ASSERT_TRUE(loc.LoadText(Table));
    ASSERT_TRUE(loc.SetLanguage("English"));

    // Makes a label whose LocalizedText fills the Text on the same object. The object is made
    // active or inactive before the components are added, so a hidden label has never been shown.
    // The returned pointer belongs to the game object.
    auto label = [](const char* name, const char* key, bool active) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(active);
        auto* text = go->AddComponent<engine::Text>();
        go->AddComponent<LocalizedText>()->SetKey(key);
        return text;
    };
    engine::Text* shown = label("exit", "modals_exit", true);
    engine::Text* hidden = label("title", "Pack_CherryPeak", false);
    engine::Text* caption = label("caption", "modals_exit", true);
    EXPECT_EQ(shown->text, "Leave the game?");
    caption->text += " 7";  // the game adds to a label; it stays until the language changes

    std::vector<std::string> heard;
    // The handler notes what the label reads at the moment of the event, which is how the order of
    // relabelling and event is checked. It refers to local variables, while the instance outlives
    // the test, so the connection has to be cleared at the end.
    loc.LanguageChanged.Connect(engine::Delegate<void()>::Anonymous([&] { heard.push_back(shown->text); }));
    engine::LogCapture log;
    // A refused language is logged, raises no event and leaves the labels alone, including the "
    // 7" added by hand.
    EXPECT_FALSE(loc.SetLanguage("Klingon"));
    EXPECT_TRUE(log.ContainsPart("Klingon"));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(caption->text, "Leave the game? 7");

    ASSERT_TRUE(loc.SetLanguage("German"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Spiel verlassen?"}));  // the labels changed before the event
    // The label is inactive and was still rewritten: its key has no German text, so it no longer
    // reads "Cherry Peak".
    EXPECT_EQ(hidden->text, "[EMPTY]");
    // The whole text is replaced, so the added " 7" is gone; whoever adds to a label has to do it
    // again after a language change.
    EXPECT_EQ(caption->text, "Spiel verlassen?");
    EXPECT_EQ(platform::PlayerPrefs::GetString(Localization::LanguageKey), "German");

    // Hidden labels follow too, and showing one again leaves what the game wrote since.
    engine::Text* late = label("late", "modals_exit", true);
    late->gameObject()->SetActive(false);
    ASSERT_TRUE(loc.SetLanguage("Russian"));
    EXPECT_EQ(late->text, "\xD0\x92\xD1\x8B\xD0\xB9\xD1\x82\xD0\xB8?");
    late->text += " 7";
    late->gameObject()->SetActive(true);
    // Becoming active must not write the text again, or the " 7" added while hidden would be lost.
    EXPECT_EQ(late->text, "\xD0\x92\xD1\x8B\xD0\xB9\xD1\x82\xD0\xB8? 7");
    engine::Destroy(late->gameObject());
    loc.SetLanguage("English");  // destroyed labels are let go of

    // Drops the handler before the variables it refers to go out of scope.
    loc.LanguageChanged.Clear();
    platform::PlayerPrefs::Uninstall();
}

namespace {

// What a text must keep of its English one: the placeholders the game fills in
// ("{0}", the level's "#") and its line breaks.
std::string Marks(const std::string& text) {
    // Collects the marks in order of appearance. "Level #: {0}" gives "#{0}", which is sorted
    // before it is returned.
    std::string marks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' || text[i] == '\n') marks += text[i];
        else if (text[i] == '{') {
            // A placeholder is copied whole with its braces, then the loop jumps to the closing
            // one, so a "#" inside braces is not counted a second time. An opening brace without
            // its partner returns a marker at once, which differs from the marks of a well-formed
            // English text.
            std::size_t close = text.find('}', i);
            if (close == std::string::npos) return marks + "{unclosed";
            marks += text.substr(i, close - i + 1);
            i = close;
        }
    }
    // Sorting lets a translation change the order of its placeholders: "{0} of {1}" and "{1}: {0}"
    // both end as "01{{}}". A missing or doubled one still differs.
    std::sort(marks.begin(), marks.end());
    return marks;
}

}  // namespace

TEST(Localization, TheShippedTableHasEveryKeyInTheGamesFiveLanguages) {
    Localization loc;
    auto file = platform::Resources::Find(Localization::TablePath);
    ASSERT_TRUE(file);
    Status loaded = loc.LoadFile(*file);
    ASSERT_TRUE(loaded) << loaded.Reason();
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    const std::vector<std::string> five = {"English", "Russian", "Spanish", "French", "German"};
    // Compares the order of the columns as well as their names, and stops here if they differ,
    // since the checks below rely on these five.
    ASSERT_EQ(loc.Languages(), five);

    // The keys the code asks for by name; the screens' own labels are in the table with them.
    std::vector<std::string> used = {"modals_exit",  "modals_noInet",         "modals_login",
                                     "modals_logout", "modals_redirectToStore", "modals_redirectToMail",
                                     "modals_toMenu", "modals_notEnough",       "wsettings_connect",
                                     "wsettings_disconnect", "push_furnace_title", "push_furnace_body",
                                     "push_daily_box_title", "push_daily_box_body", "language_name"};
    // The names are joined to "Pack_" to form the keys, as in Pack_CherryPeak.
    for (const char* candy : {"CaramelCaneForest", "CaramelKingdom", "CherryPeak", "ChocolateShores", "CreamCave",
                              "GrassIsland", "HoneyWaterfall", "LicoriceValley", "MarshmallowHighlands", "MilkyWay",
                              "MintGardens", "SugarMountains", "CoconutBeach", "CupcakeCity", "MentholVillage",
                              "VanillaLowlands", "PurpleMacaroon", "GreenDottedCandie", "MandMs", "MilkChocolate",
                              "MilkDonut", "PinkStripedCandie", "SpiralPinkBlue", "RedBear", "StarCandie",
                              "StrawberryDonut", "StrawberryMacaroon"})
        used.push_back(std::string("Pack_") + candy);
    for (const auto& key : used) EXPECT_TRUE(loc.HasKey(key)) << key;

    // Every key, in every language: a key added in English alone fails here until it is translated.
    for (const std::string& key : loc.Keys()) {
        const std::string english = loc.Get(key, "English");
        for (const std::string& language : five) {
            const std::string text = loc.Get(key, language);
            // A missing text is recorded without ending the test, so one run lists every gap in
            // the table.
            if (text == Localization::EmptyText) ADD_FAILURE() << language << " has no text for " << key;
            else EXPECT_EQ(Marks(text), Marks(english)) << language << " " << key << ": " << text;
        }
    }
    // Each language names itself differently, so the language window tells them apart.
    std::vector<std::string> names;
    for (const std::string& language : five) names.push_back(loc.Get("language_name", language));
    // adjacent_find sees only equal neighbours, so the names must be sorted for it to find every
    // duplicate.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}
