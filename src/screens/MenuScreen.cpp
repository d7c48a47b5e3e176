#include "screens/MenuScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "screens/AmountDisplay.h"
#include "screens/AmountDisplayZeroReplace.h"
#include "screens/BottomBar.h"
#include "screens/BouncyAlert.h"
#include "screens/DirectBonusPackButton.h"
#include "screens/MenuArt.h"
#include "screens/MenuRabbit.h"
#include "screens/PopsController.h"
#include "screens/TopBar.h"
#include "screens/UIMenu.h"
#include "screens/UIPanels.h"
#include "screens/UIWindow.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"

namespace app {

namespace palette = platform::palette;

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace ui;
using Part = MenuArt::RabbitPart;

namespace {

// Canvas units on the 1080 x 1920 reference. Taller phones add room between
// the top (counters, logo) and the bottom (the bar); the rabbit and the
// shortcuts beside it keep to the middle of that room.
constexpr float BarHeight = 230;
constexpr float BarBottom = 24;
constexpr float ButtonSize = 140;
constexpr float ButtonY = 28;          // a bar button's middle above the bar's
constexpr float LogoCentre = 360;      // below the top
constexpr float RabbitSize = 660;      // the body's square
constexpr float RabbitBottom = -560;   // from the middle of the screen
constexpr float SideY = -190;          // the shortcuts beside the rabbit, from the middle
constexpr float SideX = 412;
constexpr float SideSize = 150;
constexpr Vec2 BubbleSize{440, 140};
// The bar's buttons left and right of Play: the outer ones as far out as the
// margin lets them, the inner ones a gap away from Play. The captions have the
// width between a button's neighbours (less a gap of 8), Play's caption less
// than its button, so the inner captions may reach towards it.
constexpr float OuterX = 408, InnerX = 228;
constexpr float CaptionWidth = OuterX - InnerX - 8, PlayCaptionWidth = 220;
constexpr float BubbleReach = 540 - 48 - BubbleSize.x / 2;  // how far a bubble's middle may stray from the screen's

GameObject* Anchored(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    GameObject* go = Node(parent, name);
    auto* rt = Rt(go);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return go;
}

// The word under a button, with a light rim so it reads on the sprinkles. All
// five are the small-print size, so none is smaller than its neighbours; the
// words are the ones that fit `width` in every language.
void Caption(GameObject* button, const std::string& key, float width) {
    GameObject* label = Anchored(button, "Label", {0.5f, 0}, {0.5f, 1}, {0, -2}, {width, 46});
    engine::Text* t = Words(label, key, 32, true, palette::Cocoa);
    t->outline = true;
    t->outlineColor = palette::White.WithAlpha(0.85f);
    t->outlineWidth = 3;
}

engine::Button* PictureButton(GameObject* go, engine::SpritePtr sprite) {
    TapPicture(go, std::move(sprite));
    auto* b = go->AddComponent<engine::Button>();
    b->pressedScale = 0.95f;
    return b;
}

// ---- the bottom bar -----------------------------------------------------------

BottomBar* BuildBottomBar(GameObject* menu) {
    MenuArt& art = MenuArt::Get();
    GameObject* go = Anchored(menu, "BottomBar", {0.5f, 0}, {0.5f, 0}, {0, BarBottom}, {1040, BarHeight});
    Background(go, art.BarPlate(), 16, engine::Color::White(), "Backdrop");
    auto* bar = go->AddComponent<BottomBar>();
    const struct {
        const char* name;
        MenuArt::BarButton look;
        const char* key;
        float x;
        engine::Handle<engine::Button> BottomBar::*slot;
    } buttons[] = {
        {"Settings", MenuArt::BarButton::Settings, "menu_settings", -OuterX, &BottomBar::settingsBtn},
        {"Lootbox", MenuArt::BarButton::Lootbox, "menu_lootbox", -InnerX, &BottomBar::lootboxBtn},
        {"Play", MenuArt::BarButton::Play, "menu_play", 0, &BottomBar::playBtn},
        {"Furnace", MenuArt::BarButton::Furnace, "menu_furnace", InnerX, &BottomBar::furnaceBtn},
        {"Shop", MenuArt::BarButton::Shop, "menu_shop", OuterX, &BottomBar::shopBtn},
    };
    for (const auto& b : buttons) {
        const float width = b.look == MenuArt::BarButton::Play ? 2 * ButtonSize : ButtonSize;
        GameObject* button = Centred(go, b.name, {b.x, ButtonY}, {width, ButtonSize});
        bar->*(b.slot) = PictureButton(button, art.Button(b.look));
        Caption(button, b.key, b.look == MenuArt::BarButton::Play ? PlayCaptionWidth : CaptionWidth);
    }
    return bar;
}

// ---- the counters -------------------------------------------------------------

GameObject* Counter(GameObject* row, Bank::Currency currency, float width, bool zeroReplace) {
    MenuArt& art = MenuArt::Get();
    GameObject* chip = Node(row, Bank::ToString(currency));
    Rt(chip)->sizeDelta = {width, MenuArt::ChipHeight};
    TapPicture(chip, art.CounterChip(currency), true);
    GameObject* number = Node(chip, "Amount");
    Rt(number)->Stretch(118, 4, 44, 0);
    engine::Text* text = Label(number, 48, true, palette::Cocoa);
    AmountDisplay* display = nullptr;
    if (zeroReplace) {
        auto* replace = chip->AddComponent<UIWindows::UIScripts::AmountDisplayZeroReplace>();
        GameObject* plus = Node(chip, "None");
        Rt(plus)->Place({0, 0.5f}, {118 + (width - 118 - 44) / 2, 2}, {64, 64});
        Rt(plus)->pivot = {0.5f, 0.5f};
        Picture(plus, art.PlusBadge());
        plus->SetActive(false);
        replace->zeroReplacer = plus;
        replace->text = number;
        display = replace;
    } else {
        display = chip->AddComponent<AmountDisplay>();
    }
    display->type = currency;
    display->displayTmp = text;
    return chip;
}

TopBar* BuildTopBar(GameObject* menu, BottomBar* bottom) {
    GameObject* top = Anchored(menu, "TopBar", {0.5f, 1}, {0.5f, 1}, {0, -40}, {1000, MenuArt::ChipHeight});
    auto* bar = top->AddComponent<TopBar>();
    auto* row = top->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 28;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    Counter(top, Bank::Currency::Candies, 300, false);
    Counter(top, Bank::Currency::Cake, 230, false);
    GameObject* hints = Counter(top, Bank::Currency::Hint, 240, true);
    // Hints are bought in the shop: their counter leads there too.
    auto* button = hints->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    engine::Handle<BottomBar> shop(bottom);
    button->AddListener([shop] {
        if (shop) shop->OpenShop();
    });
    return bar;
}

// ---- the logo -----------------------------------------------------------------

engine::AnimatorControllerPtr LogoController() {
    auto in = engine::AnimationClip::Create("LogoIn", 1.2f);
    in->Scale("", {{0, {0.4f, 0.4f}}, {0.4f, {1.08f, 0.94f}, Ease::OutBack}, {0.6f, {0.96f, 1.04f}, Ease::InOutSine},
                   {0.8f, {1, 1}, Ease::InOutSine}})
        .Alpha("", {{0, 0}, {0.25f, 1, Ease::OutQuad}})
        .Event(1.2f, UIMenu::LogoFinishedEvent);
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("LogoIn", in);
    c->AddState("Still", nullptr);
    c->AddTransition("LogoIn", "Still").ExitTime(1.0f);
    return c;
}

GameObject* BuildLogo(GameObject* menu) {
    GameObject* logo = Anchored(menu, "Logo", {0.5f, 1}, {0.5f, 0.5f}, {0, -LogoCentre}, {MenuArt::LogoWidth, MenuArt::LogoHeight});
    Picture(logo, MenuArt::Get().Logo());
    logo->AddComponent<engine::Animator>()->SetController(LogoController());
    return logo;
}

// ---- the rabbit ---------------------------------------------------------------

// Rest angles: the ears lean apart, the paw a little outwards.
constexpr float EarRest = 10;
constexpr float PawRest = -20;

engine::AnimatorControllerPtr RabbitController() {
    const std::string hopper = "Hopper", earL = "Hopper/EarL", earR = "Hopper/EarR", paw = "Hopper/Paw", blink = "Hopper/Blink";
    auto ears = [&](engine::AnimationClip& clip, std::vector<std::pair<float, float>> keys) {
        std::vector<engine::Keyframe<float>> left, right;
        for (auto [t, a] : keys) {
            left.push_back({t, EarRest + a, Ease::InOutSine});
            right.push_back({t, -EarRest - a, Ease::InOutSine});
        }
        clip.Rotation(earL, left).Rotation(earR, right);
    };
    // In: it hops up from below the bar, lands with a squash and waves.
    auto enter = engine::AnimationClip::Create("Enter", 1.75f);
    enter->Alpha(hopper, {{0, 0}, {0.35f, 0}, {0.5f, 1, Ease::OutQuad}})
        .AnchoredPosition(hopper, {{0, {0, -80}}, {0.35f, {0, -80}}, {0.62f, {0, 70}, Ease::OutQuad}, {0.86f, {0, 0}, Ease::InQuad}})
        .Scale(hopper, {{0, {1, 1}}, {0.86f, {1, 1}}, {0.95f, {1.1f, 0.9f}, Ease::OutQuad}, {1.05f, {0.97f, 1.03f}, Ease::InOutSine},
                        {1.15f, {1, 1}, Ease::InOutSine}})
        .Rotation(paw, {{0, PawRest}, {1.1f, PawRest}, {1.25f, PawRest - 26, Ease::InOutSine}, {1.4f, PawRest + 14, Ease::InOutSine},
                        {1.55f, PawRest - 22, Ease::InOutSine}, {1.75f, PawRest, Ease::InOutSine}})
        .Active(blink, {{0, false}, {1.3f, true}, {1.42f, false}});
    ears(*enter, {{0, 0}, {0.86f, 0}, {0.97f, 14}, {1.1f, -4}, {1.22f, 0}});
    // A tap: a hop on the spot with the eyes shut for a moment.
    auto hop = engine::AnimationClip::Create("Hop", 0.8f);
    hop->AnchoredPosition(hopper, {{0, {0, 0}}, {0.08f, {0, 0}}, {0.3f, {0, 80}, Ease::OutQuad}, {0.52f, {0, 0}, Ease::InQuad}})
        .Scale(hopper, {{0, {1, 1}}, {0.08f, {1.08f, 0.92f}, Ease::OutQuad}, {0.22f, {0.95f, 1.06f}, Ease::InOutSine},
                        {0.45f, {1, 1}, Ease::InOutSine}, {0.57f, {1.1f, 0.9f}, Ease::OutQuad}, {0.7f, {1, 1}, Ease::InOutSine}})
        .Active(blink, {{0, false}, {0.1f, true}, {0.32f, false}});
    ears(*hop, {{0, 0}, {0.3f, -6}, {0.58f, 16}, {0.72f, -3}, {0.8f, 0}});
    // Hello again: two waves and a blink.
    auto wave = engine::AnimationClip::Create("Wave", 1.0f);
    wave->Rotation(paw, {{0, PawRest}, {0.2f, PawRest - 28, Ease::InOutSine}, {0.4f, PawRest + 16, Ease::InOutSine},
                         {0.6f, PawRest - 26, Ease::InOutSine}, {0.85f, PawRest, Ease::InOutSine}})
        .Active(blink, {{0, false}, {0.45f, true}, {0.58f, false}});
    ears(*wave, {{0, 0}, {0.3f, 6}, {0.6f, -3}, {0.9f, 0}});

    auto c = std::make_shared<engine::AnimatorController>();
    c->AddTrigger(MenuRabbit::HopTrigger);
    c->AddTrigger(MenuRabbit::WaveTrigger);
    c->AddState("Enter", enter);
    c->AddState("Rest", nullptr);
    c->AddState("Hop", hop);
    c->AddState("Wave", wave);
    c->AddTransition("Enter", "Rest").ExitTime(1.0f);
    c->AddTransition("Hop", "Rest").ExitTime(1.0f);
    c->AddTransition("Wave", "Rest").ExitTime(1.0f);
    c->AddTransition("Rest", "Hop").When(MenuRabbit::HopTrigger);
    c->AddTransition("Rest", "Wave").When(MenuRabbit::WaveTrigger);
    c->AddTransition("Wave", "Hop").When(MenuRabbit::HopTrigger);
    return c;
}

GameObject* BuildRabbit(GameObject* menu) {
    MenuArt& art = MenuArt::Get();
    const float k = RabbitSize / MenuArt::RabbitUnits;
    GameObject* bunny = Anchored(menu, "Bunny", {0.5f, 0.5f}, {0.5f, 0}, {0, RabbitBottom}, {RabbitSize, RabbitSize});
    GameObject* hopper = Node(bunny, "Hopper");
    Rt(hopper)->Stretch();
    Rt(hopper)->pivot = {0.5f, 0};
    hopper->AddComponent<engine::CanvasGroup>();
    // Ears behind the head, their roots on it; the paw at the right shoulder.
    const float ear = MenuArt::EarUnits * k;
    for (bool left : {true, false}) {
        GameObject* e = Anchored(hopper, left ? "EarL" : "EarR", {0.5f, 0}, {0.5f, 0.06f}, {left ? -0.103f * RabbitSize : 0.103f * RabbitSize, 0.70f * RabbitSize},
                                 {ear, ear});
        Picture(e, art.Rabbit(left ? Part::LeftEar : Part::RightEar));
        e->transform().SetLocalRotation(left ? EarRest : -EarRest);
    }
    GameObject* body = Node(hopper, "Body");
    Rt(body)->Stretch();
    TapPicture(body, art.Rabbit(Part::Body));  // takes the tap
    GameObject* blink = Node(hopper, "Blink");
    Rt(blink)->Stretch();
    Picture(blink, art.Rabbit(Part::Blink));
    blink->SetActive(false);
    const float paw = MenuArt::PawUnits * k;
    GameObject* p = Anchored(hopper, "Paw", {0.5f, 0}, {0.5f, 0.05f}, {0.2f * RabbitSize, 0.34f * RabbitSize}, {paw, paw});
    Picture(p, art.Rabbit(Part::Paw));
    p->transform().SetLocalRotation(PawRest);

    auto* animator = bunny->AddComponent<engine::Animator>();
    animator->SetController(RabbitController());
    bunny->AddComponent<MenuRabbit>()->animator = animator;
    return bunny;
}

// ---- the shortcuts beside the rabbit ------------------------------------------

GameObject* BuildBonusShortcut(GameObject* menu) {
    GameObject* go = Centred(menu, "Bonus", {-SideX, SideY}, {SideSize, SideSize});
    auto* shortcut = go->AddComponent<Scripts::Windows::DirectBonusPackButton>();
    shortcut->view.button = PictureButton(go, MenuArt::Get().Button(MenuArt::BarButton::Bonus));
    Caption(go, "menu_bonus", 230);
    GameObject* alert = Centred(go, "Alert", {58, 58}, {64, 64});
    Picture(alert, WindowArt::Get().badge);
    alert->AddComponent<HaldenTools::UI::BouncyAlert>();
    alert->SetActive(false);
    shortcut->view.alert = alert;
    return go;
}

// ---- pop-up hints -------------------------------------------------------------

// A speech bubble above a button `reach` units over the button's middle at `at`.
GameObject* Bubble(GameObject* pops, const std::string& name, const std::string& key, Vec2 anchor, Vec2 at, float reach) {
    MenuArt& art = MenuArt::Get();
    const float x = std::clamp(at.x, -BubbleReach, BubbleReach);
    GameObject* bubble = Anchored(pops, name, anchor, {0.5f, 0}, {x, at.y + reach + 36}, BubbleSize);
    Background(bubble, art.Bubble(), MenuArt::BubbleMargin, engine::Color::White(), "Backdrop");
    GameObject* tail = Anchored(bubble, "Tail", {0.5f, 0}, {0.5f, 1}, {std::clamp(at.x - x, -140.0f, 140.0f), 4}, {56, 36});
    Picture(tail, art.BubbleTail());
    GameObject* text = Node(bubble, "Text");
    Rt(text)->Stretch(24, 10, 24, 10);
    engine::Text* t = Words(text, key, 36, true, palette::Cocoa);
    t->wrap = true;
    bubble->SetActive(false);
    return bubble;
}

PopsController* BuildPops(GameObject* menu, engine::GameObject*& cakesPop) {
    GameObject* go = Node(menu, "Pops");
    Rt(go)->Stretch();
    auto* pops = go->AddComponent<PopsController>();
    const float barTop = BarBottom + BarHeight / 2 + ButtonY + ButtonSize / 2;
    pops->settingsPopUp = Bubble(go, "SettingsSoon", "soon_settings", {0.5f, 0}, {-OuterX, barTop - ButtonSize / 2}, ButtonSize / 2);
    pops->giftPopUp = Bubble(go, "LootboxSoon", "soon_lootbox", {0.5f, 0}, {-InnerX, barTop - ButtonSize / 2}, ButtonSize / 2);
    pops->furnacePopUp = Bubble(go, "FurnaceSoon", "soon_furnace", {0.5f, 0}, {InnerX, barTop - ButtonSize / 2}, ButtonSize / 2);
    pops->shopPopUp = Bubble(go, "ShopSoon", "soon_shop", {0.5f, 0}, {OuterX, barTop - ButtonSize / 2}, ButtonSize / 2);
    cakesPop = Bubble(go, "CakesSoon", "soon_cakes", {0.5f, 0.5f}, {SideX, SideY}, SideSize / 2);
    return pops;
}

// Says which window is still to come, over the button that asked for it.
void SayComingSoon(PopsController& pops, UIWindow::WindowType type) {
    switch (type) {
        case UIWindow::WindowType::Settings: pops.ActivateSettingsPop(); break;
        case UIWindow::WindowType::Lootbox: pops.ActivateGiftPop(); break;
        case UIWindow::WindowType::Furnace: pops.ActivateFurnacePop(); break;
        case UIWindow::WindowType::Shop: pops.ActivateShopPop(); break;
        default: break;
    }
}

}  // namespace

GameObject* BuildMenuScreen() {
    GameObject* menu = GameObject::Create("Menu");
    menu->AddComponent<engine::Canvas>();
    menu->AddComponent<engine::RectTransform>();

    GameObject* logo = BuildLogo(menu);
    GameObject* bunny = BuildRabbit(menu);
    GameObject* bonus = BuildBonusShortcut(menu);
    GameObject* cakes = Centred(menu, "Cakes", {SideX, SideY}, {SideSize, SideSize});
    engine::Button* cakesButton = PictureButton(cakes, MenuArt::Get().Button(MenuArt::BarButton::Cakes));
    Caption(cakes, "menu_cakes", 230);
    BottomBar* bottom = BuildBottomBar(menu);
    TopBar* top = BuildTopBar(menu, bottom);
    GameObject* cakesPop = nullptr;
    PopsController* pops = BuildPops(menu, cakesPop);

    engine::Handle<PopsController> popsHandle(pops);
    bottom->windowMissing.Connect(engine::Signal<UIWindow::WindowType>::Handler::Owned(pops, [popsHandle](UIWindow::WindowType type) {
        if (popsHandle) SayComingSoon(*popsHandle, type);
    }));
    // The cake collection is the rabbit's shop.
    engine::Handle<GameObject> cakesSoon(cakesPop);
    cakesButton->AddListener([popsHandle, cakesSoon] {
        UIWindow* windows = UIWindow::Instance();
        if (windows && windows->HasWindow(UIWindow::WindowType::RabbitShop)) {
            windows->OpenWindow(UIWindow::WindowType::RabbitShop, false);
            return;
        }
        if (popsHandle) popsHandle->Activate(cakesSoon, true);
    });

    auto* uiMenu = menu->AddComponent<UIMenu>();
    uiMenu->logo = logo;
    uiMenu->bunny = bunny;
    uiMenu->_bottomBar = bottom->gameObject();
    uiMenu->_topBar = top;
    uiMenu->menuParts = {bonus, cakes, pops->gameObject()};

    auto* panels = menu->AddComponent<UIPanels>();
    panels->top = Rt(top->gameObject());
    panels->bottom = Rt(bottom->gameObject());
    panels->YOffset = 300;
    return menu;
}

}  // namespace app
