// The high-contrast choice: stored in the preferences file, told to listeners
// on a change, and set from the settings at start; and the interface's look that follows it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/ContrastLook.h"
#include "platform/ContrastSetting.h"
#include "platform/Palette.h"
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

namespace {
// A label as the look is asked about it: its own colour, and what the draw made of it.
struct Label {
    engine::Text text;
    engine::DrawCommand drawn;
};
}  // namespace

TEST(ContrastLook, WhileItIsOnEveryTextReadsInInkOrIsRingedInItAndLocksTakeTheirVariant) {
    testsupport::TempDir dir;
    Installed prefs(dir / "prefs.sqlite");
    engine::Engine engine;
    auto* look = engine::GameObject::Create("look")->AddComponent<platform::ContrastLook>();
    EXPECT_EQ(engine.uiLook(), look);
    const auto plain = engine::Texture::Create(1, 1, {0, 0, 0, 255}, "padlock");
    const auto inked = engine::Texture::Create(1, 1, {0, 0, 0, 255}, "padlock-hc");
    platform::ContrastLook::AddVariant("padlock", [inked] { return inked; });
    const engine::Color ink = platform::palette::Ink;
    struct Case {
        const char* what;
        engine::Color own;    // the text's colour
        float fade;           // of the groups above it
        engine::Color color;  // drawn, in the look
        float outline;        // pixels of outline, in ink when there is one
    } cases[] = {
        {"cocoa words", platform::palette::Cocoa, 1, ink, 0},
        {"raspberry words on a fade", platform::palette::Raspberry, 0.5f, ink.WithAlpha(0.5f), 0},
        {"a closed level's pale number", platform::palette::Cocoa.WithAlpha(0.55f), 1, ink, 0},
        {"white words", engine::Color::White(), 1, engine::Color::White(), 2},
        {"cream words on a fade", platform::palette::Cream, 0.25f, platform::palette::Cream.WithAlpha(0.25f), 2},
    };
    for (bool on : {false, true}) {
        ContrastSetting::Set(on);
        EXPECT_EQ(look->Picture(plain), on ? inked : plain);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (on ? ", on" : ", off"));
            Label label;
            label.text.color = c.own;
            label.drawn.color = c.own.WithAlpha(c.own.a * c.fade);
            look->Adjust(label.text, label.drawn, 0.5f);
            const engine::Color want = on ? c.color : c.own.WithAlpha(c.own.a * c.fade);
            EXPECT_NEAR(label.drawn.color.r, want.r, 1e-4f);
            EXPECT_NEAR(label.drawn.color.b, want.b, 1e-4f);
            EXPECT_NEAR(label.drawn.color.a, want.a, 1e-4f);
            EXPECT_FLOAT_EQ(label.drawn.outlinePixels, on ? c.outline : 0);
            if (on && c.outline > 0) EXPECT_NEAR(label.drawn.outlineColor.a, c.fade, 1e-4f);
        }
    }
    ContrastSetting::Set(false);
}
