// The window manager's opens and closes on the real window layer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/BlurredImage.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/Events.h"
#include "scenesupport/Shown.h"
#include "scenesupport/WindowHarness.h"
#include "screens/UIWindow.h"
#include "screens/WShopBundle.h"
#include "shared/Bundle.h"
#include "shared/Reward.h"
#include "shared/Variables.h"

using testsupport::ShownText;
using testsupport::TestWindow;
using testsupport::WindowHarness;
using Type = UIWindow::WindowType;

namespace {

// The level-completed window and the pack selector take values of types that
// come with those screens; the test windows never read them.
alignas(16) const unsigned char kOpaque[64] = {};
// The reference only has to pick the overload and travel on to the window. A test whose window
// reads a field needs a real LevelReward instead.
const LevelReward& SomeLevelReward() { return *reinterpret_cast<const LevelReward*>(kOpaque); }
const PackInfo& SomePack() { return *reinterpret_cast<const PackInfo*>(kOpaque); }

// A window without a blur image counts as not captured, so the helper can be used on any test
// window.
bool Captured(TestWindow* w) { return w->blur && w->blur->IsCaptured(); }

struct Windows : ::testing::Test {
    WindowHarness h;
    UIWindow& manager() { return *h.layer.windows; }
    int Opened() { return h.spy->Count(events::OpenedWindow::name); }
    int LastOpenedType() {
        const auto* heard = h.spy->Last(events::OpenedWindow::name);
        return heard ? Arg<WindowTypeValue>(heard->args, 0).value : -1;
    }
};

}  // namespace

