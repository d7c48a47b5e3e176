#include "screens/UIWindow.h"

#include <utility>

#include "engine/BlurredImage.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/TweenShortcuts.h"
#include "frame/EventManager.h"
#include "screens/TypedWindows.h"
#include "screens/Utilities.h"
#include "screens/Window.h"
#include "shared/Extention.h"
#include "shared/Variables.h"

std::string UIWindow::ToString(WindowType type) {
    switch (type) {
        case WindowType::Settings: return "Settings";
        case WindowType::Shop: return "Shop";
        case WindowType::Lootbox: return "Lootbox";
        case WindowType::Rewarded: return "Rewarded";
        case WindowType::Furnace: return "Furnace";
        case WindowType::SkinSelector: return "SkinSelector";
        case WindowType::LanguageSelector: return "LanguageSelector";
        case WindowType::RabbitShop: return "RabbitShop";
        case WindowType::LevelSelector: return "LevelSelector";
        case WindowType::PackSelector: return "PackSelector";
        case WindowType::Reward: return "Reward";
        case WindowType::CandieOffer: return "CandieOffer";
        case WindowType::RateUsOffer: return "RateUsOffer";
        case WindowType::ShopBundle: return "ShopBundle";
        case WindowType::HintReward: return "HintReward";
        case WindowType::HintRewardSimple: return "HintRewardSimple";
        case WindowType::Daily: return "Daily";
        case WindowType::MoreLevels: return "MoreLevels";
        case WindowType::PlayCode: return "PlayCode";
    }
    return std::to_string(static_cast<int>(type));
}

UIWindow* UIWindow::Instance() { return s_instance.get(); }

