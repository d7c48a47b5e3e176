// The lootbox window: the pack's best prize, the nine boxes, and the row that
// counts down to the next pack.
#include <functional>
#include <string>

#include "economy/EconomyAnimations.h"
#include "economy/EconomyWindowParts.h"
#include "economy/Lootbox.h"
#include "economy/LootboxArt.h"
#include "economy/LootboxControl.h"
#include "economy/RewardArt.h"
#include "economy/WLootbox.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ClipPlayer.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "screens/SceneHelpers.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"
#include "shared/Variables.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ui;

constexpr float kCell = 264;
constexpr float kChipHeight = 68;
constexpr float kChipWidth = kCell - 24;

// A pill with an optional icon on its left and a caption (by key, or plain text).
GameObject* Chip(GameObject* parent, const std::string& name, std::function<engine::SpritePtr()> look, float width,
                 std::function<engine::SpritePtr()> icon, const std::string& key, const std::string& plain, Color textColor) {
    GameObject* chip = Placed(parent, name, {0.5f, 0}, {0, 4}, {width, kChipHeight});
    LazyBackground(chip, std::move(look), WindowArt::CardMargin);
    float left = 18;
    if (icon) {
        LazyPicture(Placed(chip, "Icon", {0, 0.5f}, {12, 2}, {60, 60}), std::move(icon));
        left = 76;
    }
    GameObject* text = Node(chip, "Text");
    Rt(text)->Stretch(left, 4, 18, 4);
    Label(text, 38, true, textColor);
    if (!key.empty()) Localized(text, key);
    else text->GetComponent<engine::Text>()->text = plain;
    return chip;
}

Lootbox* BuildBox(GameObject* grid, int index, IAdsProvider* ads) {
    GameObject* cell = Fixed(grid, "Box" + std::to_string(index), {kCell, kCell});
    auto* hit = Picture(cell, nullptr, false, Color::Clear());
    hit->raycastTarget = true;
    auto* button = cell->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    auto* animator = cell->AddComponent<engine::Animator>();
    animator->SetController(EconomyAnimations::BoxController());

    GameObject* box = Placed(cell, "Box", {0.5f, 0.5f}, {0, 14}, {LootboxArt::BoxUnits, LootboxArt::BoxUnits});
    LazyPicture(Fixed(box, "Closed", {LootboxArt::BoxUnits, LootboxArt::BoxUnits}),
                [] { return LootboxArt::Get().BoxPicture(LootboxArt::Box::Closed); });
    GameObject* opened = Fixed(box, "Opened", {LootboxArt::BoxUnits, LootboxArt::BoxUnits});
    LazyPicture(opened, [] { return LootboxArt::Get().BoxPicture(LootboxArt::Box::Opened); });
    opened->SetActive(false);

    // An opened box: its prize in a glow, the amount (or "new") under it.
    GameObject* won = Node(cell, "Won");
    Rt(won)->Stretch();
    LazyPicture(Placed(won, "Rays", {0.5f, 0.5f}, {0, 22}, {kCell, kCell}), [] { return RewardArt::Get().Rays(); })->color = palette::White.WithAlpha(0.8f);
    GameObject* amount = Chip(won, "Amount", &WindowArt::Chip, 150, nullptr, "", "", palette::Cocoa);
    won->SetActive(false);
    GameObject* prize = Placed(cell, "Prize", {0.5f, 0.5f}, {0, 26}, {170, 170});
    auto* prizeImage = Picture(prize, nullptr);
    prizeImage->preserveAspect = true;
    prize->AddComponent<engine::ClipPlayer>()->clips.push_back(EconomyAnimations::PopIn());
    prize->GetComponent<engine::ClipPlayer>()->playAutomatically = true;
    prize->SetActive(false);

    auto* lootbox = cell->AddComponent<Lootbox>();
    lootbox->box = box;
    lootbox->boxAnimator = animator;
    lootbox->clickZone = button;
    lootbox->prizeDisplay = prizeImage;
    lootbox->prizeAmount = won;
    lootbox->prizeAmountTmp = amount->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
    lootbox->from = 3.0f;
    lootbox->to = 7.0f;

    // What the next opening costs; the chips are as wide as the cell allows, for the longer words.
    GameObject* free = Chip(cell, "Free", &WindowArt::ChipMint, kChipWidth, nullptr, "wlootbox_free", "", palette::Cocoa);
    GameObject* advert = Chip(cell, "Advert", &WindowArt::Chip, kChipWidth, [] { return LootboxArt::Get().AdBadge(); }, "wlootbox_watch",
                              "", palette::Cocoa);
    GameObject* price = Chip(cell, "Price", &WindowArt::Chip, 176,
                             [] { return RewardArt::Get().Prize(Reward::Prize::Candie, RewardArt::Size::Counter); }, "",
                             std::to_string(Variables::LootBoxPrice), palette::Raspberry);
    GameObject* claimed = Node(cell, "Claimed");
    lootbox->statusTexts = {{free, Lootbox::BoxStatus::Free},
                            {advert, Lootbox::BoxStatus::Ad},
                            {price, Lootbox::BoxStatus::Price},
                            {claimed, Lootbox::BoxStatus::Claimed}};
    for (const auto& label : lootbox->statusTexts) label.tmpDisplay->SetActive(label.status == Lootbox::BoxStatus::Free);

    // The developer's view of the hidden prize ("LootboxDebug" = 1).
    GameObject* debug = Placed(cell, "Debug", {0.5f, 1}, {0, -4}, {kCell, 44});
    auto* debugText = Label(debug, 32, true, Color::White());
    debugText->outline = true;
    debugText->outlineColor = palette::Cocoa;
    debugText->outlineWidth = 3;
    debug->SetActive(false);
    lootbox->isNeedDebug = true;
    lootbox->prize = debugText;

    lootbox->Construct(ads);
    return lootbox;
}

}  // namespace

