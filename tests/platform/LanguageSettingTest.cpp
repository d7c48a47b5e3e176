// The language setting: a name or code of the tables' languages becomes the
// player's choice and the system language, so a first launch agrees.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "platform/LanguageSetting.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"

using platform::LanguageSetting;
using platform::Localization;

// Each case starts from English and applies one setting, then checks the three places it must
// reach: the current language, the stored preference and the system language. Preferences are kept
// in memory, so the stored choice of whoever runs the test is not touched.
TEST(LanguageSetting, ANameOrCodeInAnyCaseBecomesTheChoiceAndTheSystemLanguage) {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    Localization& loc = Localization::Instance();
    ASSERT_TRUE(loc.LoadText("key\tEnglish\tRussian\tFrench\tKlingon\nk\ta\tb\tc\td\n"));
    ASSERT_TRUE(loc.SetLanguage("English"));
    struct Case {
        const char* given;
        const char* language;  // "" when refused: the choice stays
        const char* system;
    } cases[] = {{"French", "French", "fr"}, {"ru", "Russian", "ru"},  {"FRENCH", "French", "fr"},
                 {"Klingon", "Klingon", "en"}, {"German", "", "en"},    // not in these tables
                 {"", "", "en"},             {"e", "", "en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Without this reset a refused value would leave the previous case's language in place and
        // the expected "English" would be wrong.
        ASSERT_TRUE(loc.SetLanguage("English"));
        platform::Application::OverrideSystemLanguage("en");
        platform::Settings settings;
        settings.Set(platform::Settings::Language, c.given);
        LanguageSetting::ApplySetting(settings);
        const std::string expected = *c.language ? c.language : "English";
        EXPECT_EQ(loc.CurrentLanguage(), expected);
        EXPECT_EQ(platform::PlayerPrefs::GetString(Localization::LanguageKey, ""), expected);
        // Klingon is a column of the table and so becomes the choice, yet the system language
        // stays "en". A refused value such as "e", a mere beginning of a name, changes neither.
        EXPECT_EQ(platform::Application::SystemLanguage(), c.system);
    }
    // The override and the installed preferences belong to the whole process and would otherwise
    // reach later tests.
    platform::Application::OverrideSystemLanguage("");
    platform::PlayerPrefs::Uninstall();
}
