// The cake collection window: the eight cakes on a snapping carousel with a
// paging dot each, and the button that opens the current cake's next layer or,
// once it is complete, leads to its bonus pack.
#include <array>
#include <string>

#include "economy/CakeLayersView.h"
#include "economy/CurrencyCount.h"
#include "economy/EconomyWindowParts.h"
#include "database/GlobalDatabase.h"
#include "economy/Cake.h"
#include "economy/CakeArt.h"
#include "economy/CakeCollection.h"
#include "economy/CakeDot.h"
#include "economy/EconomySceneSettings.h"
#include "economy/RewardArt.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/ScrollSnap.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "screens/DialogModal.h"
#include "screens/PackArt.h"
#include "screens/PackInfo.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "screens/UiBuild.h"
#include "screens/Window.h"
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

constexpr Vec2 kView{864, 720};
constexpr Vec2 kPage{640, 720};  // wide enough for the longest bonus pack's name beside its count
constexpr float kCakeBox = CakeArt::Width;

// The candy of each bonus pack, as the pack panels show it: cake i opens "b{i+1}".
constexpr std::array<CandyIcon, CakeArt::CakeCount> kBonusCandies = {
    CandyIcon::MilkyWay,    CandyIcon::ChocolateShores, CandyIcon::CaramelCaneForest, CandyIcon::HoneyWaterfall,
    CandyIcon::MintGardens, CandyIcon::GrassIsland,     CandyIcon::CreamCave,         CandyIcon::CherryPeak};

Cake* BuildCake(GameObject* content, int index) {
    const WindowArt& art = WindowArt::Get();
    GameObject* page = Fixed(content, "Cake" + std::to_string(index), kPage);
    auto* view = page->AddComponent<CakeLayersView>();
    auto* cake = page->AddComponent<Cake>();
    cake->cakeIndex = index;
    cake->DoubleTapToSkipLayer = true;
    cake->animationTime = EconomySceneSettings::LayerOpenSeconds;

    GameObject* box = Placed(page, "Box", {0.5f, 1}, {0, 0}, {kCakeBox, kCakeBox});
    GameObject* stand = Node(box, "Stand");
    Rt(stand)->Stretch();
    view->cakeIndex = index;
    view->box = box;
    view->stand = Picture(stand, nullptr);
    view->animator = box->AddComponent<engine::Animator>();
    cake->_animator = view->animator;

    GameObject* badge = Placed(page, "Complete", {0.5f, 1}, {kCakeBox / 2 - 70, -8}, {132, 132});
    LazyPicture(badge, [] { return CakeArt::Get().CompleteBadge(); });
    badge->SetActive(false);

    // The caption row: the bonus pack's candy and name, and how many layers are
    // open. Its band shows WindowArt::CardMargin in from the row's edges: the
    // words keep 12 more inside it, the name taking what the candy and the count
    // leave (one long word, or two lines).
    constexpr float lineHeight = 152, inset = WindowArt::CardMargin + 12, iconSize = 96, statusWidth = 92;
    GameObject* line = Placed(page, "Line", {0.5f, 0}, {0, 8}, {kPage.x, lineHeight});
    Background(line, art.line, 0);
    const CandyIcon candy = kBonusCandies[static_cast<std::size_t>(index)];
    GameObject* icon = Placed(line, "Icon", {0, 0.5f}, {12, 0}, {iconSize, iconSize});
    auto* iconImage = LazyPicture(icon, [candy] { return PackArt::Get().Candy(candy); });
    constexpr float titleLeft = 12 + iconSize + 8;
    GameObject* title = Placed(line, "Title", {0, 0.5f}, {titleLeft, 0},
                               {kPage.x - titleLeft - 8 - statusWidth - inset, lineHeight - 2 * inset});
    auto* titleText = Label(title, 40, true, palette::Cocoa, engine::TextAlign::MiddleLeft);
    titleText->wrap = true;
    auto* titleKey = Localized(title, "Pack_" + std::string(CandyIconName(candy)));
    GameObject* status = Placed(line, "Status", {1, 0.5f}, {-inset, 0}, {statusWidth, lineHeight - 2 * inset});
    auto* statusText = Label(status, 48, true, palette::Raspberry, engine::TextAlign::MiddleRight);

    cake->_cakeLine.icon = static_cast<int>(candy);
    cake->_cakeLine.iconImg = iconImage;
    cake->_cakeLine.titleTmp = titleKey;
    cake->_cakeLine.statusTmp = statusText;
    cake->_cakeLine.completeIcon = badge;
    return cake;
}

