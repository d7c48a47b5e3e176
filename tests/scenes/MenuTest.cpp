// The main menu on the real main scene: what "MenuUiSetActive" shows and
// opens, the bottom bar with windows that exist and ones still to come, the
// counters, and the logo's and the bars' entrances.
#include <gtest/gtest.h>

#include <string>

#include "database/LocalDatabase.h"
#include "engine/Debug.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "scenesupport/MenuHarness.h"
#include "scenesupport/Shown.h"
#include "screens/UIMenu.h"
#include "shared/Bank.h"
#include "shared/Variables.h"

using testsupport::MenuHarness;
using testsupport::SetWallet;
using testsupport::ShownText;
using Type = UIWindow::WindowType;

namespace {
// Scene paths of the parts that must appear and disappear together; the game's root is checked
// separately as their opposite.
const char* const MenuParts[] = {"Menu/BottomBar", "Menu/TopBar", "Menu/Logo", "Menu/Bunny", "Menu/Bonus", "Menu/Cakes"};

// Counts registered windows that are switched on. An entry without an object adds nothing, since
// the condition is then false and counts as 0.
int OpenWindows() {
    int open = 0;
    for (const auto& w : UIWindow::Instance()->windows) open += w.entity && w.entity->activeSelf();
    return open;
}
}  // namespace

TEST(Menu, TheSwitchShowsTheMenuOrTheGameAndOpensTheWindowItNames) {
    struct Case {
        MessageParams args;
        bool rabbitShop;     // a cake collection window registered
        const char* opened;  // the window open afterwards, or none
    } cases[] = {
        {{false}, false, nullptr},
        {{true}, false, nullptr},
        {{true, 1}, false, "PackSelector"},
        {{true, 2}, false, "LevelSelector"},
        {{true, 3}, false, nullptr},
        {{true, 3}, true, "RabbitShop"},
        {{true, 7}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args.size()) + " items, the second " +
                     (c.args.size() > 1 ? std::to_string(std::get<std::int32_t>(c.args[1])) : std::string("absent")));
        MenuHarness h;
        if (c.rabbitShop) h.Register(Type::RabbitShop, "Cakes");
        else h.Unregister(Type::RabbitShop);
        engine::LogCapture log;
        MessageParams args = c.args;
        EventManager::TriggerEvent(events::MenuUiSetActive::name, args);
        h.Seconds(0.3f);
        const bool menu = std::get<bool>(c.args[0]);
        for (const char* part : MenuParts) EXPECT_EQ(MenuHarness::Shown(part), menu) << part;
        EXPECT_EQ(MenuHarness::Shown("Game"), !menu);
        if (c.opened) {
            EXPECT_EQ(OpenWindows(), 1);
            EXPECT_EQ(h.Run(std::string("expect-window ") + c.opened), "");
        } else {
            EXPECT_EQ(OpenWindows(), 0);
        }
        const bool refused = c.args.size() > 1 && std::get<std::int32_t>(c.args[1]) == 3 && !c.rabbitShop;
        EXPECT_EQ(log.Contains("Seems no window with typeRabbitShop"), refused);
    }
}

