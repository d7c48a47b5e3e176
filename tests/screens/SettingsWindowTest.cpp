// The settings window on the real window layer: the switches and what they
// store and apply, the language arrows and window, the rating offer, the
// feedback mail and the sign-in against the folder games platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayerDataScene.h"
#include "database/AndroidServiceSave.h"
#include "database/CloudSave.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "platform/Application.h"
#include "platform/FolderGamesPlatform.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/NetworkReachability.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "platform/SqlitePreferences.h"
#include "platform/Vibrator.h"
#include "scenesupport/SoundRecorder.h"
#include "scenesupport/WindowHarness.h"
#include "screens/AudioClips.h"
#include "screens/DialogModal.h"
#include "screens/InfoModal.h"
#include "screens/LanguagePanel.h"
#include "screens/SettingApi.h"
#include "screens/TextAutoLength.h"
#include "screens/ToggleSwitch.h"
#include "screens/UIModal.h"
#include "screens/WLanguageSelector.h"
#include "screens/WRateOffer.h"
#include "screens/WSettings.h"
#include "support/TestPaths.h"

using platform::PlayerPrefs;
using testsupport::SoundRecorder;
using testsupport::WindowHarness;
using Type = WSettings::TogglesType;

namespace {

// Returns null both when no window is registered under the type and when its root has no component
// W. The tests dereference the result directly, so they rely on the layer having built that
// window.
template <typename W>
W* WindowOf(UIWindow::WindowType type) {
    engine::GameObject* root = UIWindow::Instance()->FindWindowByType(type);
    return root ? root->GetComponent<W>() : nullptr;
}

// Lets 0.2 s of engine time pass after the request, so the caller looks at a window that has
// already had its first frames.
void Open(WindowHarness& h, UIWindow::WindowType type) {
    h.layer.windows->OpenWindow(type, true);
    h.Seconds(0.2f);
}

// Returns null when the window has no switch of that type; the callers dereference it unchecked.
// The pointer belongs to the window's list and is valid only as long as the window.
ToggleSwitch* Switch(WSettings& settings, Type type) {
    for (auto& t : settings.toggles)
        if (t->type == type) return t.get();
    return nullptr;
}

void Press(const engine::Handle<engine::Button>& button, WindowHarness& h) {
    // A failed ASSERT leaves this helper but not the test that called it, so the lines after a
    // Press still run when the button is missing.
    ASSERT_TRUE(button);
    button->Click();
    h.Frame();
}

DialogModal& Dialog() { return *UIModal::Instance()->dialogModal; }
InfoModal& Info() { return *UIModal::Instance()->infoModal; }

// Takes every address the game asks the device to open.
struct OpenedAddresses {
    std::vector<std::string> opened;
    OpenedAddresses() {
        // The opener captures `this`, so the destructor has to take it out before the list goes.
        // It returns true, as if the device had opened the address.
        platform::Application::SetUrlOpener([this](const std::string& a) {
            opened.push_back(a);
            return true;
        });
    }
    ~OpenedAddresses() { platform::Application::SetUrlOpener(nullptr); }
};

// The callback reads `reachable` through `this` at each query, so a test can cut or restore the
// network halfway by setting the field. It must be uninstalled before the object dies.
struct Network {
    bool reachable = true;
    Network() { platform::NetworkReachability::Install([this] { return reachable; }); }
    ~Network() { platform::NetworkReachability::Install(nullptr); }
};

// A vibrator that notes every request.
struct VibratorSpy {
    struct Device : platform::Vibrator::Device {
        std::vector<int>* log;
        bool HasVibrator() override { return true; }
        void Vibrate(int ms) override { log->push_back(ms); }
    };
    std::vector<int> vibrations;
    VibratorSpy() {
        auto d = std::make_unique<Device>();
        // The device itself is given away to Vibrator, so it writes into the spy's own list, which
        // the test can read without reaching the device.
        d->log = &vibrations;
        platform::Vibrator::Install(std::move(d));
    }
    ~VibratorSpy() { platform::Vibrator::Install(nullptr); }
};

// Puts a table of languages in place for the test and the shipped one back after.
struct Languages {
    // The tables are shared by the whole process, so the test's languages hold for every window
    // built afterwards. Tests declare this before the harness, which puts the shipped table back
    // after the windows are gone.
    explicit Languages(const std::string& table) {
        EXPECT_TRUE(platform::Localization::Instance().LoadText(table));
    }
    ~Languages() {
        auto& loc = platform::Localization::Instance();
        EXPECT_TRUE(loc.LoadFile(testsupport::AssetsDir() / platform::Localization::TablePath));
        // Reloading the table is not relied on to reset the choice. Without this line a test that
        // ended in German would leave the next one starting there.
        loc.SetLanguage("English");
    }
};

// Tab-separated, with a header row naming the languages and then one row per key. The column order
// is the order the arrows and the language panels follow, so index 2 is German in the tests below.
// The sign-in text differs in German alone, which makes a switch to it visible.
const char* ThreeLanguages =
    "key\tEnglish\tRussian\tGerman\n"
    "language_name\tEnglish\t\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9\tDeutsch\n"
    "wsettings_connect\tSign in\tSign in\tAnmelden\n";

}  // namespace

