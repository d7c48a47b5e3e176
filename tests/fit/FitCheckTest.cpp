// The fit check: the real main scene at 540 x 960 in each of the game's five
// languages, every screen and window shown as the game shows it, and every
// text on it measured (see FitInspector.h); with high contrast on, every text
// and lock also against what is drawn under it.
//
// The tour finds what to show by itself where the game lists it: every window
// registered with the window manager (opened as the menu's buttons open them,
// or, for the windows that take an argument, with what the game gives them),
// every pop-up bubble of the menu, every "modals_" text in both modals, and
// every page of every scroll view. The lessons, the level flow's windows and
// the windows' inner states are reached by playing, as a player reaches them.
//
// QUENBY_FIT_SHOTS=FOLDER writes each frame looked at as a PNG there, and
// QUENBY_FIT_SIZE=WxH plays the tour on another screen size.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "TimeServer.h"
#include "app/MainInstaller.h"
#include "app/script/WindowTypeNames.h"
#include "database/LocalDatabase.h"
#include "engine/Engine.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/ScrollSnap.h"
#include "fit/FitInspector.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/ContrastSetting.h"
#include "platform/DeviceClock.h"
#include "platform/Localization.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "platform/Settings.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenesupport/MainScene.h"
#include "screens/AdvertOffline.h"
#include "screens/DialogModal.h"
#include "screens/InfoModal.h"
#include "screens/PackInfo.h"
#include "screens/PopsController.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "shared/Bank.h"
#include "shared/Bundle.h"
#include "shared/Reward.h"
#include "shared/Variables.h"
#include "support/TestPaths.h"

namespace {

using namespace std::chrono_literals;
using Type = UIWindow::WindowType;

// Measures and captures with the SDL software renderer, as the game's
// headless run does, but draws only the frames the check looks at.
class TourRenderer : public engine::IRenderer {
public:
    explicit TourRenderer(platform::sdl::SdlRenderer& sdl) : _sdl(sdl) {}
    void Render(const engine::RenderFrame& frame) override { _last = frame; }
    bool SaveScreenshot(const std::string& path) override {
        _sdl.Render(_last);
        return _sdl.SaveScreenshot(path);
    }
    engine::Vec2 MeasureText(const std::string& text, float fontPixels, bool bold) override {
        return _sdl.MeasureText(text, fontPixels, bold);
    }
    engine::TexturePtr Capture(const engine::RenderFrame& frame, float scale) override { return _sdl.Capture(frame, scale); }
    const engine::RenderFrame& last() const { return _last; }

private:
    platform::sdl::SdlRenderer& _sdl;
    engine::RenderFrame _last;
};

platform::DeviceClock::TimePoint Noon() { return *platform::LocalTime::FromLocal(2026, 12, 22, 12, 0, 0); }

class Tour {
public:
    Tour(std::string language, bool contrast) : _language(std::move(language)), _contrast(contrast) {
        EXPECT_TRUE(_server.Start(0));
        TellTime();
        platform::Settings& s = platform::Settings::Current();
        s.Clear();
        s.Set(platform::Settings::TimeServer, _server.BaseAddress());
    }
    ~Tour() { platform::Settings::Current().Clear(); }

    bool ready() const { return _sdl != nullptr; }
    const std::vector<fit::Finding>& findings() const { return _findings; }
    int textsShown() const { return _texts; }

