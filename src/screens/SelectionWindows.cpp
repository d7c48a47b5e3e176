#include "screens/SelectionWindows.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/GlobalDatabase.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "platform/LocalizedText.h"
#include "platform/Palette.h"
#include "screens/AmountDisplay.h"
#include "screens/LevelBtn.h"
#include "screens/LevelBtnConfigurator.h"
#include "screens/MenuArt.h"
#include "screens/PackArt.h"
#include "screens/PackPanel.h"
#include "screens/PackPanelConfigurator.h"
#include "screens/PurchasablePackPanel.h"
#include "screens/UIWindow.h"
#include "screens/UiBuild.h"
#include "screens/WLevelSelector.h"
#include "screens/WPackSelector.h"
#include "screens/WindowArt.h"
#include "screens/WindowFolder.h"
#include "shared/Variables.h"

namespace app {

namespace palette = platform::palette;

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ui;

namespace {

// The pack list: five panels in view, 240 units apart.
constexpr float CardWidth = 960;
constexpr float ListWidth = 864;
constexpr Vec2 PanelSize{832, 216};
constexpr float PanelGap = 24;
constexpr float PanelPitch = PanelSize.y + PanelGap;
constexpr float ListHeight = WindowFolder::DefaultAmountInView * PanelPitch;

// The level grid: rows of four, 212 units apart, four and a half in view;
// the buttons reach past their rows, so the view's clip reaches a little past it.
constexpr float GridViewHeight = 4.5f * WLevelSelector::BtnGridHeight;
constexpr float GridClipMargin = 40;
constexpr float LevelButtonSize = 168;

// The candy and panel of each pack; the colours go round so neighbours differ
// and the candies sit left and right in turn.
constexpr BackColor Colors[] = {BackColor::Blue, BackColor::Green, BackColor::Pink, BackColor::Red};

void FillLooks(PackPanelConfigurator& looks) {
    PackArt& art = PackArt::Get();
    for (int i = 0; i < CandyIconCount; ++i) {
        auto icon = static_cast<CandyIcon>(i);
        looks.candiesImages.push_back({icon, art.Candy(icon)});
    }
    for (BackColor color : Colors) looks.panelsImages.push_back({color, art.Panel(color)});
    looks.Completed = art.Status(PackStatus::Completed);
    looks.Running = art.Status(PackStatus::Running);
    looks.Closed = art.Status(PackStatus::Closed);
    looks.completedPackTextMaterial = {palette::Cocoa, false, Color::White(), 3};
    looks.currentPackTextMaterial = {palette::Raspberry, true, palette::White.WithAlpha(0.9f), 3};
    looks.closedPackTextMaterial = {palette::Cocoa.WithAlpha(0.6f), false, Color::White(), 3};
}

// ---- the pack selector ----------------------------------------------------

engine::Button* BuildTab(GameObject* row, const std::string& name, const std::string& key, WindowFolder*& folder) {
    const WindowArt& art = WindowArt::Get();
    GameObject* tab = Node(row, name);
    Rt(tab)->sizeDelta = {408, 120};
    TapPicture(tab, nullptr, false, Color::Clear());
    auto* button = tab->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    folder = tab->AddComponent<WindowFolder>();
    folder->activateBtn = button;
    for (bool open : {true, false}) {
        GameObject* look = Node(tab, open ? "Open" : "Closed");
        Rt(look)->Stretch();
        Background(look, open ? art.primary : art.secondary, WindowArt::CardMargin, engine::Color::White(), "Backdrop");
        GameObject* label = Node(look, "Label");
        Rt(label)->Stretch(24, 8, 24, 0);
        Words(label, key, 48, true, open ? Color::White() : palette::Cocoa);
        (open ? folder->enabledPart : folder->disabledPart) = look;
    }
    return button;
}

// A scroll view over the list holder, showing `count` panels' worth of content.
GameObject* BuildList(GameObject* holder, const std::string& name, int count, engine::ScrollRect*& scroll, GameObject*& panels) {
    GameObject* view = Node(holder, name);
    Rt(view)->Stretch();
    view->AddComponent<engine::RectMask2D>();
    TapPicture(view, nullptr, false, Color::Clear());  // the whole list takes the drag
    panels = Node(view, "Panels");
    auto* rt = Rt(panels);
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, count * PanelPitch};
    auto* column = panels->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {0, 0, PanelGap / 2, PanelGap / 2};
    column->spacing = PanelGap;
    column->childAlignment = engine::TextAlign::UpperCenter;
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = rt;
    scroll->horizontal = false;
    return view;
}

PackPanel* BuildPanel(GameObject* list, const Scripts::Database::GlobalDatabase::GlobalPackRecord& pack, int place) {
    PackArt& art = PackArt::Get();
    GameObject* go = Node(list, "Pack" + pack.PackID);
    Rt(go)->sizeDelta = PanelSize;
    PackPanel* panel = pack.IsBonus ? go->AddComponent<PurchasablePackPanel>() : go->AddComponent<PackPanel>();
    panel->id = pack.PackID;
    panel->candyIcon = PackPanelConfigurator::GetIconById(pack.PackID);
    panel->backColor = Colors[place % 4];
    panel->BackPanelImage = Background(go, nullptr, PackArt::PanelMargin, engine::Color::White(), "Backdrop");
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.97f;
    button->tintWhenNotInteractable = false;
    TapPicture(go, nullptr, false, Color::Clear());  // the whole panel takes the tap
    panel->clickZone = button;

    GameObject* seat = Centred(go, "Seat", {}, {200, 200});
    Picture(seat, art.IconWell());
    panel->iconSeat = Rt(seat);
    GameObject* candy = Centred(go, "Candy", {}, {PackArt::CandyUnits, PackArt::CandyUnits});
    panel->CandieIconPanel = TapPicture(candy, nullptr);
    panel->CandieIconPanel->raycastTarget = false;
    GameObject* badge = Centred(go, "Status", {}, {PackArt::StatusUnits, PackArt::StatusUnits});
    panel->StatusIconPanel = TapPicture(badge, nullptr);
    panel->StatusIconPanel->raycastTarget = false;

    // The title stands on the panel's middle line; the progress (or the price) goes below it.
    GameObject* title = Node(go, "Title");
    auto* trt = Rt(title);
    trt->pivot = {0.5f, 0};
    trt->sizeDelta = {460, 96};
    panel->title = Label(title, 48, true, palette::Cocoa, engine::TextAlign::LowerCenter);
    panel->tmpLocalizator = title->AddComponent<platform::LocalizedText>();
    GameObject* progress = Node(title, "Progress");
    Rt(progress)->Place({0.5f, 0}, {0, -64}, {300, 56});
    panel->statusTmp = Label(progress, 44, true, palette::Raspberry);

    if (auto* bonus = dynamic_cast<PurchasablePackPanel*>(panel)) {
        GameObject* buy = Centred(go, "Buy", {0, -60}, {236, 94});
        auto* purchase = buy->AddComponent<UIWindows::WindowParts::PackPurchaseButton>();
        purchase->view.buttonAlphaChannel = buy->AddComponent<engine::CanvasGroup>();
        engine::Image* face = TapPicture(buy, art.PurchaseButton(true));
        purchase->view.buttonSelectable.image = face;
        purchase->view.buttonSelectable.disabled = art.PurchaseButton(false);
        auto* buyButton = buy->AddComponent<engine::Button>();
        buyButton->pressedScale = 0.95f;
        buyButton->tintWhenNotInteractable = false;
        purchase->view.button = buyButton;
        GameObject* price = Node(buy, "Price");
        Rt(price)->Place({0, 0.5f}, {100, 6}, {110, 70});
        Rt(price)->pivot = {0, 0.5f};
        purchase->priceTmp = Label(price, 48, true, Color::White());
        bonus->packPurchaseButton = purchase;
    }
    return panel;
}

WPackSelector* BuildPackSelector(const WindowLayer& layer) {
    WindowFrame frame = BuildWindowFrame(layer, "PackSelector", "packs_title", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WPackSelector>();

    // The cake pieces the bonus packs are bought with, in the card's top-left
    // corner; the title keeps clear of them as of the close button.
    MenuArt& menu = MenuArt::Get();
    GameObject* cakes = Node(frame.card, "Cakes");
    constexpr float chipLeft = 24, chipWidth = 170;
    Rt(cakes)->Place({0, 1}, {chipLeft, -40}, {chipWidth, 78});
    if (engine::Transform* title = frame.card->transform().Find("Title"))
        Rt(title->gameObject())->sizeDelta.x = CardWidth - 2 * (chipLeft + chipWidth + 8);
    cakes->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    engine::Image* chip = TapPicture(cakes, menu.CounterChip(Bank::Currency::Cake), true);
    chip->pixelsPerUnitMultiplier = 0.5f / 0.75f;
    chip->raycastTarget = false;
    GameObject* number = Node(cakes, "Amount");
    Rt(number)->Stretch(92, 4, 34, 0);
    auto* counter = cakes->AddComponent<AmountDisplay>();
    counter->type = Bank::Currency::Cake;
    counter->displayTmp = Label(number, 40, true, palette::Cocoa);

    GameObject* tabs = Node(frame.card, "Tabs");
    Rt(tabs)->sizeDelta = {ListWidth, 120};
    auto* row = tabs->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 48;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    WindowFolder* base = nullptr;
    WindowFolder* bonus = nullptr;
    BuildTab(tabs, "Regular", "packs_tabRegular", base);
    BuildTab(tabs, "Bonus", "packs_tabBonus", bonus);
    base->type = PackInfo::PackType::Base;
    base->enableOnStart = true;
    bonus->type = PackInfo::PackType::Bonus;
    window->folders.baseFolder = base;
    window->folders.bonusFolder = bonus;

    GameObject* lists = Node(frame.card, "Lists");
    Rt(lists)->sizeDelta = {ListWidth, ListHeight};
    int regular = 0, extra = 0;
    for (const auto& pack : Scripts::Database::GlobalDatabase::PacksData()) (pack.IsBonus ? extra : regular)++;
    for (WindowFolder* tab : {base, bonus}) {
        const bool isBonus = tab == bonus;
        engine::ScrollRect* scroll = nullptr;
        GameObject* panels = nullptr;
        GameObject* view = BuildList(lists, isBonus ? "BonusPacks" : "RegularPacks", isBonus ? extra : regular, scroll, panels);
        tab->content = view;
        tab->scrollRect = scroll;
        tab->panelsContainer = panels;
        int place = 0;
        for (const auto& pack : Scripts::Database::GlobalDatabase::PacksData())
            if (pack.IsBonus == isBonus) window->packs.emplace_back(BuildPanel(panels, pack, place++));
        // Until its tab opens, a list is hidden.
        view->SetActive(false);
    }
    base->disabledPart->SetActive(false);
    bonus->enabledPart->SetActive(false);
    AddWindow(layer, UIWindow::WindowType::PackSelector, frame, *window);
    return window;
}

// ---- the level selector ---------------------------------------------------

LevelBtn* BuildLevelButton(GameObject* grid, int index) {
    PackArt& art = PackArt::Get();
    GameObject* cell = Node(grid, "Slot" + std::to_string(index + 1));
    auto* button = cell->AddComponent<LevelBtn>();
    button->index = index;
    GameObject* face = Centred(cell, "Level" + std::to_string(index + 1), {}, {LevelButtonSize, LevelButtonSize});
    button->statusImg = TapPicture(face, art.LevelButton(LevelButtonStatusState::Closed));
    auto* click = face->AddComponent<engine::Button>();
    click->pressedScale = 0.93f;
    click->tintWhenNotInteractable = false;
    button->clickZone = click;
    // A closed level's padlock, on the button's lower right corner.
    GameObject* lock = Centred(face, "Lock", {50, -46}, {PackArt::LevelLockUnits, PackArt::LevelLockUnits});
    Picture(lock, art.LevelLock());
    button->lockMark = lock;
    GameObject* number = Node(face, "Number");
    Rt(number)->Stretch(16, 28, 16, 12);
    button->tmp = Label(number, 64, true, palette::Cocoa);
    GameObject* gift = Centred(face, "Gift", {56, 60}, {72, 72});
    Picture(gift, art.GiftMarker());
    gift->SetActive(false);
    button->giftBoxMarker = gift;
    cell->SetActive(false);
    return button;
}

WLevelSelector* BuildLevelSelector(const WindowLayer& layer) {
    WindowFrame frame = BuildWindowFrame(layer, "LevelSelector", "", {CardWidth, 0});
    auto* window = frame.root->AddComponent<WLevelSelector>();
    if (engine::Transform* title = frame.card->transform().Find("Title"))
        window->titleLocalization = title->gameObject()->GetComponent<platform::LocalizedText>();

    GameObject* icon = Node(frame.card, "Candy");
    Rt(icon)->Place({0, 1}, {44, -14}, {124, 124});
    icon->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
    window->packIcon = TapPicture(icon, nullptr);
    window->packIcon->raycastTarget = false;
    GameObject* progress = Node(frame.card, "Progress");
    Rt(progress)->sizeDelta = {800, 52};
    window->progressTmp = Label(progress, 40, false, palette::Cocoa);

    // The clip reaches past the view, which the scroll works in, so the
    // first and last rows' buttons show whole.
    GameObject* area = Node(frame.card, "Grid");
    Rt(area)->sizeDelta = {800, GridViewHeight + 2 * GridClipMargin};
    area->AddComponent<engine::RectMask2D>();
    TapPicture(area, nullptr, false, Color::Clear());  // the whole grid takes the drag
    GameObject* view = Node(area, "View");
    Rt(view)->Stretch(0, GridClipMargin, 0, GridClipMargin);
    GameObject* content = Node(view, "Levels");
    auto* crt = Rt(content);
    crt->anchorMin = crt->anchorMax = {0.5f, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {WLevelSelector::DefaultGridWidth, WLevelSelector::GridHeight(Variables::BaseLevelCount)};
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {WLevelSelector::DefaultGridWidth / WLevelSelector::amountInRow, WLevelSelector::BtnGridHeight / 2};
    grid->spacing = {0, WLevelSelector::BtnGridHeight / 2};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = WLevelSelector::amountInRow;
    auto* scroll = area->AddComponent<engine::ScrollRect>();
    scroll->content = crt;
    scroll->viewport = Rt(view);
    scroll->horizontal = false;
    auto* looks = view->AddComponent<LevelBtnConfigurator>();
    PackArt& art = PackArt::Get();
    for (auto state : {LevelButtonStatusState::Completed, LevelButtonStatusState::Current, LevelButtonStatusState::Closed})
        looks->statusSprites.push_back({state, art.LevelButton(state)});

    int most = 0;
    for (const auto& pack : Scripts::Database::GlobalDatabase::PacksData()) most = std::max(most, pack.TotalLevels);
    for (int i = 0; i < most; ++i) window->buttons.emplace_back(BuildLevelButton(content, i));
    window->btnContainer = crt;
    window->scrollRect = scroll;
    window->viewArea = Rt(area);
    window->viewHeight = GridViewHeight;
    window->viewMargin = 2 * GridClipMargin;
    AddWindow(layer, UIWindow::WindowType::LevelSelector, frame, *window);
    return window;
}

}  // namespace

SelectionWindows BuildSelectionWindows(const WindowLayer& layer) {
    SelectionWindows built;
    UIWindow* manager = layer.windows.get();
    if (!manager) return built;
    if (manager->HasWindow(UIWindow::WindowType::PackSelector)) {
        if (auto* root = manager->FindWindowByType(UIWindow::WindowType::PackSelector)) built.packSelector = root->GetComponent<WPackSelector>();
        if (auto* root = manager->FindWindowByType(UIWindow::WindowType::LevelSelector)) built.levelSelector = root->GetComponent<WLevelSelector>();
        return built;
    }
    // The panels' look outlives scenes with the window layer.
    GameObject* looks = GameObject::Create("PackPanelConfigurator");
    engine::DontDestroyOnLoad(looks);
    FillLooks(*looks->AddComponent<PackPanelConfigurator>());
    built.packSelector = BuildPackSelector(layer);
    built.levelSelector = BuildLevelSelector(layer);
    return built;
}

}  // namespace app
