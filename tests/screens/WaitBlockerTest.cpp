// The wait blocker's lock and its three ends, on the real window layer.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "scenesupport/WindowHarness.h"
#include "screens/CustomButton.h"
#include "screens/CustomContainerExtension.h"
#include "screens/UIBlocker.h"
#include "screens/UIBlockerView.h"

using testsupport::WindowHarness;
using HaldenCore::UI::Blocker::UIBlocker;
using HaldenCore::UI::Blocker::UIBlockerView;
namespace Ext = HaldenTools::UI::CustomContainerExtension;

namespace {
struct Blocker : ::testing::Test {
    WindowHarness h;
    UIBlocker& blocker() { return *h.layer.blocker; }
    HaldenTools::UI::CustomButton& close() { return *blocker().view->customButtonWithDelay.customButton; }
    bool CloseShown() { return Ext::IsVisible(close().Container()); }
    int closes = 0, interrupts = 0;
    void LockCounting() {
        blocker().OnClose([this] { ++closes; }).OnInterrupt([this] { ++interrupts; }).Lock();
    }
};
}  // namespace

TEST_F(Blocker, TheCloseButtonComesAfterWholeSecondTicksOfItsDelay) {
    struct Case {
        float delay;
        float hiddenUntil;  // still hidden a little before this
    };
    for (Case c : {Case{2.5f, 3}, Case{0, 0}, Case{-1, 3}}) {  // -1: the default delay
        SCOPED_TRACE(c.delay);
        if (c.delay >= 0) blocker().SetButtonDelay(c.delay);
        blocker().Lock();
        if (c.hiddenUntil > 0) {
            h.Seconds(c.hiddenUntil - 0.1f);
            EXPECT_FALSE(CloseShown());
            h.Seconds(0.2f);
        }
        h.Seconds(0.3f);  // it fades in
        EXPECT_TRUE(CloseShown());
        blocker().Unlock();
        EXPECT_FALSE(CloseShown());
        EXPECT_FLOAT_EQ(blocker().buttonDelay(), UIBlocker::DefaultButtonDelay);
        h.Seconds(0.5f);
    }
}

TEST_F(Blocker, EachEndRunsItsOwnCallbackOnceAndClearsTheLock) {
    // Closed by its button, locked twice first: one callback, one press forwarded.
    engine::LogCapture log;
    blocker().SetInterruptDelay(5);
    LockCounting();
    LockCounting();
    h.Seconds(3.4f);
    ASSERT_TRUE(CloseShown());
    close().button->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(log.Count("On Close clicked"), 1);
    close().button->Click();  // hidden and released: nothing more
    EXPECT_EQ(closes, 1);

    // The time-out went with that lock and does not carry over to the next.
    LockCounting();
    h.Seconds(6);
    EXPECT_EQ(interrupts, 0);
    EXPECT_TRUE(blocker().IsLocked());
    blocker().Unlock();
    EXPECT_EQ(closes, 1);  // unlocking calls nobody

    // Interrupted by time.
    blocker().SetInterruptDelay(2);
    LockCounting();
    h.Seconds(1.9f);
    EXPECT_EQ(interrupts, 0);
    h.Seconds(0.3f);
    EXPECT_EQ(interrupts, 1);
    EXPECT_FLOAT_EQ(blocker().interruptDelay(), 0);
    EXPECT_FALSE(CloseShown());
    h.Seconds(0.3f);
    EXPECT_FALSE(blocker().IsLocked());
    // Its callbacks are gone: a press of Back later closes nothing.
    blocker().OnCloseClick();
    EXPECT_EQ(closes, 1);
}
