#pragma once
// The economy's windows in the window layer: the lootbox, the furnace, the
// cake collection and the skins, each registered under its window type, and
// what keeps their time while they are closed: the time manager, the daily
// reset, and the timed rewards of the lootbox (a new pack) and the furnace (a
// bake), whose countdowns the windows show. Built once per game; building
// again finds them.
#include <memory>

#include "engine/Object.h"

class CakeCollection;
class InternetReward;
class IAdsProvider;
class WFurnace;
class WLootbox;
class WSkinSelector;
class Window;
namespace engine {
class GameObject;
}
namespace platform {
class IConnectivityChecker;
}

namespace app {

struct WindowLayer;

struct EconomyWindowsOptions {
    // The board's screen, shown while a level is played (the cake collection asks before leaving it).
    engine::Handle<engine::GameObject> gameScreen;
    // The adverts and the reachability the windows use (null: none).
    IAdsProvider* ads = nullptr;
    std::shared_ptr<platform::IConnectivityChecker> connectivity;
};

struct EconomyWindows {
    engine::Handle<WLootbox> lootbox;
    engine::Handle<WFurnace> furnace;
    engine::Handle<Window> cakes;
    engine::Handle<CakeCollection> cakeCollection;
    engine::Handle<WSkinSelector> skins;
    engine::Handle<InternetReward> lootboxTimer;
    engine::Handle<InternetReward> furnaceTimer;
};

EconomyWindows BuildEconomyWindows(const WindowLayer& layer, const EconomyWindowsOptions& options);

}  // namespace app
