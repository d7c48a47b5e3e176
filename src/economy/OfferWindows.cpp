#include "economy/OfferWindows.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/LootboxArt.h"
#include "economy/RewardArt.h"
#include "economy/WCandieOffer.h"
#include "economy/WHintReward.h"
#include "economy/WHintRewardSimple.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "screens/AdvertOffline.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"
#include "services/ads/IAdsProvider.h"
#include "services/shop/AdShopButton.h"
#include "services/shop/WShop.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 Centre{0.5f, 0.5f};
constexpr float CardWidth = 880;
constexpr float RowWidth = 784;


// A row of the card's column.
GameObject* Row(GameObject* card, const std::string& name, Vec2 size) { return ui::Placed(card, name, Centre, {0, 0}, size); }


// A sentence or two in body type, wrapping inside the card.
GameObject* Caption(GameObject* card, const std::string& name, const std::string& key, float height = 150) {
    GameObject* row = Row(card, name, {RowWidth, height});
    auto* text = ui::Label(row, 44, false, palette::Cocoa);
    text->wrap = true;
    ui::Localized(row, key);
    return row;
}

// While there is no network: the advert's button (and what it offers) dimmed,
// and a line under the button saying why.
void DimWhenOffline(GameObject* card, engine::Button* button, std::vector<GameObject*> offered = {}) {
    GameObject* line = Row(card, "Offline", {RowWidth, 70});
    // Right under the button in the card's column.
    line->transform().SetSiblingIndex(button->transform().GetSiblingIndex() + 1);
    auto* text = ui::Label(line, 38, true, palette::Cocoa);
    text->wrap = true;
    ui::Localized(line, AdvertOffline::LineKey);
    line->SetActive(false);
    auto* offline = button->gameObject()->AddComponent<AdvertOffline>();
    offline->dimmed.emplace_back(button->gameObject());
    for (GameObject* go : offered) offline->dimmed.emplace_back(go);
    offline->line = line;
}

// A primary button with the advert's badge before its label.
engine::Button* AdvertButton(GameObject* card, const std::string& name, const std::string& key) {
    engine::Button* button = BuildButton(card, name, key, true, {RowWidth, 136});
    ui::Icon(button->gameObject(), "Advert", LootboxArt::Get().AdBadge(), {-RowWidth / 2 + 92, 2}, 96);
    if (engine::Transform* label = button->transform().Find("Label"))
        label->gameObject()->GetComponent<engine::RectTransform>()->Stretch(150, 8, 60, 0);
    return button;
}