TEST(SettingsWindow, AFirstLaunchStoresNothingAndHasSoundMusicAndVibrationOn) {
    // Declared before the harness, so the recording player is there when the sound layer is built
    // and is uninstalled after the engine is gone.
    SoundRecorder sound;
    WindowHarness h;
    testsupport::BuildSoundLayer();
    h.Frame();
    Open(h, UIWindow::WindowType::Settings);
    WSettings& settings = *WindowOf<WSettings>(UIWindow::WindowType::Settings);
    for (Type type : {Type::Sound, Type::Music, Type::Haptic}) {
        SCOPED_TRACE(WSettings::ToString(type));
        EXPECT_TRUE(Switch(settings, type)->isOn());
        // The switch is on although no key exists: on is the default when nothing is stored, and
        // opening the window must not write that default.
        EXPECT_FALSE(PlayerPrefs::HasKey(WSettings::ToString(type)));
    }
    // Unlike the other three, this switch is off when nothing is stored.
    EXPECT_FALSE(Switch(settings, Type::HighContrast)->isOn());
    EXPECT_EQ(sound.player().MusicVolume(), 1.0f);
    EXPECT_EQ(sound.player().SoundVolume(), 1.0f);
    EXPECT_EQ(sound.Loops(), std::vector<std::string>{AudioClips::Ambient});
}

TEST(SettingsWindow, MusicSwitchedOffIsStoredAndTheNextStartPlaysItSilent) {
    testsupport::TempDir dir;
    // Each run stands for one start of the game, with a new player and engine. The preferences
    // file in `dir` is what the two runs share, so anything the second one knows must have been
    // stored by the first.
    auto run = [&](const std::function<void(WindowHarness&, SoundRecorder&)>& play) {
        SoundRecorder sound;
        WindowHarness h;
        // Replaces the memory store that the harness installed while it was built. It has to come
        // before the sound layer, so that the music starts under the stored switch.
        PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(dir / "prefs.sqlite"));
        testsupport::BuildSoundLayer();
        h.Frame();
        play(h, sound);
    };
    run([](WindowHarness& h, SoundRecorder& sound) {
        Open(h, UIWindow::WindowType::Settings);
        WSettings& settings = *WindowOf<WSettings>(UIWindow::WindowType::Settings);
        Press(Switch(settings, Type::Music)->clickZone, h);
        EXPECT_FALSE(Switch(settings, Type::Music)->isOn());
        // The fallback of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(PlayerPrefs::GetFloat("Music", -1), 0.0f);
        EXPECT_EQ(sound.player().MusicVolume(), 0.0f);
        // Sound is another switch: it stays on and unstored.
        EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
        EXPECT_EQ(sound.player().SoundVolume(), 1.0f);
    });
    run([](WindowHarness& h, SoundRecorder& sound) {
        // Looked at before the settings window is opened, so the silence must come from the start
        // itself and not from the window applying its switches.
        auto playing = sound.player().Playing();
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(sound.player().ClipOf(playing[0]), AudioClips::Ambient);
        // The loop is running but heard at 0: switched-off music is muted, not left unstarted.
        EXPECT_EQ(sound.player().HeardVolume(playing[0]), 0.0f);
        Open(h, UIWindow::WindowType::Settings);
        EXPECT_FALSE(Switch(*WindowOf<WSettings>(UIWindow::WindowType::Settings), Type::Music)->isOn());
    });
}

