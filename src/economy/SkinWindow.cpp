// The skin window: two tabs, ropes and pegs, each a grid of tiles with the
// skin's preview, its locked look, and the marks of the skin in use and of a
// skin not owned.
#include <functional>
#include <string>
#include <type_traits>

#include "economy/EconomyAnimations.h"
#include "economy/EconomyWindowParts.h"
#include "economy/Skin.h"
#include "economy/SkinArt.h"
#include "economy/WSkinSelector.h"
#include "engine/Button.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "platform/Palette.h"
#include "screens/LazySprite.h"
#include "screens/UiBuild.h"
#include "screens/WindowArt.h"
#include "screens/WindowLayer.h"

namespace app {

namespace palette = platform::palette;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ui;

constexpr float kTile = 196;
constexpr float kGap = 26;
constexpr int kColumns = 4;

template <typename T>
T* BuildTile(GameObject* grid, int id) {
    constexpr bool rope = std::is_same_v<T, RopeSkin>;
    const Reward::Prize kind = rope ? Reward::Prize::Rope : Reward::Prize::Point;
    GameObject* tile = Fixed(grid, std::string(rope ? "Rope" : "Peg") + std::to_string(id), {kTile, kTile});
    Picture(tile, nullptr, false, Color::Clear())->raycastTarget = true;
    auto* button = tile->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    button->tintWhenNotInteractable = false;
    LazyBackground(tile, [] { return SkinArt::Get().Tile(); }, 0);

    // The skin in use: a raspberry ring and the tick.
    GameObject* inUse = Node(tile, "InUse");
    Rt(inUse)->Stretch();
    LazyBackground(inUse, [] { return SkinArt::Get().TileSelected(); }, 0);
    inUse->SetActive(false);

    GameObject* preview = Placed(tile, "Preview", {0.5f, 0.5f}, {0, 4}, {132, 132});
    auto* display = LazyPicture(preview, [kind, id] { return SkinArt::Get().Preview(kind, id); });
    GameObject* locked = Placed(tile, "Locked", {0.5f, 0.5f}, {0, 4}, {132, 132});
    LazyPicture(locked, [kind, id] { return SkinArt::Get().Locked(kind, id); });
    locked->SetActive(false);
    GameObject* check = Placed(inUse, "Check", {1, 1}, {6, 6}, {64, 64});
    LazyPicture(check, [] { return SkinArt::Get().Check(); });
    GameObject* lock = Placed(tile, "Lock", {1, 0}, {2, -2}, {60, 60});
    LazyPicture(lock, [] { return SkinArt::Get().Lock(); });
    lock->SetActive(false);

    auto* clips = tile->AddComponent<engine::ClipPlayer>();
    auto* skin = tile->AddComponent<T>();
    skin->id = id;
    skin->display = display;
    skin->disabledDisplay = locked;
    skin->activator = button;
    skin->checkIcon = inUse;
    skin->lockIcon = lock;
    skin->animation = clips;
    clips->clips.push_back(EconomyAnimations::SkinTileClip(skin->ClipName(), rope));
    return skin;
}

template <typename T>
GameObject* BuildPage(GameObject* pages, const std::string& name, int count, SkinTabOf<T>& tab) {
    GameObject* page = Node(pages, name);
    Rt(page)->Stretch();
    auto* grid = page->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {kTile, kTile};
    grid->spacing = {kGap, kGap};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = kColumns;
    grid->childAlignment = engine::TextAlign::UpperCenter;
    for (int id = 0; id < count; ++id) tab.skins.emplace_back(BuildTile<T>(page, id));
    tab.tab.container = page;
    return page;
}

// A tab's button: the raspberry look while its tab shows, the cream one otherwise.
TabButton BuildTabButton(GameObject* row, const std::string& name, const std::string& key, bool selected) {
    const WindowArt& art = WindowArt::Get();
    GameObject* go = Fixed(row, name, {420, 132});
    Picture(go, nullptr, false, Color::Clear())->raycastTarget = true;
    auto* button = go->AddComponent<engine::Button>();
    button->pressedScale = 0.95f;
    TabButton tab;
    tab.button = button;
    auto look = [&](const std::string& lookName, engine::SpritePtr plate, Color color, bool state) {
        GameObject* l = Node(go, lookName);
        Rt(l)->Stretch();
        Background(l, std::move(plate), WindowArt::CardMargin);
        GameObject* text = Node(l, "Label");
        Rt(text)->Stretch(20, 6, 20, 0);
        Label(text, 50, true, color);
        Localized(text, key);
        l->SetActive(state == selected);
        return TabButton::TabButtonState{state, l};
    };
    tab.states = {look("Selected", art.primary, Color::White(), true), look("Idle", art.secondary, palette::Cocoa, false)};
    return tab;
}

}  // namespace

WSkinSelector* BuildSkinWindow(const WindowLayer& layer) {
    WindowFrame frame = BuildWindowFrame(layer, "Skins", "wskins_title", {960, 0});
    auto* window = frame.root->AddComponent<WSkinSelector>();

    GameObject* tabs = Fixed(frame.card, "Tabs", {864, 132});
    auto* row = tabs->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childAlignment = engine::TextAlign::MiddleCenter;
    window->ropeTab.tab.button = BuildTabButton(tabs, "Ropes", "wskins_ropes", true);
    window->pointTab.tab.button = BuildTabButton(tabs, "Pegs", "wskins_pegs", false);

    // Both pages take the room of the larger, so the card keeps its size between tabs.
    const int rows = (SkinArt::PegCount + kColumns - 1) / kColumns;
    GameObject* pages = Fixed(frame.card, "Pages", {864, rows * kTile + (rows - 1) * kGap});
    BuildPage(pages, "RopePage", SkinArt::RopeCount, window->ropeTab);
    BuildPage(pages, "PegPage", SkinArt::PegCount, window->pointTab)->SetActive(false);

    // Two lines' room: the longer languages wrap rather than shrink.
    GameObject* hint = Fixed(frame.card, "Hint", {864, 104});
    Label(hint, 40, false, palette::Cocoa)->wrap = true;
    Localized(hint, "wskins_hint");

    AddWindow(layer, UIWindow::WindowType::SkinSelector, frame, *window);
    return window;
}

}  // namespace app
