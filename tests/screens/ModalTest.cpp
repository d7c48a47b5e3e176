// The modals' connected actions and the connectivity checks that open them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BlurredImage.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "platform/Localization.h"
#include "platform/LocalizedText.h"
#include "platform/NetworkReachability.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "scenesupport/WindowHarness.h"
#include "screens/CustomButton.h"
#include "screens/DialogModal.h"
#include "screens/InfoModal.h"
#include "screens/SelectableSprites.h"
#include "screens/UIModal.h"
#include "screens/Utilities.h"

using testsupport::WindowHarness;
using Scripts::Tools::Utilities;

namespace {
struct Modals : ::testing::Test {
    WindowHarness h;
    InfoModal& info() { return *h.layer.modals->infoModal; }
    DialogModal& dialog() { return *h.layer.modals->dialogModal; }
    // Reads the text on the label itself, not its key, so it can be compared with the entry in the
    // language table.
    static std::string Shown(UIWindows::Modal& m) { return m.tmpLocalization->gameObject()->GetComponent<engine::Text>()->text; }
    // Reachability is global, and a test may install a callback that refers to its own local. It
    // is taken out here before another test could call it.
    void TearDown() override { platform::NetworkReachability::Install(nullptr); }
};
}  // namespace

TEST_F(Modals, ReopenedWhileShownItRunsEveryConnectedActionOnTheNextPressThenForgetsThem) {
    std::vector<std::string> ran;
    auto event = engine::Signal<>::Handler::Anonymous([&ran] { ran.push_back("event"); });
    DialogModal::onOkClick.Connect(event);
    dialog().OpenModal([&ran] { ran.push_back("first ok"); }, [&ran] { ran.push_back("first no"); }, "modals_exit");
    EXPECT_TRUE(dialog().BackBlock->activeSelf());
    EXPECT_TRUE(dialog().blur->IsCaptured());
    // Opening again while shown replaces the text but adds to the actions: "first ok" stays
    // connected beside "second ok". A null No action is accepted.
    dialog().OpenModal([&ran] { ran.push_back("second ok"); }, nullptr, "modals_toMenu");
    EXPECT_EQ(Shown(dialog()), platform::Localization::Instance().Get("modals_toMenu"));

    dialog().okButton->Click();
    // The dialog was opened twice, but the shared event runs once per press, and before the
    // actions.
    EXPECT_EQ(ran, (std::vector<std::string>{"event", "first ok", "second ok"}));
    EXPECT_FALSE(dialog().IsOpened());
    EXPECT_FALSE(dialog().BackBlock->activeSelf());
    EXPECT_FALSE(dialog().blur->IsCaptured());

    // Opened afresh, only the new action and one event.
    ran.clear();
    // The OK action is null this time, so a press on OK leaves just the event in `ran`. An action
    // surviving from the earlier opening, or the No action running by mistake, would show up as an
    // extra entry.
    dialog().OpenModal(nullptr, [&ran] { ran.push_back("third no"); }, "modals_exit");
    dialog().okButton->Click();
    DialogModal::onOkClick.Disconnect(event);
    EXPECT_EQ(ran, std::vector<std::string>{"event"});
}

TEST_F(Modals, ConnectivityChecksShowTheNoInternetModalOnlyWhenTheyFail) {
    bool reachable = true;
    platform::NetworkReachability::Install([&reachable] { return reachable; });
    EXPECT_TRUE(Utilities::SimpleHasConnection());
    EXPECT_FALSE(info().IsOpened());
    reachable = false;
    // The silent form gives the same answer without opening the modal; the plain form on the next
    // call does open it.
    EXPECT_FALSE(Utilities::SimpleHasConnectionSilent());
    EXPECT_FALSE(info().IsOpened());
    EXPECT_FALSE(Utilities::SimpleHasConnection());
    ASSERT_TRUE(info().IsOpened());
    EXPECT_EQ(info().tmpLocalization->Key(), "modals_noInet");
    // Closed here so that the modal seen open further down must come from the checker's answer.
    info().okButton->Click();

    // Through the checker: the answer comes later, once per request.
    platform::ScriptedConnectivityChecker checker;
    std::vector<bool> answers;
    Utilities::HasConnection(checker, [&answers](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(checker.checkPending());
    EXPECT_TRUE(answers.empty());
    // The state is set after the request was made, and the answer still reflects it, so it is the
    // state at answering time that counts.
    checker.network = platform::ConnectivityStatus::NotConnected;
    checker.AnswerCheck();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(info().IsOpened());
    info().okButton->Click();
    Utilities::HasConnection(checker, [&answers](bool ok) { answers.push_back(ok); });
    checker.network = platform::ConnectivityStatus::Connected;
    checker.AnswerCheck();
    // No request is waiting for this second answer, so `answers` must gain one `true` and not two.
    checker.AnswerCheck();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(info().IsOpened());
    // Answered requests leave no handler behind on the checker.
    EXPECT_TRUE(checker.checkFinished.Empty());
}

TEST(Buttons, AListenerIsNeverThereTwiceAndStatesHaveTheirPictures) {
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Button");
    auto* button = go->AddComponent<engine::Button>();
    auto* custom = go->AddComponent<HaldenTools::UI::CustomButton>();
    custom->button = button;
    int clicks = 0;
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&clicks};
    HaldenTools::UI::CustomButtonBase::Action action(&counter, &Counter::Hit);
    custom->Subscribe(action);
    // The same action is subscribed a second time, so one click must count 1 and not 2.
    custom->Subscribe(action);
    button->Click();
    EXPECT_EQ(clicks, 1);
    // After Release the button can still be clicked, but the click no longer reaches the action
    // and the count stays at 1.
    custom->Release();
    button->Click();
    EXPECT_EQ(clicks, 1);
    // Nothing but `button` was assigned, so there is no label to change and the call throws.
    EXPECT_THROW(custom->ChangeText("Go"), std::logic_error);

    auto* image = go->AddComponent<engine::Image>();
    auto own = engine::Sprite::Create("own", nullptr, 100);
    image->sprite = own;
    HaldenTools::UI::SelectableSprites sprites;
    sprites.image = image;
    sprites.disabled = engine::Sprite::Create("disabled", nullptr, 100);
    // This first call has to come before the sprite is swapped, because it fixes what Default()
    // returns from then on.
    EXPECT_EQ(sprites.Default(), own);
    image->sprite = sprites.disabled;  // the default stays the one first seen
    EXPECT_EQ(sprites.Default(), own);
    EXPECT_EQ(sprites.Disabled(), sprites.disabled);
    // The cast makes a type with no picture behind it, which must throw and not return an empty
    // sprite.
    EXPECT_THROW(sprites.Get(static_cast<HaldenTools::UI::SelectableSpriteType>(4)), std::out_of_range);
}