    // One start of the game over the tour's data folder and preferences file.
    std::unique_ptr<testsupport::MainScene> Start() {
        const bool contrast = _contrast;
        auto scene = std::make_unique<testsupport::MainScene>(
            _data.path(), testsupport::MainScene::Options{.prefsFile = _data / "prefs.sqlite",
                                                          .seed = "7",
                                                          .language = _language,
                                                          .renderer = &_renderer,
                                                          .beforeBuild = [contrast] { platform::ContrastSetting::Set(contrast); }});
        // For a look at other phones (QUENBY_FIT_SIZE=1080x1920); the check itself is at 540 x 960.
        int w = 0, h = 0;
        if (const char* size = std::getenv("QUENBY_FIT_SIZE"); size && std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
            scene->engine.SetScreenSize(w, h);
        return scene;
    }

    // Plays script steps; a step that fails fails the check, saying where.
    void Play(testsupport::MainScene& s, const std::string& steps) {
        const std::string failed = s.Run(steps);
        EXPECT_EQ(failed, "") << "the tour could not play:\n" << steps << "\n" << s.printed.str();
    }
    void Seconds(testsupport::MainScene& s, float seconds) { s.engine.RunSeconds(seconds); }
    // The game is closed meanwhile: the device's clock and the time server move on.
    void Later(platform::DeviceClock::Clock::duration span) {
        _clock.Advance(span);
        TellTime();
    }

    // Examines the screen as it is now, then each scroll view at enough places
    // that everything in it has been in view whole (a carousel at each page).
    void Look(testsupport::MainScene& s, const std::string& screen) {
        Examine(s, screen);
        for (engine::ScrollSnap* snap : engine::FindObjectsOfType<engine::ScrollSnap>()) {
            engine::Handle<engine::ScrollSnap> kept(snap);
            const int pages = snap->ChildCount(), start = snap->NearestIndex();
            for (int page = 0; page < pages && kept; ++page) {
                if (page == start) continue;
                kept->SnapTo(page, false);
                Examine(s, screen);
            }
            if (kept) kept->SnapTo(start, false);
        }
        for (engine::ScrollRect* scroll : engine::FindObjectsOfType<engine::ScrollRect>()) {
            if (scroll->gameObject()->GetComponent<engine::ScrollSnap>() || !scroll->content) continue;
            engine::Handle<engine::ScrollRect> kept(scroll);
            const engine::RectTransform* view =
                scroll->viewport ? scroll->viewport.get() : scroll->gameObject()->GetComponent<engine::RectTransform>();
            const engine::Vec2 content = scroll->content->size(), shown = view->size();
            const float along = scroll->vertical ? content.y / std::max(1.0f, shown.y) : content.x / std::max(1.0f, shown.x);
            if (along <= 1.01f) continue;
            const int places = static_cast<int>(std::ceil(along)) + 1;
            const engine::Vec2 start = scroll->normalizedPosition();
            for (int k = 0; k < places && kept; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(places - 1);
                kept->SetNormalizedPosition(scroll->vertical ? engine::Vec2{start.x, 1 - t} : engine::Vec2{t, start.y});
                kept->StopMovement();
                Examine(s, screen);
            }
            if (kept) kept->SetNormalizedPosition(start);
        }
        s.engine.RequestFrame();
        s.engine.Step(1.0f / 60);
    }

    // Every window that is open closes, and so do the modals.
    void CloseAll(testsupport::MainScene& s) {
        if (UIModal* modals = UIModal::Instance()) modals->CloseOpened();
        for (int round = 0; round < 4 && UIWindow::Instance()->IsWindowAnyOpened(); ++round) {
            std::vector<Type> open;
            for (const auto& w : UIWindow::Instance()->windows)
                if (w.entity && w.entity->activeSelf()) open.push_back(w.type);
            for (Type type : open) UIWindow::Instance()->CloseWindow(type, true);
            Seconds(s, 0.6f);
        }
        Seconds(s, 0.4f);
    }

    // What opened over the window of `type` meanwhile (a prize's rating offer) is looked at and closed.
    void Top(testsupport::MainScene& s, Type type) {
        for (int round = 0; round < 3; ++round) {
            Type top = type;
            UIWindow::Instance()->IsWindowAnyOpened([&top](const UIWindow::WindowEntity& w) { top = w.type; });
            if (top == type) return;
            Look(s, app::WindowTypeName(static_cast<int>(top)) + " (over " + app::WindowTypeName(static_cast<int>(type)) + ")");
            Play(s, "back\nwait 1");
        }
    }

    // The network comes (or goes), as the connectivity checker finds it.
    static void Network(bool connected) {
        auto* installer = engine::FindObjectOfType<app::MainInstaller>();
        auto checker = installer ? std::dynamic_pointer_cast<platform::ScriptedConnectivityChecker>(installer->connectivityChecker) : nullptr;
        ASSERT_NE(checker, nullptr);
        checker->ChangeNetwork(connected ? platform::ConnectivityStatus::Connected : platform::ConnectivityStatus::NotConnected);
        checker->AnswerCheck();
    }

    static void SetAmount(testsupport::MainScene& s, Bank::Currency currency, int amount) {
        s.Local().UserDataContainer().SetCurrencyValue(currency, amount);
        s.engine.RequestFrame();
    }
private:
    void Examine(testsupport::MainScene& s, const std::string& screen) {
        s.engine.RequestFrame();
        s.engine.Step(1.0f / 60);
        if (const char* folder = std::getenv("QUENBY_FIT_SHOTS"))
            _renderer.SaveScreenshot(std::string(folder) + "/" + _language + (_contrast ? "-hc-" : "-") +
                                     std::to_string(++_shots) + "-" + screen + ".png");
        for (fit::Finding f : _inspector.Examine(_renderer.last(), _contrast)) {
            f.screen = screen;
            f.language = _language;
            // The same fault seen again at another scroll place or state is said once.
            if (_seen.insert(f.path + "|" + f.measure.substr(0, f.measure.find_first_of("0123456789"))).second)
                _findings.push_back(f);
        }
        _texts += _inspector.textsShown();
    }
    void TellTime() {
        timeserver::Options o;
        o.fixedTime = std::chrono::duration<double>(_clock.Now().time_since_epoch()).count();
        _server.SetOptions(o);
    }

    std::string _language;
    bool _contrast;
    testsupport::TempDir _data;
    platform::ManualClock _clock{Noon()};
    timeserver::TimeServer _server;
    std::unique_ptr<platform::sdl::SdlRenderer> _sdl = platform::sdl::SdlRenderer::CreateSoftware(540, 960);
    TourRenderer _renderer{*_sdl};
    fit::Inspector _inspector{*_sdl};
    std::vector<fit::Finding> _findings;
    std::set<std::string> _seen;
    int _shots = 0;
    int _texts = 0;
};

// A new player's first start: the lessons of the first two levels, the
// level-completed window after each, and the cake lesson once a piece is won.
// The game screen's "Level N" in the tour's language.
std::string LevelLine(int n) { return platform::Localization::Instance().Get("game_level") + " " + std::to_string(n); }

void FirstStart(Tour& tour) {
    auto s = tour.Start();
    tour.Play(*s, "wait 1.8\nexpect-text " + LevelLine(1));
    tour.Look(*s, "Game (level 1, the first-move lesson)");
    tour.Play(*s, "solve\nwait 1.5\nexpect-window Rewarded");
    tour.Look(*s, "Level completed (level 1)");
    tour.Play(*s, "press Next\nwait 1.8\nexpect-text " + LevelLine(2));
    tour.Look(*s, "Game (level 2, the hint lesson)");
    tour.Play(*s, "press Hint\nwait 0.3\nsolve\nwait 1.5\nexpect-window Rewarded\npress Back\nwait 1");
    tour.Look(*s, "LevelSelector (pack 1)");
    tour.CloseAll(*s);
    // A cake piece: the menu leads to the cakes, and the collection to its first layer.
    Tour::SetAmount(*s, Bank::Currency::Cake, 1);
    tour.Play(*s, "press Play\nwait 0.5\nback\nwait 1");
    tour.Look(*s, "Menu (the cake lesson)");
    tour.Play(*s, "press Menu/Cakes\nwait 1\nexpect-window RabbitShop");
    tour.Look(*s, "RabbitShop (the cake lesson)");
    tour.Play(*s, "press MainButton\nwait 1.5");
    tour.Look(*s, "RabbitShop (a layer open)");
}

// What the windows that take an argument are opened with, as the game opens them.
void TypedOpens(Tour& tour, testsupport::MainScene& s, Type type, const std::string& state = "") {
    UIWindow* windows = UIWindow::Instance();
    const std::string typeName = app::WindowTypeName(static_cast<int>(type)), name = typeName + state;
    switch (type) {
        case Type::Reward:
            for (Reward prize : {Reward(Reward::Prize::Candie, 0, 30), Reward(Reward::Prize::Hint, 0, 3),
                                 Reward(Reward::Prize::Cake, 0, 1), Reward(Reward::Prize::Rope, 0, 4),
                                 Reward(Reward::Prize::Point, 0, 6)}) {
                windows->OpenWindow(type, prize, true);
                tour.Seconds(s, 1.5f);
                tour.Play(s, "expect-window " + typeName);
                tour.Look(s, name + " (" + Reward::ToString(prize.prize) + ")");
                tour.CloseAll(s);
            }
            return;
        case Type::PackSelector:
            windows->OpenWindow(type, PackInfo(PackInfo::PackType::Base, 0, "1"), false, true);
            tour.Seconds(s, 1);
            tour.Play(s, "expect-window " + typeName);
            tour.Look(s, name + " (regular packs)");
            tour.Play(s, "press Tabs/Bonus\nwait 1");
            tour.Look(s, name + " (bonus packs)");
            tour.Play(s, "press Packb1\nwait 1\nexpect-window LevelSelector");
            tour.Look(s, "LevelSelector (bonus pack b1)");
            tour.CloseAll(s);
            return;
        case Type::CandieOffer:
            for (bool isDefault : {true, false}) {
                windows->OpenWindow(type, isDefault, false);
                tour.Seconds(s, 1);
                tour.Play(s, "expect-window " + typeName);
                tour.Look(s, name + (isDefault ? " (the shop's)" : " (the furnace's)"));
                tour.CloseAll(s);
            }
            return;
        case Type::ShopBundle:
            windows->OpenWindow(type, Bundle(0, 250, 10));
            tour.Seconds(s, 1);
            tour.Play(s, "expect-window " + typeName);
            tour.Look(s, name);
            tour.CloseAll(s);
            return;
        case Type::Rewarded:
            return;  // the level flow opens it (see Levels)
        default:
            break;
    }
    windows->OpenWindow(type, true);
    tour.Seconds(s, 1);
    tour.Play(s, "expect-window " + typeName);
    tour.Look(s, name);
    // A notice the window opened with (offline, the shop says so) is answered, and the window looked at.
    if (UIModal::Instance()->IsModalOpened()) {
        UIModal::Instance()->CloseOpened();
        tour.Seconds(s, 0.6f);
        if (windows->IsWindowAnyOpened()) tour.Look(s, name + " (its notice answered)");
    }
    // Inner states a player reaches from there.
    switch (type) {
        case Type::SkinSelector:
            tour.Play(s, "press Pegs\nwait 0.5");
            tour.Look(s, name + " (pegs)");
            break;
        case Type::Lootbox:
            tour.Play(s, "press Box0\nwait 2.5\nexpect-window Reward");
            tour.Look(s, "Reward (from a box)");
            tour.Play(s, "back\nwait 1");
            tour.Top(s, type);
            tour.Look(s, name + " (a box opened)");
            break;
        case Type::Furnace:
            tour.Play(s, "press MainButton\nwait 1.5");
            tour.Look(s, name + " (baking)");
            break;
        default:
            break;
    }
    tour.CloseAll(s);
}

// Levels played to their end: a paying one (with the gift of every fifth),
// the pack's last, a replay and a bonus pack's level.
void Levels(Tour& tour, testsupport::MainScene& s) {
    struct Level {
        const char* pack;
        int index;  // from 0
        const char* screen;
    } levels[] = {{"1", 4, "level 5, candies and the gift"}, {"1", 39, "level 40, the pack's last"},
                  {"1", 0, "a replay"}, {"b1", 0, "bonus pack b1, level 1"}};
    for (const Level& level : levels) {
        events::Publish(events::StartGame{level.pack, level.index, true});
        tour.Seconds(s, 2);
        tour.Look(s, std::string("Game (") + level.screen + ")");
        tour.Play(s, "solve\nwait 1.6");
        // Every window the end of the level opens, from the top one down.
        for (int round = 0; round < 3 && UIWindow::Instance()->IsWindowAnyOpened(); ++round) {
            std::string top;
            UIWindow::Instance()->IsWindowAnyOpened(
                [&top](const UIWindow::WindowEntity& w) { top = app::WindowTypeName(static_cast<int>(w.type)); });
            tour.Look(s, top + " (" + level.screen + ")");
            if (top == "Rewarded") break;
            tour.Play(s, "back\nwait 1");
        }
        tour.Seconds(s, 3);
        tour.Look(s, std::string("Rewarded (") + level.screen + ", settled)");
        tour.CloseAll(s);
    }
}

class FitCheck : public ::testing::TestWithParam<std::tuple<std::string, bool>> {};

TEST_P(FitCheck, EveryShownTextFitsItsBoxAndStandsOut) {
    const auto [language, contrast] = GetParam();
    Tour tour(language, contrast);
    ASSERT_TRUE(tour.ready());
    FirstStart(tour);
    {
        // The second start: the furnace lesson, then every screen.
        auto s = tour.Start();
        tour.Play(*s, "wait 2.5");
        tour.Look(*s, "Menu (the furnace lesson)");
        tour.Play(*s, "press BottomBar/Furnace\nwait 1");
        tour.CloseAll(*s);
        // Offline, as a new player may well be; the adverts' windows are seen online too below.
        Tour::Network(false);
        Tour::SetAmount(*s, Bank::Currency::Candies, 480);
        Tour::SetAmount(*s, Bank::Currency::Hint, 7);
        Tour::SetAmount(*s, Bank::Currency::Cake, 2);
        s->Progress("1", 39);
        s->Progress("b1", 0);
        s->engine.RequestFrame();
        tour.Seconds(*s, 0.5f);
        tour.Look(*s, "Menu");
        if (auto* pops = engine::FindObjectOfType<PopsController>()) {
            std::vector<engine::Handle<engine::GameObject>> bubbles;
            for (engine::Transform* child : pops->gameObject()->transform().children()) bubbles.push_back(child->gameObject());
            for (const auto& bubble : bubbles) {
                pops->Activate(bubble, true);
                tour.Seconds(*s, 0.5f);
                tour.Look(*s, "Menu (bubble " + bubble->name() + ")");
            }
            pops->DeactivateAll();
        }
        std::vector<Type> types;
        for (const auto& w : UIWindow::Instance()->windows)
            if (std::find(types.begin(), types.end(), w.type) == types.end()) types.push_back(w.type);
        for (Type type : types) TypedOpens(tour, *s, type);
        // The windows with an advert again, now that a network has come.
        Tour::Network(true);
        tour.Seconds(*s, 4);
        for (Type type : types)
            if (engine::GameObject* root = UIWindow::Instance()->FindWindowByType(type);
                root && root->GetComponentInChildren<AdvertOffline>(true))
                TypedOpens(tour, *s, type, " online");

        for (const std::string& key : platform::Localization::Instance().Keys()) {
            if (key.rfind("modals_", 0) != 0) continue;
            UIModal::Instance()->infoModal->OpenModal([] {}, key);
            tour.Seconds(*s, 0.5f);
            tour.Look(*s, "InfoModal (" + key + ")");
            UIModal::Instance()->CloseOpened();
            UIModal::Instance()->dialogModal->OpenModal([] {}, [] {}, key);
            tour.Seconds(*s, 0.5f);
            tour.Look(*s, "DialogModal (" + key + ")");
            UIModal::Instance()->CloseOpened();
            tour.Seconds(*s, 0.3f);
        }

        auto* blocker = HaldenCore::UI::Blocker::UIBlocker::Instance();
        ASSERT_NE(blocker, nullptr);
        blocker->Lock();
        tour.Seconds(*s, 1.2f);
        tour.Look(*s, "UIBlocker (waiting)");
        tour.Seconds(*s, 3);
        tour.Look(*s, "UIBlocker (its close button)");
        blocker->Unlock();
        tour.Seconds(*s, 1);

        Levels(tour, *s);
    }
    {
        // The bake of the second start is done by the third.
        tour.Later(21min);
        auto s = tour.Start();
        tour.Play(*s, "wait 1\nopen-window Furnace\nwait 1\nexpect-window Furnace");
        tour.Look(*s, "Furnace (the piece ready)");
    }
    std::ostringstream report;
    for (const auto& f : tour.findings()) report << "  " << f << "\n";
    EXPECT_GT(tour.textsShown(), 0);
    EXPECT_TRUE(tour.findings().empty()) << tour.findings().size() << " texts or locks do not fit or stand out"
                                         << " (screen | object | language | measure):\n"
                                         << report.str();
}

// The check on one window of the real game, spoilt in one way: it must say what and where.
TEST(FitCheckFinds, AFaultItMeasuresWhereItIs) {
    using engine::FindObject;
    auto text = [](const std::string& path) { return FindObject(path)->GetComponent<engine::Text>(); };
    const std::string settings = "UIWindow/Windows/Settings/Card/";
    struct Case {
        const char* fault;
        Type window;
        std::function<void()> spoil;
        std::string path;     // of the object it names
        std::string measure;  // how the finding starts
    } cases[] = {
        {"a word longer than its box", Type::Settings,
         [&] { text(settings + "Sound/Label")->text = "Supercalifragilisticexpialidocious"; }, settings + "Sound/Label",
         "letters run past the text's box"},
        {"a label under the floor", Type::Settings, [&] { text(settings + "Music/Label")->fontSize = 26; }, settings + "Music/Label",
         "font of 26.0 units, under the floor of 32"},
        {"a label over its badge", Type::Settings,
         [&] { FindObject(settings + "Vibration/Label")->GetComponent<engine::RectTransform>()->anchoredPosition.x = 40; },
         settings + "Vibration/Label", "letters run into '" + settings + "Vibration/Badge'"},
        {"a label on another", Type::Settings,
         [&] {
             auto& music = FindObject(settings + "Music/Label")->transform();
             music.SetPosition(FindObject(settings + "Sound/Label")->transform().position());
         },
         settings + "Music/Label", "letters overlap the text '" + settings + "Sound/Label'"},
        {"a faint label", Type::Settings, [&] { FindObject(settings + "Sound/Label")->AddComponent<engine::CanvasGroup>()->alpha = 0.3f; },
         settings + "Sound/Label", "contrast "},
        {"a faint lock", Type::SkinSelector,
         [&] { FindObject("UIWindow/Windows/Skins/Card/Pages/RopePage/Rope1/Lock")->GetComponent<engine::Image>()->color.a = 0.35f; },
         "UIWindow/Windows/Skins/Card/Pages/RopePage/Rope1/Lock", "lock contrast "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Tour tour("English", true);
        ASSERT_TRUE(tour.ready());
        auto s = tour.Start();
        tour.Seconds(*s, 1);
        UIWindow::Instance()->OpenWindow(c.window, true);
        tour.Seconds(*s, 1);
        c.spoil();
        tour.Look(*s, "spoilt");
        bool found = false;
        std::ostringstream said;
        for (const auto& f : tour.findings()) {
            said << "  " << f << "\n";
            found = found || (f.path == c.path && f.measure.rfind(c.measure, 0) == 0);
        }
        EXPECT_TRUE(found) << "wanted " << c.path << " | " << c.measure << "; found:\n" << said.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FitCheck,
                         ::testing::Combine(::testing::Values("English", "Russian", "Spanish", "French", "German"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) ? "HighContrast" : "");
                         });

}  // namespace
