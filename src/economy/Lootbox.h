#pragma once
// One box of the lootbox: its slot's prize, its status (free, for an advert,
// for candies, or claimed) and the opening that credits the prize. The window
// gives every box the same rule for opening (no other box is opening) and
// shows the prize window when a box raises `prizeShown`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/DatabaseBridge.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "shared/Reward.h"

class IAdsProvider;
namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Lootbox : public engine::Component {
public:
    enum class BoxStatus : std::int32_t { Claimed = 0, Free = 1, Price = 2, Ad = 3 };
    static std::string ToString(BoxStatus status);

    // The label shown while the box has that status.
    struct BoxStatusText {
        engine::Handle<engine::GameObject> tmpDisplay;
        BoxStatus status = BoxStatus::Free;
    };

    static constexpr const char* DebugLootbox = "LootboxDebug";

    Reward closedReward;  // the prize of this box's slot

    engine::Handle<engine::GameObject> box;  // the closed box's picture
    engine::Handle<engine::Animator> boxAnimator;
    engine::Handle<engine::Button> clickZone;
    std::vector<BoxStatusText> statusTexts;
    engine::Handle<engine::Image> prizeDisplay;
    engine::Handle<engine::GameObject> prizeAmount;
    engine::Handle<engine::Text> prizeAmountTmp;
    float from = 2.0f, to = 5.0f;  // the pause between idle animations
    bool isNeedDebug = false;
    engine::Handle<engine::Text> prize;  // the developer view of the hidden prize

    engine::Signal<> ValueChanged;
    // The box was opened and shows this prize (the window opens the prize window).
    engine::Signal<Reward> prizeShown;
    // A priced box was pressed without the candies for it.
    engine::Signal<> notEnoughCandies;

    // The prize shown and credited; None while closed. A box that is opening
    // has its prize already (it was credited and saved when it began).
    Reward GetReward() const {
        if (_saved) return *_saved;
        return _reward.value_or(Reward(Reward::Prize::None, 0, 0));
    }
    BoxStatus Status() const { return _status; }
    void SetStatus(BoxStatus status);
    bool IsOpening = false;

    void Init(std::function<bool()> isPossibleToOpen);
    // The click.
    void Open();
    // Restores the box from the claimed list.
    void SetReward(const Reward& reward, int openedAmount);
    void StatusFree() { SetStatus(BoxStatus::Free); }
    void StatusAd() { SetStatus(BoxStatus::Ad); }
    void StatusClaimed() { SetStatus(BoxStatus::Claimed); }
    void StatusCoins() { SetStatus(BoxStatus::Price); }
    void Construct(IAdsProvider* ads) { _ads = ads; }
    // The pack was replaced while this box was opening.
    void PackRenewed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine OpenBox();
    // Pays, credits and saves the opening, then shows it.
    void StartOpening(int price);
    void Collect(const Reward& reward);
    void ShowLook();
    void RestartIdle();
    engine::Routine Idle();
    void ShowPrize();
    void AttachClick();
    void DetachClick();
    void Detach();

    std::optional<Reward> _reward;
    std::optional<Reward> _saved;  // the prize of the opening under way
    bool _renewedWhileOpening = false;
    BoxStatus _status = BoxStatus::Free;
    std::function<bool()> _isPossibleToOpen;
    IAdsProvider* _ads = nullptr;  // the game's service; it outlives every scene
    Scripts::Database::DatabaseBridge _database;
    engine::RoutineRef _idle;
    engine::RoutineRef _opening;
    engine::Handle<engine::Button> _clickButton;
    bool _attached = false;
};

namespace Extention {
// The status of a closed box after `opened` boxes of the pack were opened.
Lootbox::BoxStatus IntToStatus(int opened);
}  // namespace Extention
