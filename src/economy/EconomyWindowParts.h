#pragma once
// The builders of each economy window, for EconomyWindows.cpp.
#include "economy/EconomyWindows.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace app {

struct LootboxWindowParts {
    WLootbox* window = nullptr;
    engine::GameObject* timerBox = nullptr;  // the renewal countdown's row, shown while it counts
    engine::Text* timerText = nullptr;
    engine::GameObject* firstFree = nullptr;  // shown instead while no box of the pack is open
};
LootboxWindowParts BuildLootboxWindow(const WindowLayer& layer, IAdsProvider* ads);

struct FurnaceWindowParts {
    WFurnace* window = nullptr;
    engine::Button* mainButton = nullptr;  // the furnace's timed reward lets it be pressed when ready
};
FurnaceWindowParts BuildFurnaceWindow(const WindowLayer& layer);

struct CakeWindowParts {
    Window* window = nullptr;
    CakeCollection* collection = nullptr;
};
CakeWindowParts BuildCakeWindow(const WindowLayer& layer, engine::Handle<engine::GameObject> gameScreen);

WSkinSelector* BuildSkinWindow(const WindowLayer& layer);

}  // namespace app