TEST(Menu, ABarButtonOpensItsWindowOrSaysPlainlyThatItIsComing) {
    struct Case {
        const char* button;
        Type type;
        const char* bubble;
    } cases[] = {
        {"BottomBar/Settings", Type::Settings, "Menu/Pops/SettingsSoon"},
        {"BottomBar/Lootbox", Type::Lootbox, "Menu/Pops/LootboxSoon"},
        {"BottomBar/Furnace", Type::Furnace, "Menu/Pops/FurnaceSoon"},
        {"BottomBar/Shop", Type::Shop, "Menu/Pops/ShopSoon"},
        {"Menu/Cakes", Type::RabbitShop, "Menu/Pops/CakesSoon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        MenuHarness h;
        // Removes the window even where the scene has one, so that each button can be seen without
        // its target.
        h.Unregister(c.type);
        // The bars slide in after about a second, so the script waits 1.2 seconds before pressing
        // a button on them.
        ASSERT_EQ(h.Run(std::string("wait 1.2\npress ") + c.button + "\nwait 0.3"), "");
        EXPECT_EQ(OpenWindows(), 0);
        // With no window open, the block behind windows must stay away too, or it would cover the
        // menu.
        EXPECT_FALSE(UIWindow::Instance()->IsBackBlockShown());
        EXPECT_TRUE(MenuHarness::Shown(c.bubble));
        h.Seconds(3);
        EXPECT_FALSE(MenuHarness::Shown(c.bubble));
        // The same button opens the window once there is one: it asks at every press.
        h.Register(c.type, "Later");
        ASSERT_EQ(h.Run(std::string("press ") + c.button + "\nwait 0.3"), "");
        EXPECT_TRUE(h.IsOpen(c.type));
        EXPECT_FALSE(MenuHarness::Shown(c.bubble));
    }
}

TEST(Menu, CountersFollowTheWalletAndNoHintsShowsThePlusInsteadOfTheNumber) {
    MenuHarness h;
    h.Frames(2);
    EXPECT_EQ(ShownText("Menu/TopBar/Candies/Amount"), "100");
    EXPECT_EQ(ShownText("Menu/TopBar/Hint/Amount"), "3");
    EXPECT_FALSE(MenuHarness::Shown("Menu/TopBar/Hint/None"));
    struct Step {
        Bank::Currency currency;
        int amount;
        const char* path;
        const char* shows;  // null: the plus shows instead
    } steps[] = {
        {Bank::Currency::Candies, 125, "Menu/TopBar/Candies/Amount", "125"},
        {Bank::Currency::Cake, 2, "Menu/TopBar/Cake/Amount", "2"},
        {Bank::Currency::Hint, 0, "Menu/TopBar/Hint/Amount", nullptr},
        {Bank::Currency::Hint, -1, "Menu/TopBar/Hint/Amount", nullptr},
        {Bank::Currency::Hint, 1, "Menu/TopBar/Hint/Amount", "1"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.path) + " at " + std::to_string(s.amount));
        SetWallet(s.currency, s.amount);
        h.Frames(1);
        if (s.shows) {
            EXPECT_EQ(ShownText(s.path), s.shows);
            EXPECT_FALSE(MenuHarness::Shown("Menu/TopBar/Hint/None"));
        } else {
            EXPECT_FALSE(MenuHarness::Shown(s.path));
            EXPECT_TRUE(MenuHarness::Shown("Menu/TopBar/Hint/None"));
        }
    }
    // Hidden during a level, a counter catches up when the menu comes back.
    events::Publish(events::MenuUiSetActive{false});
    SetWallet(Bank::Currency::Candies, 150);
    events::Publish(events::MenuUiSetActive{true});
    h.Frames(1);
    EXPECT_EQ(ShownText("Menu/TopBar/Candies/Amount"), "150");
}

TEST(Menu, TheLogoSaysWhenItHasComeInAndTheBarsSlideInAfterASecond) {
    int finished = 0;
    struct Counter {
        int* n;
        void Heard() { ++*n; }
    } counter{&finished};
    // Connected before the harness builds the scene, so that a signal raised during the very first
    // frames would be counted too.
    UIMenu::logoFinished.Connect(&counter, &Counter::Heard);
    MenuHarness h;
    auto* bar = engine::FindObject("Menu/BottomBar")->GetComponent<engine::RectTransform>();
    const float rest = 24;
    // Below 24 - 250 = -226, far enough down to be off the screen.
    EXPECT_LT(bar->anchoredPosition.y, rest - 250);  // below the screen's edge
    h.Seconds(0.9f);
    EXPECT_EQ(finished, 0);
    EXPECT_LT(bar->anchoredPosition.y, rest - 250);
    // Now 1.5 seconds after the scene was built: the logo has reported and the bar has reached its
    // resting height, to within half a unit.
    h.Seconds(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(bar->anchoredPosition.y, rest, 0.5f);
    // A longer wait shows that the signal comes once and is not repeated.
    h.Seconds(3);
    EXPECT_EQ(finished, 1);
    // The signal outlives this test while the counter is a local, so leaving it connected would
    // leave a dangling pointer behind.
    UIMenu::logoFinished.Disconnect(&counter, &Counter::Heard);
}