TEST(SettingsWindow, SoundAndMusicSwitchedOffShowTheirStruckBadgeAndTheNextStartToo) {
    testsupport::TempDir dir;
    for (bool again : {false, true}) {
        SCOPED_TRACE(again ? "the next start" : "switched off");
        WindowHarness h;
        PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(dir / "prefs.sqlite"));
        Open(h, UIWindow::WindowType::Settings);
        WSettings& settings = *WindowOf<WSettings>(UIWindow::WindowType::Settings);
        for (Type type : {Type::Sound, Type::Music}) {
            SCOPED_TRACE(WSettings::ToString(type));
            ToggleSwitch& s = *Switch(settings, type);
            ASSERT_TRUE(s.onIcon && s.offIcon);
            if (!again) {
                EXPECT_EQ(s.offIcon->color.a, 0.0f);
                Press(s.clickZone, h);
                h.Seconds(s.tweenTime + 0.05f);
            }
            EXPECT_EQ(s.offIcon->color.a, 1.0f) << "the struck badge shows";
            EXPECT_EQ(s.onIcon->color.a, 0.0f);
        }
        // Vibration and contrast have one badge: it shows whatever their state.
        EXPECT_FALSE(Switch(settings, Type::Haptic)->offIcon);
    }
}

TEST(SettingsWindow, VibrationSwitchedOnVibratesOnceFor100msAndOffDoesNot) {
    VibratorSpy vibrator;
    WindowHarness h;
    // Stored as off before the window opens, so that the first press switches on; with nothing
    // stored the switch would begin on.
    PlayerPrefs::SetFloat("Haptic", 0.0f);
    Open(h, UIWindow::WindowType::Settings);
    ToggleSwitch& haptic = *Switch(*WindowOf<WSettings>(UIWindow::WindowType::Settings), Type::Haptic);
    ASSERT_FALSE(haptic.isOn());
    Press(haptic.clickZone, h);
    // One press gives one request of 100 ms; a second entry would mean that both the switch and
    // its handler asked for it.
    EXPECT_EQ(vibrator.vibrations, std::vector<int>{100});
    EXPECT_EQ(PlayerPrefs::GetFloat("Haptic", -1), 1.0f);
    Press(haptic.clickZone, h);
    // The list is unchanged from the check above, so switching off added no request.
    EXPECT_EQ(vibrator.vibrations, std::vector<int>{100});
    EXPECT_EQ(PlayerPrefs::GetFloat("Haptic", -1), 0.0f);
}

TEST(SettingsWindow, TheArrowsGoRoundTheLanguagesOfTheTables) {
    Languages languages(ThreeLanguages);
    WindowHarness h;
    Open(h, UIWindow::WindowType::Settings);
    WSettings& settings = *WindowOf<WSettings>(UIWindow::WindowType::Settings);
    // One icon for each language of the table, which the flag check below depends on.
    ASSERT_EQ(settings.icons.size(), 3u);
    auto& loc = platform::Localization::Instance();
    struct Case {
        const char* from;
        bool forward;
        const char* to;
    };
    // With English 0, Russian 1 and German 2, forward from 2 wraps to 0 and back from 0 wraps to
    // 2.
    const Case cases[] = {
        {"English", true, "Russian"},
        {"German", true, "English"},  // past the last: the first
        {"English", false, "German"},  // before the first: the last
        {"Russian", false, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.forward ? " forward" : " back"));
        // The start is set behind the window's back. The arrow must therefore step from the
        // current language and not from a position it remembered: the first case ends on Russian,
        // yet the second has to go on from German.
        loc.SetLanguage(c.from);
        Press(c.forward ? settings.arrowRight : settings.arrowLeft, h);
        EXPECT_EQ(loc.CurrentLanguage(), c.to);
        ASSERT_TRUE(settings.flagIcon);
        // The expected flag is found by language name, so the check does not depend on the order
        // of the icons.
        for (const auto& icon : settings.icons) {
            if (icon.lang == c.to) {
                EXPECT_EQ(settings.flagIcon->sprite, icon.flag);
            }
        }
    }
}

