/*
 * Builds a nine-box lootbox window for the tests and lets them play the adverts by hand. Build
 * wires each box's views into its Lootbox, gives it the ads provider, adds it to the control, and
 * then routes the control's signals into the scene's own list and counters. The window is left
 * closed, so a test opens it after the build. An advert ends only when the test calls Watch or
 * Skip, which answer through the callbacks stored before.
 */
#include "economy/LootboxScene.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace econtest {

void TestRewarded::Show(RewardedType type, Callback onReward, Callback onClose) {
    // An empty onClose keeps the handler set earlier through AddOnClose, while onReward is
    // replaced even by an empty one.
    if (onClose) _onClose = std::move(onClose);
    _onReward = std::move(onReward);
    Show(type);
}

void TestRewarded::Show(RewardedType type) {
    ++shows;
    last = type;
}

void TestRewarded::Watch() {
    if (_onClose) _onClose(last);
    // The reward is moved out and cleared before it runs, so a handler that shows another advert
    // can store a new one, and a second Watch without a new Show pays nothing.
    Callback reward = std::move(_onReward);
    _onReward = nullptr;
    if (reward) reward(last);
}

void TestRewarded::Skip() {
    if (_onClose) _onClose(last);
    Cancel();
}

void LootboxScene::Build(IAdsProvider* ads) {
    using engine::GameObject;
    GameObject* root = GameObject::Create("WLootbox");
    window = root;
    control = root->AddComponent<LootboxControl>();
    // The count outlives the scene: the first Build in the process seeds 7, the next 8, so draws
    // repeat for the same order of tests.
    static std::uint64_t run = 7;
    control->random.Seed(run++);  // each run of the game draws differently
    for (int i = 0; i < 9; ++i) {
        GameObject* go = GameObject::Create("Box" + std::to_string(i), &root->transform());
        BoxView& v = boxes[static_cast<std::size_t>(i)];
        v.button = go->AddComponent<engine::Button>();
        v.box = go->AddComponent<Lootbox>();
        v.closed = GameObject::Create("box", &go->transform());
        v.picture = GameObject::Create("prize", &go->transform())->AddComponent<engine::Image>();
        GameObject* amount = GameObject::Create("amount", &go->transform());
        v.amount = GameObject::Create("amountTmp", &amount->transform())->AddComponent<engine::Text>();
        v.debug = GameObject::Create("debug", &go->transform())->AddComponent<engine::Text>();
        Lootbox& box = *v.box;
        box.clickZone = v.button;
        box.box = v.closed;
        box.prizeDisplay = v.picture;
        box.prizeAmount = amount;
        box.prizeAmountTmp = v.amount;
        box.isNeedDebug = true;
        box.prize = v.debug;
        for (int s = 0; s < 4; ++s) {
            // The label's index is the status value itself; Label() casts it back.
            v.labels[static_cast<std::size_t>(s)] = GameObject::Create("label" + std::to_string(s), &go->transform());
            box.statusTexts.push_back({v.labels[static_cast<std::size_t>(s)], static_cast<Lootbox::BoxStatus>(s)});
        }
        box.Construct(ads);
        control->boxes.push_back(v.box);
    }
    best = GameObject::Create("best", &root->transform())->AddComponent<engine::Image>();
    bestAmount = GameObject::Create("bestAmount", &root->transform());
    bestAmountText = GameObject::Create("bestAmountTmp", &bestAmount->transform())->AddComponent<engine::Text>();
    control->_bestReward.display = best;
    control->_bestReward.amount = bestAmount;
    control->_bestReward.amountTmp = bestAmountText;
    // The handlers hold this, so the scene must stay at its address while the control can raise
    // signals.
    control->prizeShown.Connect(engine::Signal<Reward>::Handler::Anonymous([this](Reward r) { shownPrizes.push_back(r); }));
    control->notEnoughCandies.Connect(engine::Signal<>::Handler::Anonymous([this] { ++notEnough; }));
    control->closeRequested.Connect(engine::Signal<>::Handler::Anonymous([this] {
        ++closeRequests;
        CloseWindow();
    }));
    root->SetActive(false);
}

void LootboxScene::OpenWindow() { window->SetActive(true); }
void LootboxScene::CloseWindow() { window->SetActive(false); }

std::optional<Lootbox::BoxStatus> LootboxScene::Label(int box) const {
    std::optional<Lootbox::BoxStatus> shown;
    for (int s = 0; s < 4; ++s) {
        if (!boxes[static_cast<std::size_t>(box)].labels[static_cast<std::size_t>(s)]->activeSelf()) continue;
        // Two labels at once give an empty answer, just as none does.
        if (shown) return std::nullopt;
        shown = static_cast<Lootbox::BoxStatus>(s);
    }
    return shown;
}

}  // namespace econtest
