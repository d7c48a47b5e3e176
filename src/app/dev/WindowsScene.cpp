#include "app/dev/WindowsScene.h"

#include <functional>
#include <string>

#include "app/AdServices.h"
#include "app/ArtPaths.h"
#include "board/BoardArt.h"
#include "economy/FurnacePanel.h"
#include "app/dev/WindowsDemo.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "frame/EventManager.h"
#include "platform/Device.h"
#include "platform/Palette.h"
#include "platform/ProbeConnectivityChecker.h"
#include "platform/Settings.h"
#include "screens/BouncyAlert.h"
#include "screens/SceneHelpers.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"
#include "services/ads/AdsProvider.h"

namespace app {

namespace palette = platform::palette;

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

using ui::Node;
using ui::Rt;

engine::Text* Label(GameObject* go, const std::string& text, float size, bool bold, Color color) {
    engine::Text* t = ui::Label(go, size, bold, color);
    t->text = text;
    t->wrap = true;
    return t;
}

void Background(GameObject* card, engine::SpritePtr sprite) { ui::Background(card, std::move(sprite), WindowArt::CardMargin); }

GameObject* DemoButton(GameObject* parent, const std::string& name, const std::string& text, bool primary,
                       std::function<void()> action) {
    GameObject* go = Node(parent, name);
    Rt(go)->sizeDelta = {460, 150};
    Background(go, primary ? WindowArt::Get().primary : WindowArt::Get().secondary);
    auto* hit = go->AddComponent<engine::Image>();
    hit->color = Color::Clear();
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->AddListener(std::move(action));
    GameObject* label = Node(go, "Label");
    Rt(label)->Stretch(24, 10, 24, 4);
    Label(label, text, 44, true, primary ? Color::White() : palette::Cocoa);
    return go;
}

}  // namespace

void BuildWindowsScene(engine::Scene& scene) {
    GameObject::Create("EventManager")->AddComponent<EventManager>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = palette::CameraClear;
    GameObject* bg = GameObject::Create("Background");
    bg->transform().SetPosition({0, 0, 5});
    bg->AddComponent<engine::SpriteRenderer>()->sprite = BoardArt::Get().background;
    bg->AddComponent<CoverCamera>();

    ArtPaths::Register();
    BuildWindowLayer(scene);

    GameObject* screen = GameObject::Create("Screen");
    screen->AddComponent<RectTransform>();
    screen->AddComponent<engine::Canvas>();
    auto* demo = screen->AddComponent<WindowsDemo>();
    platform::Settings& settings = platform::Settings::Current();
    demo->checker = std::make_shared<platform::ProbeConnectivityChecker>(
        platform::device::MakeHttpClient(), platform::ProbeConnectivityChecker::OptionsFromSettings(settings));
    demo->ads = AdServices::CreateDesktopProvider(demo->checker);
    demo->startWith = settings.GetString("windowsDemo", "");
    engine::Handle<WindowsDemo> d(demo);
    auto act = [d](void (WindowsDemo::*method)()) {
        return [d, method] {
            if (auto* p = d.get()) (p->*method)();
        };
    };

    GameObject* title = Node(screen, "Title");
    Rt(title)->Place({0.5f, 1}, {0, -110}, {960, 110});
    Label(title, "Windows and adverts", 76, true, palette::Cocoa);

    GameObject* card = Node(screen, "StatusCard");
    Rt(card)->Place({0.5f, 1}, {0, -250}, {960, 230});
    Background(card, WindowArt::Get().card);
    GameObject* status = Node(card, "Status");
    Rt(status)->Place({0.5f, 1}, {0, -32}, {880, 64});
    demo->status = Label(status, "", 42, true, palette::Raspberry);
    GameObject* result = Node(card, "Result");
    Rt(result)->Place({0.5f, 0}, {0, 28}, {880, 110});
    demo->result = Label(result, "Press a button, or Escape for the Back key.", 40, false, palette::Cocoa);

    GameObject* grid = Node(screen, "Buttons");
    Rt(grid)->Place({0.5f, 1}, {0, -560}, {960, 900});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {460, 150};
    layout->spacing = {40, 36};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 2;
    layout->childAlignment = engine::TextAlign::UpperCenter;

    DemoButton(grid, "Bundle", "A bundle", false, [d] {
        if (d) d->OpenBundle(250, 3);
    });
    DemoButton(grid, "Candies", "Only candies", false, [d] {
        if (d) d->OpenBundle(120, 0);
    });
    DemoButton(grid, "Info", "A message", false, act(&WindowsDemo::ShowInfo));
    DemoButton(grid, "Back", "The Back key", false, act(&WindowsDemo::Back));
    DemoButton(grid, "Blocker", "A long wait", false, act(&WindowsDemo::LockBlocker));
    DemoButton(grid, "Toggle", "Adverts on/off", false, act(&WindowsDemo::ToggleAdverts));
    GameObject* watch = DemoButton(grid, "Advert", "Watch an advert", true, act(&WindowsDemo::WatchAdvert));

    // A badge that hops now and then on the advert button.
    GameObject* badge = Node(watch, "Badge");
    Rt(badge)->Place({1, 1}, {14, 26}, {72, 72});
    auto* badgeImage = badge->AddComponent<engine::Image>();
    badgeImage->sprite = WindowArt::Get().badge;
    badgeImage->raycastTarget = false;
    badge->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    badge->AddComponent<HaldenTools::UI::BouncyAlert>();

    // The older furnace panel, which the game itself no longer shows.
    BuildFurnacePanel(screen);

    AdServices::BuildSceneObjects(*demo->ads);
}

}  // namespace app