TEST(SettingsWindow, TheLanguageWindowSetsTheLanguageAndMarksIt) {
    Languages languages(ThreeLanguages);
    WindowHarness h;
    Open(h, UIWindow::WindowType::Settings);
    Press(WindowOf<WSettings>(UIWindow::WindowType::Settings)->languageBtn, h);
    // The window was opened by the button and not by the Open helper, so the wait is made here.
    h.Seconds(0.2f);
    WLanguageSelector& window = *WindowOf<WLanguageSelector>(UIWindow::WindowType::LanguageSelector);
    ASSERT_TRUE(window.gameObject()->activeInHierarchy());
    ASSERT_EQ(window.panels.size(), 3u);
    // Collects every panel that bears the selected picture, so a mark left behind on the old
    // language would appear as a second name.
    auto marked = [&] {
        std::vector<std::string> chosen;
        for (auto& p : window.panels)
            if (p->panelImg->sprite == window.selectedSprite) chosen.push_back(p->language);
        return chosen;
    };
    EXPECT_EQ(marked(), std::vector<std::string>{"English"});
    Press(window.panels[2]->clickZone, h);
    EXPECT_EQ(platform::Localization::Instance().CurrentLanguage(), "German");
    EXPECT_EQ(marked(), std::vector<std::string>{"German"});
    // The settings window's flag and texts follow at once.
    WSettings& settings = *WindowOf<WSettings>(UIWindow::WindowType::Settings);
    // The settings window was not reopened in between, so its flag and label must have followed
    // the language change by themselves. The label's English text would be "Sign in".
    EXPECT_EQ(settings.flagIcon->sprite, settings.icons[2].flag);
    auto* signIn = settings.googlePlayServicesButton.localizationTmp->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(signIn->text, "Anmelden");
}

TEST(RateOffer, ShowsUntilRatedAndAfterwardsOnlyLetsTheBackBlockGo) {
    OpenedAddresses device;
    Network network;
    // These settings are global, which is why the test clears them at its end.
    platform::Settings::Current().Set(platform::Settings::StorePage, "https://example.org/store/quenby");
    WindowHarness h;
    Open(h, UIWindow::WindowType::RateUsOffer);
    WRateOffer& offer = *WindowOf<WRateOffer>(UIWindow::WindowType::RateUsOffer);
    ASSERT_TRUE(offer.gameObject()->activeInHierarchy());
    Press(offer.rateUs, h);
    // The offer counts as rated from this press on, before the player has answered the question
    // about leaving for the store.
    EXPECT_TRUE(WRateOffer::IsRated());
    EXPECT_FALSE(offer.gameObject()->activeInHierarchy());
    ASSERT_TRUE(Dialog().IsOpened());
    EXPECT_EQ(Dialog().tmpLocalization->Key(), "modals_redirectToStore");
    Press(Dialog().okButton, h);
    // The address is opened by the dialog's OK, and exactly once.
    EXPECT_EQ(device.opened, std::vector<std::string>{"https://example.org/store/quenby"});

    Open(h, UIWindow::WindowType::RateUsOffer);
    EXPECT_FALSE(offer.gameObject()->activeInHierarchy());
    // The request to open still goes through the window manager, so besides the hidden offer the
    // test checks that neither a back block nor an open window is left over.
    EXPECT_FALSE(h.layer.windows->IsBackBlockShown());
    EXPECT_FALSE(h.layer.windows->IsWindowAnyOpened());
    platform::Settings::Current().Clear();
}

