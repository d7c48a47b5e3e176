#pragma once
// The lootbox window. Its nine boxes and their pack are LootboxControl's (on
// the same root); the window answers what the boxes ask for: the prize window
// for a box just opened, the "not enough candies" dialog, closing when a new
// pack replaces the one shown. It stays open while a box is opening, and after
// a skin was won it offers to use it at once.
#include <optional>

#include "engine/Object.h"
#include "screens/Window.h"
#include "shared/Reward.h"

class LootboxControl;
namespace engine {
class Button;
class GameObject;
}  // namespace engine

class WLootbox : public Window {
public:
    engine::Handle<LootboxControl> control;
    // Shown after a skin was won while the window is open, in the place of
    // the best prize's caption; equips it.
    engine::Handle<engine::Button> useSkinButton;
    engine::Handle<engine::GameObject> bestCaption;

    // Closes only when no box is opening.
    void CloseWindow() override;
    using Window::CloseWindow;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrizeShown(Reward reward);
    void NotEnoughCandies();
    void CloseRequested() { CloseWindow(); }
    void UseWonSkin();
    void ShowUseSkin(bool show);

    engine::Handle<LootboxControl> _connected;
    engine::Handle<engine::Button> _useListened;
    std::optional<Reward> _wonSkin;
};