LootboxWindowParts BuildLootboxWindow(const WindowLayer& layer, IAdsProvider* ads) {
    const WindowArt& art = WindowArt::Get();
    WindowFrame frame = BuildWindowFrame(layer, "Lootbox", "wlootbox_title", {960, 0});
    auto* control = frame.root->AddComponent<LootboxControl>();
    auto* window = frame.root->AddComponent<WLootbox>();
    window->control = control;

    // The pack's best prize, which the rare box holds.
    GameObject* best = Fixed(frame.card, "Best", {864, 196});
    Background(best, art.line, 0);
    LazyPicture(Placed(best, "Rare", {0, 0.5f}, {18, 4}, {168, 168}), [] { return LootboxArt::Get().BoxPicture(LootboxArt::Box::Rare); });
    GameObject* caption = Placed(best, "Caption", {0, 0.5f}, {200, 0}, {460, 150});
    auto* captionText = Label(caption, 44, true, palette::Cocoa, engine::TextAlign::MiddleLeft);
    captionText->wrap = true;
    Localized(caption, "wlootbox_best");
    engine::Button* use = BuildButton(best, "UseSkin", "wlootbox_useSkin", true, {380, 132});
    Rt(use->gameObject())->Place({0, 0.5f}, {210, 0}, {380, 132});
    use->gameObject()->SetActive(false);
    window->useSkinButton = use;
    window->bestCaption = caption;
    GameObject* display = Placed(best, "Display", {1, 0.5f}, {-28, 6}, {160, 160});
    auto* displayImage = Picture(display, nullptr);
    displayImage->preserveAspect = true;
    GameObject* amount = Placed(display, "Amount", {1, 0}, {14, -10}, {96, 60});
    LazyBackground(amount, &WindowArt::Chip, WindowArt::CardMargin);
    GameObject* amountText = Node(amount, "Text");
    Rt(amountText)->Stretch(6, 2, 6, 2);
    control->_bestReward.display = displayImage;
    control->_bestReward.amount = amount;
    control->_bestReward.amountTmp = Label(amountText, 40, true, palette::Raspberry);

    GameObject* grid = Fixed(frame.card, "Grid", {864, 3 * kCell + 2 * 24});
    auto* cells = grid->AddComponent<engine::GridLayoutGroup>();
    cells->cellSize = {kCell, kCell};
    cells->spacing = {24, 24};
    cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    cells->constraintCount = 3;
    cells->childAlignment = engine::TextAlign::UpperCenter;
    for (int i = 0; i < 9; ++i) control->boxes.emplace_back(BuildBox(grid, i, ads));

    // When the next pack comes; before the first box is opened, that it is free.
    GameObject* renewal = Fixed(frame.card, "Renewal", {864, 112});
    Background(renewal, art.line, 0);
    LootboxWindowParts parts;
    parts.timerBox = Node(renewal, "Timer");
    Rt(parts.timerBox)->Place({0.5f, 0.5f}, {0, 0}, {864, 112});
    auto* line = parts.timerBox->AddComponent<engine::HorizontalLayoutGroup>();
    line->spacing = 18;
    line->childAlignment = engine::TextAlign::MiddleCenter;
    parts.timerBox->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    parts.timerBox->AddComponent<ShrinkRowToFit>()->margin = 32;
    LazyPicture(Fixed(parts.timerBox, "Clock", {76, 76}), &WindowArt::Clock);
    GameObject* renewCaption = Fixed(parts.timerBox, "Caption", {10, 80});
    Label(renewCaption, 42, false, palette::Cocoa)->bestFit = false;
    Localized(renewCaption, "wlootbox_renew");
    renewCaption->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    GameObject* time = Fixed(parts.timerBox, "Time", {10, 80});
    parts.timerText = Label(time, 48, true, palette::Raspberry);
    parts.timerText->bestFit = false;
    parts.timerText->text = "00:00:00";
    time->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    parts.timerBox->SetActive(false);
    parts.firstFree = Node(renewal, "FirstFree");
    Rt(parts.firstFree)->Stretch(24, 0, 24, 0);
    Label(parts.firstFree, 42, false, palette::Cocoa);
    Localized(parts.firstFree, "wlootbox_firstFree");

    AddWindow(layer, UIWindow::WindowType::Lootbox, frame, *window);
    parts.window = window;
    return parts;
}

}  // namespace app
