#include "economy/EconomyWindows.h"

#include <algorithm>

#include "economy/EconomyWindowParts.h"
#include "economy/CakeCollection.h"
#include "economy/DailyReset.h"
#include "economy/EconomySceneSettings.h"
#include "economy/FurnaceControl.h"
#include "economy/FurnaceTimer.h"
#include "economy/InternetReward.h"
#include "economy/Lootbox.h"
#include "economy/LootboxControl.h"
#include "economy/LootboxRenewal.h"
#include "economy/TimeManager.h"
#include "economy/WFurnace.h"
#include "economy/WLootbox.h"
#include "economy/WSkinSelector.h"
#include "engine/Button.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/Device.h"
#include "platform/IConnectivityChecker.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "screens/WindowLayer.h"
#include "services/ads/IAdsProvider.h"

namespace app {

namespace {

using engine::GameObject;

template <typename T>
engine::Handle<T> Registered(const WindowLayer& layer, UIWindow::WindowType type) {
    if (!layer.windows) return {};
    for (const auto& w : layer.windows->windows)
        if (w.type == type && w.entity)
            if (T* found = w.entity->GetComponent<T>()) return found;
    return {};
}

// The server's time, for the furnace and the daily reset; one for the game.
void BuildTime(const std::shared_ptr<platform::IHttpClient>& http) {
    if (!TimeManager::sharedInstance()) {
        GameObject* go = GameObject::Create("TimeManager");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<TimeManager>()->http = http;
    }
    if (!engine::FindObjectOfType<DailyReset>(true)) {
        GameObject* go = GameObject::Create("DailyReset");
        engine::DontDestroyOnLoad(go);
        go->AddComponent<DailyReset>()->http = http;
    }
}

// The windows that open over these (the prize window, the offers) stay after
// them in the list, so the Back key closes the one on top first.
void KeepOverlaysLast(UIWindow& manager) {
    auto overlay = [](UIWindow::WindowType t) {
        return t == UIWindow::WindowType::Reward || t == UIWindow::WindowType::CandieOffer ||
               t == UIWindow::WindowType::RateUsOffer || t == UIWindow::WindowType::ShopBundle;
    };
    std::stable_partition(manager.windows.begin(), manager.windows.end(),
                          [&](const UIWindow::WindowEntity& e) { return !overlay(e.type); });
}

}  // namespace

EconomyWindows BuildEconomyWindows(const WindowLayer& layer, const EconomyWindowsOptions& options) {
    EconomyWindows built;
    built.lootbox = Registered<WLootbox>(layer, UIWindow::WindowType::Lootbox);
    if (built.lootbox) {
        // The layer survived a scene change with its windows; the timers live beside it.
        built.furnace = Registered<WFurnace>(layer, UIWindow::WindowType::Furnace);
        built.skins = Registered<WSkinSelector>(layer, UIWindow::WindowType::SkinSelector);
        built.cakeCollection = Registered<CakeCollection>(layer, UIWindow::WindowType::RabbitShop);
        built.cakes = Registered<Window>(layer, UIWindow::WindowType::RabbitShop);
        if (built.cakeCollection) built.cakeCollection->gameScreen = options.gameScreen;
        for (InternetReward* timer : engine::FindObjectsOfType<InternetReward>(true))
            (timer->type == InternetReward::TimeRewardType::Lootbox ? built.lootboxTimer : built.furnaceTimer) = timer;
        return built;
    }

    IAdsProvider* ads = options.ads;
    const std::shared_ptr<platform::IConnectivityChecker>& connectivity = options.connectivity;

    // The developer's view of the lootbox's hidden prizes, when asked for.
    const platform::Settings& settings = platform::Settings::Current();
    if (settings.Find(platform::Settings::LootboxDebug))
        platform::PlayerPrefs::SetInt(Lootbox::DebugLootbox, settings.GetBool(platform::Settings::LootboxDebug, false) ? 1 : 0);

    LootboxWindowParts lootbox = BuildLootboxWindow(layer, ads);
    FurnaceWindowParts furnace = BuildFurnaceWindow(layer);
    CakeWindowParts cakes = BuildCakeWindow(layer, options.gameScreen);
    built.lootbox = lootbox.window;
    built.furnace = furnace.window;
    built.cakes = cakes.window;
    built.cakeCollection = cakes.collection;
    built.skins = BuildSkinWindow(layer);
    if (layer.windows) KeepOverlaysLast(*layer.windows);

    BuildTime(platform::device::MakeHttpClient());

    // The timed rewards count while their windows are closed: the furnace's
    // for the notification and the next look, the lootbox's to renew the pack.
    GameObject* timers = GameObject::Create("EconomyTimers");
    engine::DontDestroyOnLoad(timers);
    GameObject* renewal = GameObject::Create("LootboxRenewal", &timers->transform());
    auto* lootboxTimer = renewal->AddComponent<InternetReward>();
    EconomySceneSettings::ConfigureLootboxReward(*lootboxTimer);
    lootboxTimer->connectivity = connectivity;
    lootboxTimer->timerBox = lootbox.timerBox;
    lootboxTimer->timerTmp = lootbox.timerText;
    engine::Handle<GameObject> firstFree(lootbox.firstFree);
    engine::Handle<InternetReward> renewalHandle(lootboxTimer);
    lootboxTimer->stateChanged.Connect(engine::Signal<>::Handler::Owned(lootboxTimer, [firstFree, renewalHandle] {
        if (firstFree && renewalHandle) firstFree->SetActive(renewalHandle->currentState != InternetReward::State::timer);
    }));
    renewal->AddComponent<LootboxRenewal>()->reward = lootboxTimer;
    lootbox.window->control->BindTo(*lootboxTimer);
    built.lootboxTimer = lootboxTimer;

    GameObject* bake = GameObject::Create("FurnaceBake", &timers->transform());
    auto* furnaceTimer = bake->AddComponent<InternetReward>();
    EconomySceneSettings::ConfigureFurnaceReward(*furnaceTimer);
    furnaceTimer->connectivity = connectivity;
    furnaceTimer->btn = furnace.mainButton;
    bake->AddComponent<FurnaceTimer>()->reward = furnaceTimer;
    furnace.window->control->internetReward = furnaceTimer;
    built.furnaceTimer = furnaceTimer;
    return built;
}

}  // namespace app
