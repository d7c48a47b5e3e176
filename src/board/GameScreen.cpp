#include "board/GameScreen.h"

#include <memory>
#include <stdexcept>

#include "board/CompletedWindow.h"
#include "board/GameScreenArt.h"
#include "economy/OfferWindows.h"
#include "board/BottomBarGame.h"
#include "board/HintRewardManager.h"
#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "board/TraceSystem.h"
#include "board/UIGame.h"
#include "platform/Palette.h"
#include "screens/PackPanelConfigurator.h"
#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/LocalizedText.h"
#include "screens/UiBuild.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::GameObject;
using engine::Vec2;
using Glyph = GameScreenArt::Glyph;

constexpr float Button = GameScreenArt::ButtonUnits;
constexpr float TopButton = 140;

engine::Button* ArtButton(GameObject* parent, const char* name, Glyph glyph, Vec2 anchor, Vec2 position, float size) {
    GameObject* go = ui::Placed(parent, name, anchor, position, {size, size});
    ui::TapPicture(go, GameScreenArt::Get().Button(glyph));
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    return button;
}

// The bar's entrance when the game screen shows, and the hint button's hop when a hint is used.
engine::AnimatorControllerPtr BarAnimations() {
    auto enter = engine::AnimationClip::Create("Play-Hint", 0.4f);
    enter->AnchoredPosition("", {{0, {0, -300}}, {0.4f, {0, 0}, engine::Ease::OutBack}});
    auto hop = engine::AnimationClip::Create("UseHint", 0.36f);
    hop->Scale("Hint", {{0, {1, 1}}, {0.12f, {1.18f, 1.18f}, engine::Ease::OutQuad}, {0.36f, {1, 1}, engine::Ease::OutBack}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("GetPlay-Hint").AddTrigger("UseHint");
    controller->AddState("Idle", nullptr).AddState("Play-Hint", enter).AddState("UseHint", hop);
    controller->AddAnyStateTransition("Play-Hint").When("GetPlay-Hint");
    controller->AddAnyStateTransition("UseHint").When("UseHint");
    return controller;
}

// The two listeners of the level flow that open the hint offers, on one
// object at the top of the scene.
void BuildHintRewardListeners() {
    GameObject* go = GameObject::Create("HintRewards");
    go->AddComponent<Scripts::Tools::HintRewardManager>();
    go->AddComponent<Scripts::HintRewardSystem::HintRewardManager>();
}

}  // namespace

GameScreenParts BuildGameScreen(engine::Transform* gameRoot, GameObject* gameWindow, const BoardParts& board, const WindowLayer& layer,
                                IAdsProvider* ads) {
    GameScreenArt& art = GameScreenArt::Get();
    GameObject* canvas = GameObject::Create("Canvas", gameRoot);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>()->Stretch();

    // The top bar: home on the left, skins on the right, the pack and the level between.
    GameObject* top = ui::Placed(canvas, "TopBar", {0.5f, 1}, {0, 0}, {1080, 230});
    engine::Button* toMenu = ArtButton(top, "ToMenu", Glyph::Home, {0, 1}, {40, -40}, TopButton);
    engine::Button* skins = ArtButton(top, "Skins", Glyph::Skins, {1, 1}, {-40, -40}, TopButton);
    GameObject* packName = ui::Placed(top, "Pack", {0.5f, 1}, {0, -44}, {700, 56});
    ui::Label(packName, 40, true, palette::Cocoa);
    auto* packLocalization = ui::Localized(packName, "");
    GameObject* level = ui::Placed(top, "Level", {0.5f, 1}, {0, -98}, {700, 92});
    auto* levelText = ui::Label(level, 72, true, palette::Raspberry);
    levelText->outline = true;
    levelText->outlineColor = palette::White.WithAlpha(0.9f);
    levelText->outlineWidth = 4;
    auto* levelLocalization = ui::Localized(level, "game_level");

    // Under the board: undo and restart beside the hint.
    GameObject* bottom = ui::Placed(canvas, "BottomBar", {0.5f, 0}, {0, 0}, {1080, 280});
    const float gap = 56, y = 56;
    engine::Button* undo = ArtButton(bottom, "Undo", Glyph::Undo, {0.5f, 0}, {-(Button + gap), y}, Button);
    GameObject* undoOff = ui::Fill(undo->gameObject(), "Disabled");
    ui::Picture(undoOff, art.Button(Glyph::Undo, false));
    undoOff->SetActive(false);
    engine::Button* restart = ArtButton(bottom, "Restart", Glyph::Restart, {0.5f, 0}, {0, y}, Button);
    engine::Button* hint = ArtButton(bottom, "Hint", Glyph::Hint, {0.5f, 0}, {Button + gap, y}, Button);
    // The badge holds a count, or a word on the free level: it grows to the left for the word.
    GameObject* badge = ui::Placed(hint->gameObject(), "Count", {1, 1}, {20, 14}, {92, GameScreenArt::BadgeHeight + 8});
    ui::Picture(badge, art.Badge(), true);
    auto* fit = badge->AddComponent<engine::HorizontalLayoutGroup>();
    fit->padding = {14, 14, 2, 4};
    fit->childControlWidth = fit->childControlHeight = fit->childForceExpandHeight = true;
    badge->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    GameObject* count = ui::Node(badge, "Amount");
    count->AddComponent<engine::LayoutElement>()->minWidth = 64;
    auto* countText = ui::Label(count, 40, true, palette::Raspberry);

    auto* animator = bottom->AddComponent<engine::Animator>();
    animator->SetController(BarAnimations());
    auto* bar = bottom->AddComponent<BottomBarGame>();
    bar->skinSelectorBtn = skins;
    bar->toMenuBtn = toMenu;
    bar->HintSystem = board.hints;
    bar->hintButton = hint;
    bar->navBarAnimator = animator;
    bar->undoBtn = undo;
    bar->restartBtn = restart;
    bar->trace = board.trace;
    bar->field = board.field;
    bar->undoDisabledLook = undoOff;
    bar->hintAmountTmp = countText;
    board.hints->hintButton = hint;

    auto* game = GameObject::Create("UIGame")->AddComponent<UIGame>();
    game->GameWindow = gameWindow;
    game->GameController = board.templateView;
    game->Board = board.field;
    game->HintSystem = board.hints;
    game->navBar = bar;
    game->packLocalization = packLocalization;
    game->packTitle = [](const std::string& id) {
        try {
            return PackPanelConfigurator::GetTitle(id);
        } catch (const std::out_of_range&) {
            return std::string();  // a pack the lists do not know has no caption
        }
    };
    game->levelLocalization = levelLocalization;
    game->levelTmp = levelText;

    WCompleted* completed = BuildCompletedWindow(layer, board, ads);
    BuildRewardWindow(layer);
    BuildOfferWindows(layer, ads, GameScreenArt::Get().ConfettiStar());
    BuildHintRewardListeners();
    return {game, toMenu, completed, board.field};
}

}  // namespace app
