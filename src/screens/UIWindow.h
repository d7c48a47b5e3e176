#pragma once
// The window manager: knows every window of the game by its type, opens and
// closes them, and keeps a full-screen back block behind an open window so the
// screen behind takes no input. One lives for the whole game (the first one
// made wins; it survives scene changes).
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "screens/UIDynamic.h"

class Bundle;
class LevelReward;
class PackInfo;
class Window;
namespace engine {
class BlurredImage;
}
namespace Scripts::LootBox {
class Reward;
}

class UIWindow : public UIDynamic {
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
        Daily = 16,
        MoreLevels = 17,
        PlayCode = 18,
    };
    static std::string ToString(WindowType type);

    struct WindowEntity {
        WindowType type;
        engine::Handle<engine::GameObject> entity;  // the window's root object
    };

    // Several entries may share a type; lookups take the last one.
    std::vector<WindowEntity> windows;
    // Full screen, takes every touch; shown when a window opens, hidden when any closes.
    engine::Handle<engine::GameObject> backBlock;

    // Seconds from the back block (and the picture behind) to the window itself.
    static constexpr float OpenDelay = 0.1f;
    static constexpr float CandieOfferBlockDelay = 0.01f;
    // The back block's dim fades in over this.
    static constexpr float BackBlockFadeTime = 0.2f;

    // The one live window manager, or null when there is none.
    static UIWindow* Instance();

    // The root of the last entry of that type; none (and an error logged) if there is none.
    engine::GameObject* FindWindowByType(WindowType type) const;
    // Whether a window of that type is registered (asks quietly: no error when none).
    bool HasWindow(WindowType type) const;

    // General open: back block, "OpenedWindow", the picture behind, and the window 0.1 s later.
    void OpenWindow(WindowType type, bool withBlur);
    // Immediate open: back block and the window at once; no event, no picture.
    void OpenWindow(WindowType type);
    // Typed opens: each only for its own type (otherwise an error and nothing else).
    void OpenWindow(WindowType type, const LevelReward& reward, bool isLast);
    void OpenWindow(WindowType type, const Scripts::LootBox::Reward& reward, bool animate);
    void OpenWindow(WindowType type, const PackInfo& pack, bool isAnimateBounce, bool isByHand);
    void OpenWindow(WindowType type, bool isDefault, bool isCoins);
    void OpenWindow(WindowType type, const Bundle& bundle);
    // The general open, only when the simple connectivity check passes (it shows
    // the no-internet modal otherwise).
    void OpenWindowWithInternet(WindowType type, bool withBlur);

    void CloseWindow(WindowType type, bool withBlur);

    // The root of some registered window is active.
    bool IsWindowAnyOpened() const;
    // As above; when true, also calls back once with the window on top: the open
    // one drawn last (a window opened over another is drawn over it, whatever
    // its place in the list; roots under different parents keep the list's order).
    bool IsWindowAnyOpened(const std::function<void(const WindowEntity&)>& doWithWindow) const;

    void Unblock();
    bool IsBackBlockShown() const;

    // Takes the picture behind a window without the back block: the block is
    // under the window, not part of the screen behind it, and a picture taken
    // with it (a window opened as another closes) would dim the screen twice.
    static void CaptureWithoutBackBlock(engine::BlurredImage& image);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowBackBlock();
    static void CaptureBlur(engine::GameObject* root);
    void OnUnblockWindow(const events::UnblockWindow& e);
    // The window of a type the typed open may use, or null after logging why.
    template <typename T>
    T* TypedWindow(WindowType type, WindowType expected, const char* error);

    SubscriptionList _subscriptions;
    static inline engine::Handle<UIWindow> s_instance;
};
