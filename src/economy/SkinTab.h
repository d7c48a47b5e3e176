#pragma once
// The skin window's tabs: a tab button with a selected and an idle look
// (exactly one active), the tab's page, and the tiles the page holds.
#include <array>
#include <vector>

#include "engine/Object.h"
#include "engine/Signal.h"

class PointSkin;
class RopeSkin;
namespace engine {
class Button;
class GameObject;
}  // namespace engine

class TabButton {
public:
    struct TabButtonState {
        bool state = false;  // this look means the tab is selected
        engine::Handle<engine::GameObject> container;
    };
    std::array<TabButtonState, 2> states;
    engine::Handle<engine::Button> button;

    // The `state` of the first look that shows; not selected when none does.
    bool CurrentState() const;
    // Flips both looks.
    void Switch();
};

class Tab {
public:
    TabButton button;
    engine::Handle<engine::GameObject> container;  // the page

    // Selects the tab (its look and its page) unless it is selected.
    void Enable();
    // Deselects it unless it is not selected.
    void Disable();
};

class SkinTab {
public:
    virtual ~SkinTab() = default;
    Tab tab;

    virtual void Click() { tab.Enable(); }
    virtual void Disable() { tab.Disable(); }
    // The tab button's handler; attaching removes the same one first.
    virtual void Subscribe(const engine::Signal<>::Handler& action);
    virtual void Unsubscribe(const engine::Signal<>::Handler& action);
};

template <typename T>
class SkinTabOf : public SkinTab {
public:
    std::vector<engine::Handle<T>> skins;  // the page's tiles
};

using RopeSkinTab = SkinTabOf<RopeSkin>;
using PointSkinTab = SkinTabOf<PointSkin>;