TEST(FeedbackMail, TheSubjectIsEscapedAndOnlyAPlainAddressIsMailed) {
    struct Escape {
        const char* text;
        const char* escaped;
    };
    // Escaping works on bytes: a character of two UTF-8 bytes becomes two escapes, and a space
    // becomes %20, not a plus. An empty text stays empty.
    for (const Escape& e : {Escape{"[FEEDBACK]Quenby Rope Puzzle", "%5BFEEDBACK%5DQuenby%20Rope%20Puzzle"},
                            Escape{"a+b c&d=e", "a%2Bb%20c%26d%3De"}, Escape{"\xC3\xBC", "%C3%BC"}, Escape{"", ""}})
        EXPECT_EQ(SettingApi::MyEscapeURL(e.text), e.escaped) << e.text;
    EXPECT_EQ(SettingApi::MailLink("help@quenby.example"),
              "mailto:help@quenby.example?subject=%5BFEEDBACK%5DQuenby%20Rope%20Puzzle&body=");

    struct Address {
        const char* address;
        bool mailed;
    };
    // The refused ones would change the mail if put into the link as they are: `?` and `&` could
    // bring in further fields, a comma a second recipient, and a line break a further header. The
    // rest are malformed, with no name before the sign, no dot in the domain, a leading hyphen or
    // an empty part between dots.
    const Address addresses[] = {
        {"help@quenby.example", true},        {"first.last+games@mail.co.uk", true},
        {"help@quenby.example?cc=x@y.z", false}, {"help@quenby.example&bcc=x", false},
        {"two@a.org,three@b.org", false},      {"no at sign", false},
        {"@quenby.example", false},            {"help@localhost", false},
        {"help@-quenby.example", false},       {"help@quenby..example", false},
        {"help@quenby.example\r\nBcc: x@y.z", false},
    };
    OpenedAddresses device;
    Network network;
    WindowHarness h;
    for (const Address& a : addresses) {
        SCOPED_TRACE(a.address);
        // Emptied on each pass, so the size check counts what this one address caused.
        device.opened.clear();
        platform::Settings::Current().Set(platform::Settings::FeedbackMail, a.address);
        SettingApi::SendMail();
        // The question is asked for a refused address too; the difference shows after OK, when
        // nothing is opened.
        ASSERT_TRUE(Dialog().IsOpened());
        EXPECT_EQ(Dialog().tmpLocalization->Key(), "modals_redirectToMail");
        Press(Dialog().okButton, h);
        EXPECT_EQ(device.opened.size(), a.mailed ? 1u : 0u);
        if (a.mailed && !device.opened.empty()) {
            EXPECT_EQ(device.opened[0], SettingApi::MailLink(a.address));
        }
    }
    // Without a network nothing is asked: the player is told so.
    network.reachable = false;
    SettingApi::SendMail();
    EXPECT_FALSE(Dialog().IsOpened());
    ASSERT_TRUE(Info().IsOpened());
    EXPECT_EQ(Info().tmpLocalization->Key(), "modals_noInet");
    platform::Settings::Current().Clear();
}

