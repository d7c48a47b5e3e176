// What completing a level pays, by the rules of its number and its pack, and
// the count-up that shows an amount arriving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/UserDataContainer.h"
#include "economy/EconomyWorld.h"
#include "economy/LevelReward.h"
#include "economy/RewardExtention.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/Events.h"
#include "shared/Extention.h"
#include "shared/Variables.h"

namespace {

// Selects a pack for the length of a scope. The old id is taken in the initialiser list, before
// the body overwrites the global, and put back on leaving, so the choice does not leak into the
// next case or test.
struct SelectedPack {
    explicit SelectedPack(const std::string& pack) : before(Variables::selectedPackId) { Variables::selectedPackId = pack; }
    ~SelectedPack() { Variables::selectedPackId = before; }
    std::string before;
};

}  // namespace

TEST(LevelReward, EachLevelPaysByItsNumberAndEveryBonusLevelTheSame) {
    struct Case {
        const char* pack;
        int index;
        // `index` counts from zero but the rules go by the level number: index 4 is level 5 and
        // pays 25 candies, index 19 is level 20 and pays a cake piece on top. In the bonus pack
        // "b3" the number does not matter.
        int candie, cake;
    } cases[] = {
        {"1", 0, 0, 0},   {"1", 3, 0, 0},   {"1", 4, 25, 0},  {"1", 6, 0, 0},  {"1", 9, 25, 0},  {"1", 19, 25, 1},
        {"1", 38, 0, 0},  {"1", 39, 25, 1}, {"12", 14, 25, 0}, {"12", 20, 0, 0}, {"b3", 0, 50, 0}, {"b3", 4, 50, 0},
        {"b3", 7, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("pack ") + c.pack + " level " + std::to_string(c.index + 1));
        // Has to come before the reward, whose constructor is given just the level and depends on
        // the selected pack for the rest.
        SelectedPack selected(c.pack);
        LevelReward reward(c.index);
        EXPECT_EQ(reward.candie, c.candie);
        EXPECT_EQ(reward.cake, c.cake);
        EXPECT_EQ(reward.hints, 0);
        EXPECT_EQ(reward.levelIndex, c.index);
    }
}

TEST(LevelReward, RewardsAreEqualByTheirAmountsAloneAndTheSentinelIsAllMinusOne) {
    EXPECT_TRUE(LevelReward(25, 1, 0, 19) == LevelReward(25, 1, 0, 39));
    EXPECT_FALSE(LevelReward(25, 1, 0, 19) == LevelReward(25, 0, 0, 19));
    EXPECT_FALSE(LevelReward(25, 1, 0, 19) == LevelReward(25, 1, 2, 19));
    const LevelReward& none = LevelReward::CompletedReward;
    EXPECT_EQ((std::vector<int>{none.candie, none.cake, none.hints, none.levelIndex}), (std::vector<int>{-1, -1, -1, -1}));
    // Equal although one has level index 12 and the other -1, since the index takes no part in the
    // comparison.
    EXPECT_TRUE(LevelReward(-1, -1, -1, 12) == none);
    EXPECT_EQ(LevelReward(25, 1, 0, 19).ToString(), "Cake 1 candie 25 hints 0");
}

TEST(LevelReward, ALaterMatchingRuleReplacesAnEarlierOneAndMinusOneMatchesEveryLevel) {
    using Rules = std::vector<LevelReward::RewardRule>;
    struct Case {
        Rules rules;
        int index;
        int paid;
    } cases[] = {
        {{}, 4, 0},
        {{{2, 5}, {3, 7}}, 5, 7},   // 6 is divisible by both: the last wins, nothing is added
        {{{3, 7}, {2, 5}}, 5, 5},
        {{{2, 5}, {3, 7}}, 3, 5},   // 4: only the first
        {{{-1, 1}, {4, 9}}, 2, 1},  // 3: only the every-level rule
        {{{-1, 1}, {4, 9}}, 3, 9},
        {{{4, 9}, {-1, 1}}, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.index + 1));
        // The index counts from zero, while a rule's first number has to divide the level number,
        // so index 5 is tested as 6.
        EXPECT_EQ(Extention::ApplyRule(c.rules, c.index), c.paid);
    }
}

TEST(LevelReward, GivingCreditsOneBundleOfAllThreeAmounts) {
    econtest::EconomyWorld world;
    world.Start();
    const int announced = world.Events().Count(events::UpdateAmount::name);
    auto& user = world.User();
    const int candies = user.GetCurrencyValue(Bank::Currency::Candies), cake = user.GetCurrencyValue(Bank::Currency::Cake),
              hints = user.GetCurrencyValue(Bank::Currency::Hint);
    LevelReward(25, 1, 2, 19).Give();
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Candies), candies + 25);
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Cake), cake + 1);
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Hint), hints + 2);
    EXPECT_EQ(world.Events().Count(events::UpdateAmount::name) - announced, 4);
    world.Restart();  // and it is in the files
    EXPECT_EQ(world.User().GetCurrencyValue(Bank::Currency::Candies), candies + 25);
}

TEST(LevelReward, TheCountUpShowsEveryValueFromTheFirstAtOnceAndStopsWithItsText) {
    econtest::EconomyWorld world;
    world.Start();
    auto* text = engine::GameObject::Create("amount")->AddComponent<engine::Text>();
    std::vector<std::string> shown;
    Extention::DoGrowValue(text, 25, 30, 0.5f);
    // Read before any frame has run: the first value has to be there at once.
    shown.push_back(text->text);
    for (int f = 0; f < 60; ++f) {
        world.Frames(1);
        // Records changes alone, so a skipped value or a step back would show in the list.
        if (shown.back() != text->text) shown.push_back(text->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"25", "26", "27", "28", "29", "30"}));
    // 0.1 s a value: 29 is shown about 0.4 s in, not at once.
    Extention::DoGrowValue(text, 0, 5, 0.5f);
    // Three full steps of 0.1 s fit into 0.35 s, so the count stands at 3, with two values still
    // to come, when its text is destroyed.
    world.Seconds(0.35f);
    EXPECT_EQ(text->text, "3");
    engine::Destroy(text->gameObject());
    world.Seconds(0.5f);  // a count whose text went ends quietly
}