// "Reset" stands the prize still; "Play" makes it jump when it is paid.
engine::AnimatorControllerPtr PrizeAnimations() {
    auto idle = engine::AnimationClip::Create("Idle", 0.1f);
    idle->Scale("Prize", {{0, {1, 1}}}).Alpha("Sparkles", {{0, 0}});
    auto play = engine::AnimationClip::Create("Play", 0.6f);
    play->Scale("Prize", {{0, {1, 1}}, {0.18f, {1.25f, 1.25f}, engine::Ease::OutQuad}, {0.6f, {1, 1}, engine::Ease::OutBack}})
        .Scale("Rays", {{0, {0.8f, 0.8f}}, {0.6f, {1.1f, 1.1f}, engine::Ease::OutCubic}})
        .Alpha("Sparkles", {{0, 0}, {0.15f, 1}, {0.6f, 1}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("Reset").AddTrigger("Play");
    controller->AddState("Idle", idle).AddState("Play", play);
    controller->AddAnyStateTransition("Idle").When("Reset");
    controller->AddAnyStateTransition("Play").When("Play");
    return controller;
}

struct PrizeShow {
    engine::Animator* animator = nullptr;
    engine::Text* amount = nullptr;
};

// The prize big on its rays, with its amount at its foot.
PrizeShow Prize(GameObject* card, Reward::Prize prize, const std::string& amount, const engine::SpritePtr& star) {
    RewardArt& art = RewardArt::Get();
    GameObject* show = Row(card, "Show", {RowWidth, 360});
    ui::Icon(show, "Rays", art.Rays(), {0, 10}, 440);
    GameObject* sparkles = ui::Fill(show, "Sparkles");
    sparkles->AddComponent<engine::CanvasGroup>()->alpha = 0;
    ui::Icon(sparkles, "Star", star, {190, 120}, 60)->color = palette::Lemon;
    ui::Icon(sparkles, "Star2", star, {-200, -90}, 44)->color = palette::Pink;
    ui::Icon(sparkles, "Star3", star, {-150, 140}, 36)->color = palette::Mint;
    GameObject* picture = ui::Placed(show, "Prize", Centre, {0, 20}, {260, 260});
    ui::Picture(picture, art.Prize(prize, RewardArt::Size::Window));
    GameObject* count = ui::Placed(show, "Amount", Centre, {150, -120}, {240, 110});
    auto* text = ui::Label(count, 88, true, palette::Raspberry);
    text->outline = true;
    text->outlineColor = palette::White.WithAlpha(0.95f);
    text->outlineWidth = 4;
    text->text = amount;
    auto* animator = show->AddComponent<engine::Animator>();
    animator->SetController(PrizeAnimations());
    return {animator, text};
}

WHintReward* BuildHintReward(const WindowLayer& layer, IAdsProvider* ads, const engine::SpritePtr& star) {
    ReplaceWindow(layer, UIWindow::WindowType::HintReward);
    WindowFrame frame = BuildWindowFrame(layer, "HintReward", "whintreward_title", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WHintReward>();
    window->animator = Prize(frame.card, Reward::Prize::Hint, "+" + std::to_string(WHintReward::HintBundle.hint), star).animator;
    Caption(frame.card, "Text", "whintreward_text");
    window->claimBtn = AdvertButton(frame.card, "Watch", "whintreward_watch");
    window->noThxBtn = BuildButton(frame.card, "NoThanks", "whintreward_noThanks", false, {RowWidth, 136});
    DimWhenOffline(frame.card, window->claimBtn.get());
    window->Construct(ads);
    AddWindow(layer, UIWindow::WindowType::HintReward, frame, *window);
    return window;
}

WHintRewardSimple* BuildHintRewardSimple(const WindowLayer& layer, const engine::SpritePtr& star) {
    ReplaceWindow(layer, UIWindow::WindowType::HintRewardSimple);
    WindowFrame frame = BuildWindowFrame(layer, "HintRewardSimple", "whintrewardsimple_title", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WHintRewardSimple>();
    window->animator = Prize(frame.card, Reward::Prize::Hint, "+" + std::to_string(WHintRewardSimple::HintBundle.hint), star).animator;
    Caption(frame.card, "Text", "whintrewardsimple_text", 110);
    window->claimBtn = BuildButton(frame.card, "Claim", "whintrewardsimple_claim", true, {RowWidth, 136});
    AddWindow(layer, UIWindow::WindowType::HintRewardSimple, frame, *window);
    return window;
}

WCandieOffer* BuildCandieOffer(const WindowLayer& layer, IAdsProvider* ads, const engine::SpritePtr& star) {
    ReplaceWindow(layer, UIWindow::WindowType::CandieOffer);
    WindowFrame frame = BuildWindowFrame(layer, "CandieOffer", "wcandieoffer_title", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WCandieOffer>();
    Prize(frame.card, Reward::Prize::Candie, "+" + std::to_string(window->reward().amount), star);
    window->defaultText = Caption(frame.card, "Default", "wcandieoffer_default");
    window->zeroCoinText = Caption(frame.card, "ZeroCoin", "wcandieoffer_zeroCoin");
    window->zeroCoinText->SetActive(false);
    window->watch = AdvertButton(frame.card, "Watch", "wcandieoffer_watch");
    DimWhenOffline(frame.card, window->watch.get());
    window->Construct(ads);
    AddWindow(layer, UIWindow::WindowType::CandieOffer, frame, *window);
    return window;
}

WShop* BuildShop(const WindowLayer& layer, IAdsProvider* ads, AdShopButton*& button) {
    ReplaceWindow(layer, UIWindow::WindowType::Shop);
    const WindowArt& look = WindowArt::Get();
    WindowFrame frame = BuildWindowFrame(layer, "Shop", "wshop_title", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WShop>();

    // The one offer: hints for a short video.
    GameObject* tile = Row(frame.card, "FreeHints", {RowWidth, 420});
    GameObject* plate = ui::Fill(tile, "Plate");
    ui::Picture(plate, look.line, true);
    ui::Icon(tile, "Rays", RewardArt::Get().Rays(), {-210, 40}, 330);
    ui::Icon(tile, "Hint", RewardArt::Get().Prize(Reward::Prize::Hint, RewardArt::Size::Window), {-210, 40}, 220);
    // Two lines where one does not hold the name.
    GameObject* name = ui::Placed(tile, "Name", {0, 1}, {370, -36}, {370, 104});
    ui::Label(name, 52, true, palette::Cocoa, engine::TextAlign::MiddleLeft)->wrap = true;
    ui::Localized(name, "wshop_freeHints");
    // "+" and the number the button writes: the hints one advert gives.
    GameObject* plus = ui::Placed(tile, "Plus", {0, 1}, {366, -150}, {80, 110});
    auto* plusText = ui::Label(plus, 96, true, palette::Raspberry);
    plusText->outline = true;
    plusText->outlineColor = palette::White.WithAlpha(0.95f);
    plusText->outlineWidth = 4;
    plusText->text = "+";
    GameObject* amount = ui::Placed(tile, "Amount", {0, 1}, {436, -150}, {300, 110});
    auto* amountText = ui::Label(amount, 96, true, palette::Raspberry, engine::TextAlign::MiddleLeft);
    amountText->outline = true;
    amountText->outlineColor = palette::White.WithAlpha(0.95f);
    amountText->outlineWidth = 4;
    GameObject* note = ui::Placed(tile, "Note", {0, 0}, {40, 40}, {RowWidth - 80, 100});
    auto* noteText = ui::Label(note, 40, false, palette::Cocoa);
    noteText->wrap = true;
    ui::Localized(note, "wshop_text");
    ui::Rt(note)->pivot = {0, 0};

    engine::Button* watch = AdvertButton(frame.card, "Watch", "wshop_watch");
    DimWhenOffline(frame.card, watch, {tile});
    button = frame.root->AddComponent<AdShopButton>();
    button->view.hintAmount = amountText;
    button->view.button = watch;
    button->Construct(ads);
    AddWindow(layer, UIWindow::WindowType::Shop, frame, *window);
    return window;
}

}  // namespace

OfferWindows BuildOfferWindows(const WindowLayer& layer, IAdsProvider* ads, const engine::SpritePtr& star) {
    OfferWindows built;
    built.hintReward = BuildHintReward(layer, ads, star);
    built.hintRewardSimple = BuildHintRewardSimple(layer, star);
    built.candieOffer = BuildCandieOffer(layer, ads, star);
    AdShopButton* button = nullptr;
    built.shop = BuildShop(layer, ads, button);
    built.shopButton = button;
    return built;
}

}  // namespace app