engine::ScrollSnap* BuildCarousel(GameObject* card, CakeCollection& collection) {
    GameObject* view = Fixed(card, "Carousel", kView);
    view->AddComponent<engine::RectMask2D>();
    Picture(view, nullptr, false, Color::Clear())->raycastTarget = true;  // the whole strip takes the drag

    GameObject* content = Node(view, "Content");
    auto* cr = Rt(content);
    cr->anchorMin = {0, 0};
    cr->anchorMax = {0, 1};
    cr->pivot = {0, 0.5f};
    cr->sizeDelta = {0, 0};
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 40;
    row->padding.left = row->padding.right = (kView.x - kPage.x) / 2;
    row->childAlignment = engine::TextAlign::MiddleLeft;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < CakeArt::CakeCount; ++i) collection.cakes.emplace_back(BuildCake(content, i));

    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = cr;
    scroll->horizontal = true;
    scroll->vertical = false;
    return view->AddComponent<engine::ScrollSnap>();
}

void BuildDots(GameObject* card, CakeCollection& collection) {
    const WindowArt& art = WindowArt::Get();
    GameObject* dots = Fixed(card, "Dots", {864, 44});
    auto* row = dots->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 20;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    for (int i = 0; i < CakeArt::CakeCount; ++i) {
        GameObject* dot = Fixed(dots, "Dot" + std::to_string(i), {40, 40});
        GameObject* on = Placed(dot, "On", {0.5f, 0.5f}, {0, 0}, {36, 36});
        Picture(on, art.dot, false, palette::Raspberry);
        GameObject* off = Placed(dot, "Off", {0.5f, 0.5f}, {0, 0}, {24, 24});
        Picture(off, art.dot, false, palette::Pink.WithAlpha(0.45f));
        auto* cakeDot = dot->AddComponent<CakeDot>();
        cakeDot->index = i;
        cakeDot->enabled = on;
        cakeDot->disabled = off;
        cakeDot->collection = &collection;
        on->SetActive(i == 0);
        off->SetActive(i != 0);
    }
}

// One caption of the main button, with a picture on its right.
GameObject* Caption(GameObject* button, const std::string& name, const std::string& key) {
    GameObject* look = Node(button, name);
    Rt(look)->Stretch();
    GameObject* text = Node(look, "Label");
    Rt(text)->Stretch(40, 8, 230, 0);
    Label(text, 54, true, Color::White(), engine::TextAlign::MiddleRight);
    Localized(text, key);
    return look;
}

void OpenPackSelectorOn(const std::string& packId);

}  // namespace

