// The Back key on the real window layer: the blocker, then the modals, then
// the top window, then the game screen, and the exit dialog on the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "platform/LocalizedText.h"
#include "scenesupport/WindowHarness.h"
#include "screens/DialogModal.h"
#include "screens/EscSupport.h"
#include "screens/InfoModal.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"

using testsupport::TestWindow;
using testsupport::WindowHarness;
using Type = UIWindow::WindowType;
using HaldenCore::UI::Blocker::UIBlocker;

namespace {
// The log capture is declared after the harness, so it begins once the window layer is already
// built.
struct BackKey : ::testing::Test {
    WindowHarness h;
    engine::LogCapture log;
    InfoModal& info() { return *h.layer.modals->infoModal; }
    DialogModal& dialog() { return *h.layer.modals->dialogModal; }
    EscSupport& esc() { return *h.layer.esc; }
};
}  // namespace

TEST_F(BackKey, OnTheMenuItAsksToLeaveAndOnlyYesQuits) {
    h.Back();
    ASSERT_TRUE(dialog().IsOpened());
    EXPECT_EQ(dialog().tmpLocalization->Key(), "modals_exit");
    // Back again is No.
    h.Back();
    EXPECT_FALSE(dialog().IsOpened());
    // This frame gives a wrongly made quit request time to show before the check below.
    h.Frame();
    EXPECT_FALSE(h.engine.quitRequested());

    h.Back();
    dialog().okButton->Click();
    EXPECT_FALSE(dialog().IsOpened());
    h.Frame();
    EXPECT_TRUE(h.engine.hasQuit());
}

TEST_F(BackKey, ANonCloseableWindowOnTopStopsTheKeyThere) {
    TestWindow* rabbit = h.AddWindow(Type::RabbitShop, "Cakes");
    h.layer.windows->OpenWindow(Type::RabbitShop);
    esc().AddWindowToNonCloseable(Type::RabbitShop);
    // Added twice on purpose: the entries are counted, so Back can't close the window until both
    // have been removed.
    esc().AddWindowToNonCloseable(Type::RabbitShop);
    h.Back();
    EXPECT_TRUE(rabbit->gameObject()->activeSelf());
    EXPECT_FALSE(dialog().IsOpened());
    EXPECT_TRUE(log.Contains("NonCloseable Window close it manually"));

    // One of the two entries goes: still kept open.
    EXPECT_TRUE(esc().RemoveNonCloseableWindow(Type::RabbitShop));
    h.Back();
    EXPECT_TRUE(rabbit->gameObject()->activeSelf());

    EXPECT_TRUE(esc().RemoveNonCloseableWindow(Type::RabbitShop));
    // A third removal finds nothing and returns false, so two additions left exactly two entries.
    EXPECT_FALSE(esc().RemoveNonCloseableWindow(Type::RabbitShop));
    h.Back();
    EXPECT_FALSE(rabbit->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("Window was closed"));
    EXPECT_FALSE(h.layer.windows->IsBackBlockShown());
    EXPECT_FALSE(dialog().IsOpened());
}

TEST_F(BackKey, ClosesBothModalsInfoFirstBeforeAnyWindow) {
    TestWindow* shop = h.AddWindow(Type::Shop, "Shop");
    h.layer.windows->OpenWindow(Type::Shop);
    std::vector<std::string> order;
    // Makes a callback that appends its own name, so that events and actions of both modals land
    // in one list and their sequence can be compared.
    auto note = [&order](const char* what) { return [&order, what] { order.push_back(what); }; };
    auto infoEvent = engine::Signal<>::Handler::Anonymous(note("info event"));
    auto noEvent = engine::Signal<>::Handler::Anonymous(note("no event"));
    InfoModal::onOkClick.Connect(infoEvent);
    DialogModal::onNoClick.Connect(noEvent);
    dialog().OpenModal(note("dialog ok"), note("dialog no"), "modals_toMenu");
    info().OpenModal(note("info ok"), "modals_noInet");

    h.Back();
    // The signals are static and outlive the test. A handler left connected would write to `order`
    // after it is gone.
    InfoModal::onOkClick.Disconnect(infoEvent);
    DialogModal::onNoClick.Disconnect(noEvent);
    // One press closes both modals. The info modal answers through its OK and the dialog through
    // its No, and in each the shared event comes before the action given to OpenModal.
    EXPECT_EQ(order, (std::vector<std::string>{"info event", "info ok", "no event", "dialog no"}));
    EXPECT_FALSE(h.layer.modals->IsModalOpened());
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(info().BackBlock->activeSelf());

    // The window needs a press of its own, since the first one stopped at the modals.
    h.Back();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
}

TEST_F(BackKey, ALockedBlockerTakesItFirstEvenBeforeItsButtonShows) {
    TestWindow* shop = h.AddWindow(Type::Shop, "Shop");
    h.layer.windows->OpenWindow(Type::Shop);
    info().OpenModal(nullptr, "modals_noInet");
    int closed = 0;
    UIBlocker& blocker = *h.layer.blocker;
    // With a shop window and a modal also open, a single count in `closed` and both of them still
    // showing prove that the blocker took the key alone.
    blocker.OnClose([&closed] { ++closed; }).Lock();
    h.Frame();
    ASSERT_TRUE(blocker.IsLocked());
    h.Back();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains("Close ui blocker"));
    EXPECT_TRUE(info().IsOpened());
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    // The lock is checked half a second after the press, not in the same frame.
    h.Seconds(0.5f);
    EXPECT_FALSE(blocker.IsLocked());
}

TEST_F(BackKey, OnTheGameScreenItPressesToMenu) {
    engine::GameObject* game = engine::GameObject::Create("Game");
    engine::GameObject* toMenu = engine::GameObject::Create("ToMenu", &game->transform());
    auto* button = toMenu->AddComponent<engine::Button>();
    int pressed = 0;
    button->AddListener([&pressed] { ++pressed; });
    // While this root is active, Back clicks the button and the exit dialog stays shut.
    esc().Game.root = game;
    esc().Game.toMenuButton = button;
    h.Back();
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(dialog().IsOpened());
    // Hiding the root is enough to bring the menu's behaviour back: the root and button stay
    // assigned, yet `pressed` remains 1 and the dialog opens.
    game->SetActive(false);
    h.Back();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(dialog().IsOpened());
}