void UIWindow::Awake() {
    if (UIWindow* held = s_instance.get(); held && held != this) {
        engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void UIWindow::OnDestroy() {
    // A duplicate that Awake turned away also comes through here, and must not clear the handle to
    // the manager in use.
    if (s_instance.get() == this) s_instance.reset();
    UIDynamic::OnDestroy();
}

void UIWindow::OnEnable() { _subscriptions.Listen<events::UnblockWindow>(this, &UIWindow::OnUnblockWindow); }

void UIWindow::OnDisable() { _subscriptions.StopAll(); }

void UIWindow::OnUnblockWindow(const events::UnblockWindow&) { Unblock(); }

engine::GameObject* UIWindow::FindWindowByType(WindowType type) const {
    // The loop does not stop at a match, so a later entry replaces an earlier one. An entry with
    // an empty handle is passed over and cannot hide a usable one before it.
    engine::GameObject* found = nullptr;
    for (const auto& w : windows)
        if (w.type == type && w.entity) found = w.entity.get();
    if (!found) engine::Debug::LogError("Seems no window with type" + ToString(type));
    return found;
}

bool UIWindow::HasWindow(WindowType type) const {
    for (const auto& w : windows)
        if (w.type == type && w.entity) return true;
    return false;
}

void UIWindow::ShowBackBlock() {
    engine::GameObject* block = backBlock.get();
    if (!block) return;
    // Has to be read before SetActive, after which it would be true every time. A block that is
    // already up keeps its alpha, so a window opened over another does not make the dim start
    // again from zero.
    const bool wasShown = block->activeSelf();
    block->SetActive(true);
    // The dim fades in, so the picture taken behind a window in this frame does not hold it.
    if (auto* group = block->GetComponent<engine::CanvasGroup>(); group && !wasShown) {
        // A fade left from an earlier showing would go on writing alpha against the new one.
        engine::Tweens::Kill(group);
        group->alpha = 0;
        engine::Tweens::Fade(*group, 1, BackBlockFadeTime).SetEase(engine::Ease::OutQuad);
    }
}

void UIWindow::Unblock() {
    if (auto* block = backBlock.get()) block->SetActive(false);
}

bool UIWindow::IsBackBlockShown() const { return backBlock && backBlock->activeSelf(); }

void UIWindow::CaptureBlur(engine::GameObject* root) {
    // Whether a picture is taken rests on the window alone: one without a blur image opens with
    // none.
    if (auto* w = root ? root->GetComponent<Window>() : nullptr; w && w->blur) CaptureWithoutBackBlock(*w->blur);
}

void UIWindow::CaptureWithoutBackBlock(engine::BlurredImage& image) {
    engine::CanvasGroup* dim = nullptr;
    float alpha = 0;
    // The dim is made transparent for the capture instead of switching the block off, so the block
    // stays active and its state is not disturbed. Halfway through a fade, alpha goes from 0.5 to
    // 0 for the picture and back to 0.5. Without a manager, a block or a canvas group, the picture
    // is taken of the screen as it is.
    if (UIWindow* windows = Instance(); windows && windows->backBlock)
        if ((dim = windows->backBlock->GetComponent<engine::CanvasGroup>())) alpha = std::exchange(dim->alpha, 0.0f);
    image.Capture();
    if (dim) dim->alpha = alpha;
}

namespace {
// A registered root without a window cannot be opened; nothing is left blocking the screen.
Window* WindowOn(engine::GameObject* root, UIWindow::WindowType type) {
    // Nothing to log here: FindWindowByType has already reported the missing root.
    if (!root) return nullptr;
    Window* w = root->GetComponent<Window>();
    if (!w) engine::Debug::LogError("The " + UIWindow::ToString(type) + " window has no Window on " + root->name());
    return w;
}
}  // namespace

void UIWindow::OpenWindow(WindowType type, bool /*withBlur*/) {
    engine::GameObject* root = FindWindowByType(type);
    if (!WindowOn(root, type)) return;
    ShowBackBlock();
    events::Publish(events::OpenedWindow{WindowTypeValue{static_cast<int>(type)}});
    CaptureBlur(root);
    engine::Handle<engine::GameObject> target(root);
    Extention::DoLateAction(this, [target] {
        if (!target) return;
        if (auto* w = target->GetComponent<Window>()) w->Open();
    }, OpenDelay);
}

void UIWindow::OpenWindow(WindowType type) {
    Window* w = WindowOn(FindWindowByType(type), type);
    if (!w) return;
    ShowBackBlock();
    w->Open();
}

template <typename T>
T* UIWindow::TypedWindow(WindowType type, WindowType expected, const char* error) {
    // There are three ways to get null, each with its own log line: the wrong type gives the
    // caller's text, a missing root is reported by the lookup, and a root without the wanted
    // interface is reported below.
    if (type != expected) {
        engine::Debug::LogError(error);
        return nullptr;
    }
    engine::GameObject* root = FindWindowByType(type);
    if (!root) return nullptr;
    T* window = nullptr;
    // The interface is a second base beside Window, as in WPackSelector, so each component is
    // tried with dynamic_cast and the first that fits is taken. A miss sets the pointer back to
    // null, which leaves it null when no component fits.
    for (const auto& c : root->components())
        if ((window = dynamic_cast<T*>(c.get()))) break;
    if (!window) engine::Debug::LogError("The " + ToString(type) + " window cannot be opened with these arguments");
    return window;
}

void UIWindow::OpenWindow(WindowType type, const LevelReward& reward, bool isLast) {
    auto* w = TypedWindow<ILevelRewardWindow>(type, WindowType::Rewarded, "This method only for Rewarded Window");
    if (!w) return;
    ShowBackBlock();
    events::Publish(events::OpenedWindow{WindowTypeValue{static_cast<int>(WindowType::Rewarded)}});
    CaptureBlur(FindWindowByType(type));
    w->Open(reward, isLast);
}

// Unlike the general and the Rewarded opens, this one sends no opened event, and neither do the
// typed opens below.
void UIWindow::OpenWindow(WindowType type, const Scripts::LootBox::Reward& reward, bool animate) {
    auto* w = TypedWindow<IPrizeWindow>(type, WindowType::Reward, "This method only for Window with reward");
    if (!w) return;
    ShowBackBlock();
    CaptureBlur(FindWindowByType(type));
    w->Open(reward);
    // Comes after Open, which hands over the reward to be animated.
    if (animate) w->Animate();
}

void UIWindow::OpenWindow(WindowType type, const PackInfo& pack, bool isAnimateBounce, bool isByHand) {
    auto* w = TypedWindow<IPackSelectorWindow>(type, WindowType::PackSelector, "This method only for Pack Selector Window");
    if (!w) return;
    ShowBackBlock();
    CaptureBlur(FindWindowByType(type));
    w->Open(pack, isAnimateBounce, isByHand);
}

// Two bools select this overload, a single one the general open. The order is turned round here:
// picture and window come first, and the back block follows 0.01 s later.
void UIWindow::OpenWindow(WindowType type, bool isDefault, bool /*isCoins*/) {
    auto* w = TypedWindow<ICandieOfferWindow>(type, WindowType::CandieOffer, "This method only for Window with candieoffer");
    if (!w) return;
    CaptureBlur(FindWindowByType(type));
    w->Open(isDefault);
    engine::Handle<UIWindow> self(this);
    Extention::DoLateAction(this, [self] {
        if (self) self->ShowBackBlock();
    }, CandieOfferBlockDelay);
}

void UIWindow::OpenWindow(WindowType type, const Bundle& bundle) {
    auto* w = TypedWindow<IBundleWindow>(type, WindowType::ShopBundle, "This method only for Window with shop bundle");
    if (!w) return;
    ShowBackBlock();
    CaptureBlur(FindWindowByType(type));
    w->Open(bundle);
}

void UIWindow::OpenWindowWithInternet(WindowType type, bool withBlur) {
    // Asks only whether the platform reports a network, which is known at once; the probe in
    // Utilities::HasConnection would answer later.
    if (Scripts::Tools::Utilities::SimpleHasConnection()) OpenWindow(type, withBlur);
}

void UIWindow::CloseWindow(WindowType type, bool /*withBlur*/) {
    engine::GameObject* root = FindWindowByType(type);
    if (!root) return;
    auto* w = root->GetComponent<Window>();
    if (!w) return;
    if (auto* image = w->blur.get()) image->Release();
    // The empty function means there is nothing to call back when the window closes.
    w->CloseWindow(std::function<void()>{});
}

bool UIWindow::IsWindowAnyOpened() const {
    for (const auto& w : windows)
        if (w.entity && w.entity->activeSelf()) return true;
    return false;
}

bool UIWindow::IsWindowAnyOpened(const std::function<void(const WindowEntity&)>& doWithWindow) const {
    const WindowEntity* last = nullptr;
    for (const auto& w : windows) {
        if (!w.entity || !w.entity->activeSelf()) continue;
        const engine::Transform& t = w.entity->transform();
        const engine::Transform& top = last ? last->entity->transform() : t;
        // The back key closes what the player sees on top, not a window hidden under it.
        if (!last || t.parent() != top.parent() || t.GetSiblingIndex() > top.GetSiblingIndex()) last = &w;
    }
    if (!last) return false;
    if (doWithWindow) {
        WindowEntity copy = *last;  // the callback may change the list
        doWithWindow(copy);
    }
    return true;
}
