// The high-contrast choice: stored in the preferences file, told to listeners
// on a change, and set from the settings at start.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ContrastSetting.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "platform/SqlitePreferences.h"
#include "support/TestPaths.h"

namespace {

using platform::ContrastSetting;
using platform::PlayerPrefs;

// Ties the installed preferences to a scope. Opening a second one on the same file plays the part
// of a restart, and the destructor leaves nothing installed for whatever runs next.
struct Installed {
    explicit Installed(const std::filesystem::path& file) {
        PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(file));
    }
    ~Installed() { PlayerPrefs::Uninstall(); }
};

TEST(ContrastSetting, IsStoredAcrossARestartAndEachChangeIsToldOnce) {
    testsupport::TempDir dir;
    std::vector<bool> told;
    // Kept in a variable so that the same handler can be disconnected below: the signal is static,
    // while told is gone when the test ends.
    auto listener = engine::Signal<bool>::Handler::Anonymous([&](bool on) { told.push_back(on); });
    ContrastSetting::changed.Connect(listener);
    {
        Installed prefs(dir / "prefs.sqlite");
        EXPECT_FALSE(ContrastSetting::IsOn());  // off until chosen
        ContrastSetting::Set(true);
        // Repeats the stored value and must stay silent, which is why told ends with a single true
        // for two calls.
        ContrastSetting::Set(true);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("HighContrast"), 1.0f);
    }
    {
        Installed prefs(dir / "prefs.sqlite");
        EXPECT_TRUE(ContrastSetting::IsOn());
        ContrastSetting::Set(false);
        EXPECT_FALSE(ContrastSetting::IsOn());
    }
    ContrastSetting::changed.Disconnect(listener);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ContrastSetting::IsOn());  // nothing installed: the plain look
}

TEST(ContrastSetting, TheSettingAtStartBecomesTheStoredChoice) {
    const struct {
        std::optional<const char*> setting;
        bool storedBefore;
        bool after;
    } cases[] = {
        {std::nullopt, true, true}, {"on", false, true}, {"off", true, false}, {"1", false, true}, {"maybe", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.value_or("(none)"));
        testsupport::TempDir dir;
        Installed prefs(dir / "prefs.sqlite");
        ContrastSetting::Set(c.storedBefore);
        platform::Settings settings;
        if (c.setting) settings.Set(platform::Settings::HighContrast, *c.setting);
        ContrastSetting::ApplySetting(settings);
        // "on" and "1" switch it on and "off" switches it off, while no setting and "maybe" keep
        // what was stored. Those last two start from true, so a fall back to off would show.
        EXPECT_EQ(ContrastSetting::IsOn(), c.after);
    }
}

}  // namespace
