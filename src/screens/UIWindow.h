#pragma once
// The window manager: knows every window of the scene by its type.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UIWindow : public engine::Component {
public:
    enum class WindowType {
        Settings = 0,
        Shop = 1,
        Lootbox = 2,
        Rewarded = 3,
        Furnace = 4,
        SkinSelector = 5,
        LanguageSelector = 6,
        RabbitShop = 7,
        LevelSelector = 8,
        PackSelector = 9,
        Reward = 10,
        CandieOffer = 11,
        RateUsOffer = 12,
        ShopBundle = 13,
        HintReward = 14,
        HintRewardSimple = 15,
    };

    struct WindowEntity {
        WindowType type;
        engine::Handle<engine::GameObject> entity;  // the window's root object
    };

    std::vector<WindowEntity> windows;

    // The one live window manager, or null when the scene has none.
    static UIWindow* Instance();

    // The root of some registered window is active.
    bool IsWindowAnyOpened() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<UIWindow> s_instance;
};
