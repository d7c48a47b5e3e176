// The furnace window: the oven on its stage (idle, baking, done, as the
// animator shows them), the information texts, and the one button that bakes,
// waits or claims.
#include <string>

#include "economy/EconomyAnimations.h"
#include "economy/EconomyWindowParts.h"
#include "economy/FurnaceActionListener.h"
#include "economy/FurnaceArt.h"
#include "economy/FurnaceControl.h"
#include "economy/RewardArt.h"
#include "economy/WFurnace.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::Color;
using engine::GameObject;
using namespace ui;

GameObject* Screen(GameObject* stage, const std::string& name, FurnaceArt::State state) {
    GameObject* screen = Node(stage, name);
    Rt(screen)->Stretch();
    LazyPicture(Placed(screen, "Glow", {0.5f, 0.5f}, {0, 10}, {560, 560}), [] { return RewardArt::Get().Rays(); })->color =
        palette::White.WithAlpha(state == FurnaceArt::State::Idle ? 0.35f : 0.7f);
    LazyPicture(Placed(screen, "Oven", {0.5f, 0.5f}, {0, 0}, {FurnaceArt::Units, FurnaceArt::Units}),
                [state] { return FurnaceArt::Get().Furnace(state); });
    return screen;
}

// One look of the main button: its plate and a caption, with room on the right for a price or a picture.
GameObject* Look(GameObject* button, const std::string& name, engine::SpritePtr plate, const std::string& key, Color textColor) {
    GameObject* look = Node(button, name);
    Rt(look)->Stretch();
    Background(look, std::move(plate), WindowArt::CardMargin);
    GameObject* text = Node(look, "Label");
    Rt(text)->Stretch(40, 8, 300, 0);
    Label(text, 54, true, textColor, engine::TextAlign::MiddleRight);
    if (!key.empty()) Localized(text, key);
    return look;
}

}  // namespace

FurnaceWindowParts BuildFurnaceWindow(const WindowLayer& layer) {
    const WindowArt& art = WindowArt::Get();
    WindowFrame frame = BuildWindowFrame(layer, "Furnace", "wfurnace_title", {960, 0});
    auto* control = frame.root->AddComponent<FurnaceControl>();
    auto* window = frame.root->AddComponent<WFurnace>();
    window->control = control;
    frame.root->AddComponent<FurnaceActionListener>()->control = control;

    GameObject* stage = Fixed(frame.card, "Stage", {864, 540});
    auto* animator = stage->AddComponent<engine::Animator>();
    animator->SetController(EconomyAnimations::FurnaceController());
    control->furnaceAnimator = animator;
    control->bakeScreen = Screen(stage, "Bake", FurnaceArt::State::Idle);
    control->watchScreen = Screen(stage, "Watch", FurnaceArt::State::Baking);
    control->claimScreen = Screen(stage, "Claim", FurnaceArt::State::Done);
    GameObject* piece = Placed(control->claimScreen.get(), "Piece", {0.5f, 0.5f}, {250, 150}, {150, 150});
    LazyPicture(piece, [] { return RewardArt::Get().Prize(Reward::Prize::Cake, RewardArt::Size::Window); });
    control->watchScreen->SetActive(false);
    control->claimScreen->SetActive(false);

    // What the furnace does, what it is doing while it bakes, and that the piece is ready; one shows at a time.
    GameObject* info = Fixed(frame.card, "Information", {864, 150});
    auto addInfo = [&](const std::string& name, const std::string& key, FurnaceInformationType type) {
        GameObject* go = Node(info, name);
        Rt(go)->Stretch();
        auto* text = Label(go, 42, false, palette::Cocoa);
        text->wrap = true;
        Localized(go, key);
        control->furnaceInformation.tmps.push_back({type, text});
        go->SetActive(type == FurnaceInformationType::Default);
    };
    addInfo("About", "wfurnace_info", FurnaceInformationType::Default);
    addInfo("Baking", "wfurnace_waiting", FurnaceInformationType::Waiting);
    addInfo("Ready", "wfurnace_ready", FurnaceInformationType::Ready);

    GameObject* main = Fixed(frame.card, "MainButton", {864, 150});
    auto* hit = Picture(main, nullptr, false, Color::Clear());
    hit->raycastTarget = true;
    auto* button = main->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    control->mainButton = button;

    GameObject* bake = Look(main, "Bake", art.primary, "wfurnace_bake", Color::White());
    GameObject* price = Placed(bake, "Price", {1, 0.5f}, {-40, 4}, {230, 92});
    LazyBackground(price, &WindowArt::Chip, WindowArt::CardMargin);
    LazyPicture(Placed(price, "Candy", {0, 0.5f}, {12, 0}, {64, 64}),
                [] { return RewardArt::Get().Prize(Reward::Prize::Candie, RewardArt::Size::Counter); });
    GameObject* priceText = Node(price, "Text");
    Rt(priceText)->Stretch(84, 4, 16, 4);
    Label(priceText, 46, true, palette::Raspberry)->text = std::to_string(FurnaceControl::BakePrice);
    control->bakeButton = bake;

    // The clock and the time left, centred together.
    GameObject* wait = Node(main, "Wait");
    Rt(wait)->Stretch();
    LazyBackground(wait, &WindowArt::Waiting, WindowArt::CardMargin);
    GameObject* waitRow = Node(wait, "Row");
    Rt(waitRow)->Stretch(0, 8, 0, 0);
    auto* row = waitRow->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    LazyPicture(Fixed(waitRow, "Clock", {88, 88}), &WindowArt::Clock);
    GameObject* left = Fixed(waitRow, "Label", {10, 110});
    auto* timer = Label(left, 60, true, palette::Cocoa);
    timer->bestFit = false;
    left->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    timer->text = "20:00";
    control->timerTmp = timer;
    control->waitButton = wait;
    wait->SetActive(false);

    GameObject* claim = Look(main, "Claim", art.primary, "wfurnace_claim", Color::White());
    LazyPicture(Placed(claim, "Piece", {1, 0.5f}, {-110, 6}, {120, 120}),
                [] { return RewardArt::Get().Prize(Reward::Prize::Cake, RewardArt::Size::Window); });
    control->claimButton = claim;
    claim->SetActive(false);

    AddWindow(layer, UIWindow::WindowType::Furnace, frame, *window);
    return {window, button};
}

}  // namespace app
