#pragma once
// The lootbox window's objects as a window holds them (closed at first), and
// a stand-in advert unit that the test watches or skips.
#include <array>
#include <optional>

#include "economy/Lootbox.h"
#include "economy/LootboxControl.h"
#include "engine/Object.h"
#include "services/ads/IAdsProvider.h"
#include "services/ads/IRewarded.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace econtest {

class TestRewarded : public IRewarded {
public:
    void Show(RewardedType type, Callback onReward, Callback onClose) override;
    void Show(RewardedType type) override;
    void Cancel() override { _onReward = nullptr; _onClose = nullptr; }
    void AddOnReward(Callback action) override { _onReward = std::move(action); }
    void AddOnClose(Callback action) override { _onClose = std::move(action); }
    // The advert was watched to its end, or closed before it.
    void Watch();
    void Skip();
    int shows = 0;
    RewardedType last = RewardedType::NONE;

private:
    Callback _onReward, _onClose;
};

class TestAds : public IAdsProvider {
public:
    IRewarded* Rewarded() override { return online ? &unit : nullptr; }
    bool Initialized() const override { return true; }
    void Initialize() override {}
    bool Connected() const override { return online; }
    TestRewarded unit;
    bool online = true;
};

struct BoxView {
    engine::Handle<Lootbox> box;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> closed;
    std::array<engine::Handle<engine::GameObject>, 4> labels;  // by status
    engine::Handle<engine::Image> picture;
    engine::Handle<engine::Text> amount, debug;
};

struct LootboxScene {
    // Call inside a build scope.
    void Build(IAdsProvider* ads);
    void OpenWindow();
    void CloseWindow();
    // The status label that shows, if exactly one does.
    std::optional<Lootbox::BoxStatus> Label(int box) const;

    engine::Handle<engine::GameObject> window;
    engine::Handle<LootboxControl> control;
    std::array<BoxView, 9> boxes;
    engine::Handle<engine::Image> best;
    engine::Handle<engine::GameObject> bestAmount;
    engine::Handle<engine::Text> bestAmountText;
    std::vector<Reward> shownPrizes;
    int notEnough = 0, closeRequests = 0;
};

}  // namespace econtest