TEST(WindowOpenForms, EachShowsItsWindowItsOwnWay) {
    struct Case {
        const char* name;
        Type type;
        std::function<void(UIWindow&)> open;
        std::vector<std::string> calls;
        bool event;         // "OpenedWindow" with the type
        bool capture;       // the picture behind is taken
        float windowAfter;  // seconds before the window is shown
        float blockAfter;   // seconds before the back block is shown
    };
    const std::vector<Case> cases = {
        {"general", Type::Settings, [](UIWindow& m) { m.OpenWindow(Type::Settings, true); }, {"Open"}, true, true, 0.1f, 0},
        // The pack selector opened the general way is shown, not configured.
        {"general pack selector", Type::PackSelector, [](UIWindow& m) { m.OpenWindow(Type::PackSelector, false); }, {"Open"},
         true, true, 0.1f, 0},
        {"immediate", Type::Furnace, [](UIWindow& m) { m.OpenWindow(Type::Furnace); }, {"Open"}, false, false, 0, 0},
        {"level completed", Type::Rewarded, [](UIWindow& m) { m.OpenWindow(Type::Rewarded, SomeLevelReward(), true); },
         {"Open(levelReward, last)"}, true, true, 0, 0},
        {"prize, animated", Type::Reward,
         [](UIWindow& m) { m.OpenWindow(Type::Reward, Scripts::LootBox::Reward(Scripts::LootBox::Reward::Prize::Hint, 0, 2), true); },
         {"Open(reward)", "Animate"}, false, true, 0, 0},
        {"pack selector", Type::PackSelector, [](UIWindow& m) { m.OpenWindow(Type::PackSelector, SomePack(), true, true); },
         {"Open(pack)"}, false, true, 0, 0},
        {"candy offer", Type::CandieOffer, [](UIWindow& m) { m.OpenWindow(Type::CandieOffer, true, true); },
         {"Open(default offer)"}, false, true, 0, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness fresh;
        TestWindow* w = fresh.AddWindow(c.type, "Test");
        UIWindow& m = *fresh.layer.windows;
        c.open(m);
        EXPECT_EQ(m.IsBackBlockShown(), c.blockAfter == 0);
        EXPECT_EQ(Captured(w), c.capture);
        EXPECT_EQ(fresh.spy->Count(events::OpenedWindow::name), c.event ? 1 : 0);
        if (c.event) {
            EXPECT_EQ(Arg<WindowTypeValue>(fresh.spy->Last(events::OpenedWindow::name)->args, 0).value, static_cast<int>(c.type));
        }
        // While it waits, the back block and the picture are there and no window counts as open.
        EXPECT_EQ(m.IsWindowAnyOpened(), c.windowAfter == 0);
        fresh.Seconds(0.12f);
        EXPECT_TRUE(m.IsWindowAnyOpened());
        EXPECT_TRUE(m.IsBackBlockShown());
        EXPECT_EQ(w->calls, c.calls);
    }
}

TEST_F(Windows, TypedOpensRefuseOtherTypesAndUnknownTypesLeaveNoBackBlock) {
    TestWindow* settings = h.AddWindow(Type::Settings, "Settings");
    engine::LogCapture log;
    // The settings window exists, so these five calls are refused for their type and not for a
    // missing window. Each typed form has its own message.
    manager().OpenWindow(Type::Settings, SomeLevelReward(), false);
    manager().OpenWindow(Type::Settings, Scripts::LootBox::Reward(), false);
    manager().OpenWindow(Type::Settings, SomePack(), false, false);
    manager().OpenWindow(Type::Settings, true, false);
    manager().OpenWindow(Type::Settings, Bundle(0, 5, 0));
    for (const char* error : {"This method only for Rewarded Window", "This method only for Window with reward",
                              "This method only for Pack Selector Window", "This method only for Window with candieoffer",
                              "This method only for Window with shop bundle"})
        EXPECT_TRUE(log.Contains(error)) << error;
    // A type with no window: the lookup says so, and nothing is left blocking the screen.
    manager().OpenWindow(Type::Lootbox, true);
    // The immediate form is tried as well, because it has no waiting time in which a missing
    // window could be noticed before the back block appears.
    manager().OpenWindow(Type::Lootbox);
    manager().OpenWindow(Type::HintReward, true);
    EXPECT_TRUE(log.Contains("Seems no window with typeLootbox"));
    EXPECT_TRUE(log.Contains("Seems no window with typeHintReward"));
    // The general form shows its window after 0.1 s, so an open that was still pending would have
    // come through by now.
    h.Seconds(0.2f);
    EXPECT_FALSE(manager().IsBackBlockShown());
    EXPECT_FALSE(manager().IsWindowAnyOpened());
    EXPECT_TRUE(settings->calls.empty());
    EXPECT_EQ(Opened(), 0);
}

TEST_F(Windows, ClosingOneOfTwoWindowsDropsTheBackBlockAndTheLastOfATypeWins) {
    TestWindow* first = h.AddWindow(Type::Settings, "Old settings");
    TestWindow* settings = h.AddWindow(Type::Settings, "Settings");
    TestWindow* shop = h.AddWindow(Type::Shop, "Shop");
    manager().OpenWindow(Type::Settings, false);
    manager().OpenWindow(Type::Shop, false);
    h.Seconds(0.15f);
    EXPECT_TRUE(first->calls.empty());
    ASSERT_TRUE(settings->gameObject()->activeSelf());
    ASSERT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(Captured(shop));

    // The shop's own close button: its picture goes, "UnblockWindow" drops the block.
    shop->closeButton->Click();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(Captured(shop));
    EXPECT_EQ(h.spy->Count(events::UnblockWindow::name), 1);
    EXPECT_FALSE(manager().IsBackBlockShown());
    EXPECT_TRUE(manager().IsWindowAnyOpened());

    std::vector<Type> top;
    EXPECT_TRUE(manager().IsWindowAnyOpened([&](const UIWindow::WindowEntity& e) { top.push_back(e.type); }));
    EXPECT_EQ(top, std::vector<Type>{Type::Settings});

    // Closing by type releases the picture first and goes through the window.
    manager().CloseWindow(Type::Settings, true);
    EXPECT_FALSE(Captured(settings));
    EXPECT_FALSE(manager().IsWindowAnyOpened());
    EXPECT_EQ(h.spy->Count(events::UnblockWindow::name), 2);
}

TEST_F(Windows, AWindowOpenedOverAnotherIsDrawnOverItWhicheverWasMadeFirst) {
    // The prize is made before the boxes, so the order of making alone would leave it underneath.
    // Opening it has to move it to a higher sibling index, which is drawn later.
    TestWindow* prize = h.AddWindow(Type::Reward, "Prize");
    TestWindow* boxes = h.AddWindow(Type::Lootbox, "Boxes");
    manager().OpenWindow(Type::Lootbox, false);
    h.Seconds(0.15f);
    manager().OpenWindow(Type::Reward, Scripts::LootBox::Reward(Scripts::LootBox::Reward::Prize::Hint, 0, 1), false);
    // Checked without a frame in between, as the prize form shows its window at once.
    EXPECT_GT(prize->transform().GetSiblingIndex(), boxes->transform().GetSiblingIndex());
}

TEST_F(Windows, TheBundleWindowShowsOnlyWhatTheBundleHolds) {
    WShopBundle* bundle = h.layer.shopBundle.get();
    ASSERT_NE(bundle, nullptr);
    struct Case {
        Bundle content;
        bool candies, hints;
        std::string candiesText, hintsText;
    };
    for (const Case& c : std::vector<Case>{{Bundle(0, 250, 3), true, true, "250", "3"},
                                           {Bundle(4, 120, 0), true, false, "120", ""},
                                           {Bundle(0, 0, 5), false, true, "", "5"}}) {
        manager().OpenWindow(Type::ShopBundle, c.content);
        EXPECT_TRUE(bundle->gameObject()->activeSelf());
        EXPECT_EQ(bundle->candiesLine->activeSelf(), c.candies);
        EXPECT_EQ(bundle->hintsLine->activeSelf(), c.hints);
        if (c.candies) {
            EXPECT_EQ(ShownText("ShopBundle/Card/Candies/Amount"), c.candiesText);
        }
        if (c.hints) {
            EXPECT_EQ(ShownText("ShopBundle/Card/Hints/Amount"), c.hintsText);
        }
        bundle->closeButton->Click();
        EXPECT_FALSE(manager().IsBackBlockShown());
    }
    EXPECT_EQ(Opened(), 0);
}