TEST(SignInButton, SignsInAndOutOfTheFolderGamesPlatform) {
    testsupport::TempDir data;
    // Points the game's data at the temporary folder before the harness and player data exist. The
    // inner block destroys both before the path is cleared again at the end.
    platform::Application::SetPersistentDataPath(data.path());
    Network network;
    {
        WindowHarness h;
        {
            engine::BuildScope scope;
            app::AddPlayerData();
        }
        // The player data gets two frames before CloudSave is asked for its Android part.
        h.engine.Steps(2);
        AndroidServiceSave* android = CloudSave::Instance()->AndroidCloud();
        android->SetClient(std::make_unique<platform::FolderGamesPlatform>(data / "cloud", "local:tester",
                                                                           std::make_unique<platform::RunAtOnceJobs>()));
        // Refers to the client that `android` holds, so it is valid only while that client stays
        // set.
        platform::IGamesPlatform& games = *android->client();

        Open(h, UIWindow::WindowType::Settings);
        auto& button = WindowOf<WSettings>(UIWindow::WindowType::Settings)->googlePlayServicesButton;
        auto shows = [&] { return button.localizationTmp->Key(); };
        EXPECT_EQ(shows(), "wsettings_connect");
        EXPECT_EQ(button.btnImage->sprite, button.connectSprite);

        // Signed out, no network: told so, and no question.
        network.reachable = false;
        // The network is checked before the question is asked, so offline the press ends at the
        // info modal.
        Press(button.playServiceButton, h);
        EXPECT_TRUE(Info().IsOpened());
        EXPECT_FALSE(Dialog().IsOpened());
        Press(Info().okButton, h);
        network.reachable = true;

        // A No leaves it signed out; an OK signs in and the button says so.
        Press(button.playServiceButton, h);
        ASSERT_TRUE(Dialog().IsOpened());
        EXPECT_EQ(Dialog().tmpLocalization->Key(), "modals_login");
        Press(Dialog().noButton, h);
        // A few frames are given so that a sign-in wrongly started by No would have time to show.
        h.engine.Steps(3);
        EXPECT_FALSE(games.IsAuthenticated());
        Press(button.playServiceButton, h);
        Press(Dialog().okButton, h);
        h.engine.Steps(3);
        EXPECT_TRUE(games.IsAuthenticated());
        // The login is also stored in the preferences, not just held by the client.
        EXPECT_EQ(PlayerPrefs::GetInt("isUserLogged", 0), 1);
        EXPECT_EQ(shows(), "wsettings_disconnect");
        EXPECT_EQ(button.btnImage->sprite, button.disconnectSprite);

        // Signing out asks first, then the button follows 0.1 s later.
        Press(button.playServiceButton, h);
        ASSERT_TRUE(Dialog().IsOpened());
        EXPECT_EQ(Dialog().tmpLocalization->Key(), "modals_logout");
        Press(Dialog().okButton, h);
        EXPECT_FALSE(games.IsAuthenticated());
        // The platform is signed out at once, but the label lags. Press has stepped a single frame
        // of 1/60 s, about 0.017 s, which is well short of the delay; the 0.15 s below takes it
        // past.
        EXPECT_EQ(shows(), "wsettings_disconnect");
        h.Seconds(0.15f);
        EXPECT_EQ(shows(), "wsettings_connect");
    }
    platform::Application::SetPersistentDataPath({});
}

TEST(TextAutoLength, TheWidthFollowsTheLettersAndTheLanguagesFactor) {
    Languages languages(ThreeLanguages);
    WindowHarness h;
    engine::GameObject* go = engine::GameObject::Create("Chip");
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    auto* fit = go->AddComponent<TextAutoLength>();
    fit->tmp = text;
    fit->rt = rt;
    // The width is letters times this length times the language's factor, with spaces counted:
    // "Sign in" has 7, so 7 x 10 = 70.
    fit->lengthPerLetter = 10;
    struct Case {
        const char* language;
        const char* text;
        float width;
    };
    // The order matters. German sets no factor of its own and keeps the 1.1 left by Russian, so 8
    // x 10 x 1.1 = 88. Straight after English it would be 80, which the last case gets for the
    // same word once English has reset the factor.
    const Case cases[] = {
        {"English", "Sign in", 70},
        {"Russian", "\xD0\x92\xD0\xBE\xD0\xB9\xD1\x82\xD0\xB8", 55},  // five letters, ten bytes, times 1.1
        {"German", "Anmelden", 88},                                  // the last factor stays
        {"English", "Anmelden", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        text->text = c.text;
        // Called after the text is set and with no frame stepped before the check, so the width
        // has to be right as soon as this returns.
        platform::Localization::Instance().SetLanguage(c.language);
        EXPECT_FLOAT_EQ(rt->sizeDelta.x, c.width);
    }
}