CakeWindowParts BuildCakeWindow(const WindowLayer& layer, engine::Handle<GameObject> gameScreen) {
    const WindowArt& art = WindowArt::Get();
    WindowFrame frame = BuildWindowFrame(layer, "Cakes", "wcakes_title", {960, 0});
    auto* window = frame.root->AddComponent<Window>();
    auto* collection = frame.root->AddComponent<CakeCollection>();
    collection->gameScreen = gameScreen;
    collection->RateUsAfterLastCake = true;
    collection->dss = BuildCarousel(frame.card, *collection);
    BuildDots(frame.card, *collection);

    GameObject* need = Fixed(frame.card, "Need", {864, 64});
    GameObject* needText = Node(need, "Text");
    Rt(needText)->Stretch();
    Label(needText, 40, false, palette::Cocoa);
    Localized(needText, "wcakes_need");
    collection->needButton = needText;
    // Otherwise how many pieces there are to spend.
    GameObject* have = Node(need, "Have");
    Rt(have)->Stretch();
    LazyPicture(Placed(have, "Piece", {0.5f, 0.5f}, {-44, 2}, {72, 72}),
                [] { return RewardArt::Get().Prize(Reward::Prize::Cake, RewardArt::Size::Counter); });
    GameObject* count = Placed(have, "Count", {0.5f, 0.5f}, {60, 0}, {120, 64});
    auto* counter = need->AddComponent<CurrencyCount>();
    counter->currency = Bank::Currency::Cake;
    counter->text = Label(count, 44, true, palette::Cocoa, engine::TextAlign::MiddleLeft);
    counter->shown = have;

    GameObject* main = Fixed(frame.card, "MainButton", {864, 150});
    Background(main, art.primary, WindowArt::CardMargin);
    Picture(main, nullptr, false, Color::Clear())->raycastTarget = true;
    auto* button = main->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    collection->openBtn = button;
    GameObject* add = Caption(main, "Add", "wcakes_add");
    GameObject* price = Placed(add, "Price", {1, 0.5f}, {-40, 4}, {170, 92});
    LazyBackground(price, &WindowArt::Chip, WindowArt::CardMargin);
    LazyPicture(Placed(price, "Piece", {0, 0.5f}, {8, 2}, {76, 76}),
                [] { return RewardArt::Get().Prize(Reward::Prize::Cake, RewardArt::Size::Counter); });
    GameObject* priceText = Node(price, "Text");
    Rt(priceText)->Stretch(88, 4, 16, 4);
    Label(priceText, 46, true, palette::Raspberry)->text = "1";
    collection->addTmp = add;
    GameObject* go = Caption(main, "Goto", "wcakes_goto");
    Rt(go->transform().Find("Label")->gameObject())->Stretch(40, 8, 40, 0);
    go->transform().Find("Label")->gameObject()->GetComponent<engine::Text>()->alignment = engine::TextAlign::MiddleCenter;
    go->SetActive(false);
    collection->gotoTmp = go;

    // What the collection asks of the window system.
    auto close = [] {
        if (UIWindow* windows = UIWindow::Instance()) windows->CloseWindow(UIWindow::WindowType::RabbitShop, true);
    };
    collection->needCakePieces.Connect(engine::Signal<>::Handler::Owned(collection, [close] {
        close();
        if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::Furnace, true);
    }));
    collection->openBonusPack.Connect(engine::Signal<std::string>::Handler::Owned(collection, [close](std::string id) {
        close();
        OpenPackSelectorOn(id);
    }));
    collection->leaveLevelForBonusPack.Connect(engine::Signal<std::string>::Handler::Owned(collection, [close](std::string id) {
        UIModal* modals = UIModal::Instance();
        if (!modals || !modals->dialogModal) return;
        modals->dialogModal->OpenModal(
            [close, id] {
                close();
                events::Publish<events::ToMenuFromGame>();
                OpenPackSelectorOn(id);
            },
            close, "modals_toMenu");
    }));
    // Only once the rate-us window is in the game.
    collection->rateUsOffer.Connect(engine::Signal<>::Handler::Owned(collection, [] {
        UIWindow* windows = UIWindow::Instance();
        if (!windows) return;
        for (const auto& w : windows->windows)
            if (w.type == UIWindow::WindowType::RateUsOffer && w.entity) {
                windows->OpenWindow(UIWindow::WindowType::RateUsOffer, true);
                return;
            }
    }));

    AddWindow(layer, UIWindow::WindowType::RabbitShop, frame, *window);
    return {window, collection};
}

namespace {
// The bonus tab with the cake's pack bouncing, as a shortcut to a bonus pack opens it.
void OpenPackSelectorOn(const std::string& packId) {
    if (UIWindow* windows = UIWindow::Instance())
        windows->OpenWindow(UIWindow::WindowType::PackSelector, PackInfo(PackInfo::PackType::Bonus, -1, packId), true, false);
}
}  // namespace

}  // namespace app
