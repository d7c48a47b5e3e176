// The adverts over a scripted ad SDK and connectivity checker, with the real
// window layer's blocker and modals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "platform/LocalizedText.h"
#include "platform/NetworkReachability.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScriptedAdsSdk.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "scenesupport/WindowHarness.h"
#include "screens/CustomButton.h"
#include "screens/InfoModal.h"
#include "screens/UIBlocker.h"
#include "screens/UIBlockerView.h"
#include "screens/UIModal.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/IndexTracker.h"
#include "services/ads/RewardedUnit.h"

using platform::ConnectivityStatus;
using testsupport::WindowHarness;

namespace {

// Joins the ad provider to an SDK and a connectivity checker that act only when the test tells
// them to, so each step of loading, showing, rewarding and closing can be placed exactly.
// Callbacks write into heard, which records their order as well as their number.
struct Ads : ::testing::Test {
    WindowHarness h;
    engine::LogCapture log;
    std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
    std::shared_ptr<platform::ScriptedConnectivityChecker> checker = std::make_shared<platform::ScriptedConnectivityChecker>();
    std::unique_ptr<AdsProvider> provider = std::make_unique<AdsProvider>(sdk, "7e3c0d42a");
    std::vector<std::string> heard;

    // The provider needs its checker before Initialize. Reachability follows the same checker, so
    // both see one network state.
    Ads() {
        provider->Construct(checker);
        platform::NetworkReachability::Follow(checker);
    }
    // The provider goes first, while the window layer and the checker still exist. Reachability is
    // process-wide and would otherwise carry this test's checker into the next one.
    ~Ads() override {
        provider.reset();
        platform::NetworkReachability::Install(nullptr);
    }
    // Started over a network, the SDK done.
    RewardedUnit& Started() {
        // The order matters: the network state is set before the check is answered, and the SDK
        // has to complete before Rewarded() gives a unit instead of null.
        checker->network = ConnectivityStatus::Connected;
        provider->Initialize();
        checker->AnswerCheck();
        sdk->CompleteInitialization();
        auto* unit = dynamic_cast<RewardedUnit*>(provider->Rewarded());
        EXPECT_NE(unit, nullptr);
        return *unit;
    }
    // Only the pointer to the text is kept, so it must outlive the callback. The tests pass string
    // literals.
    IRewarded::Callback Note(const char* what) {
        return [this, what](RewardedType type) { heard.push_back(std::string(what) + " " + ToString(type)); };
    }
    HaldenCore::UI::Blocker::UIBlocker& blocker() { return *h.layer.blocker; }
    InfoModal& info() { return *h.layer.modals->infoModal; }
    // Counts the show calls whatever placement follows the name. Searching with rfind from
    // position 0 matches only at the start of the entry, and each match adds 1.
    int Shows() const {
        int n = 0;
        for (const auto& c : sdk->calls()) n += c.rfind("ShowRewardedVideo", 0) == 0;
        return n;
    }
};

}  // namespace

TEST_F(Ads, WithoutANetworkTheSdkWaitsAndStartsOnceWhenItComesBack) {
    provider->Initialize();
    EXPECT_EQ(checker->checksAsked, 1);
    checker->AnswerCheck();  // not connected
    EXPECT_TRUE(log.Contains("Ad service cant be initialize; Internet status:NotConnected"));
    EXPECT_TRUE(sdk->calls().empty());
    EXPECT_FALSE(provider->Initialized());

    // No network at a request: the modal, no lock, no advert.
    EXPECT_EQ(provider->Rewarded(), nullptr);
    ASSERT_TRUE(info().IsOpened());
    EXPECT_EQ(info().tmpLocalization->Key(), "modals_noInet");
    EXPECT_FALSE(blocker().IsLocked());
    info().okButton->Click();

    // The runs end at 2.9 and 3.1 seconds, on either side of the three-second wait before periodic
    // checking begins.
    h.Seconds(2.9f);
    EXPECT_FALSE(checker->periodic);
    h.Seconds(0.2f);
    EXPECT_TRUE(checker->periodic);
    // The network comes, goes and comes again, yet the list below holds a single Init: the second
    // arrival must not start the SDK again.
    checker->ChangeNetwork(ConnectivityStatus::Connected);
    checker->ChangeNetwork(ConnectivityStatus::NotConnected);
    checker->ChangeNetwork(ConnectivityStatus::Connected);
    const std::vector<std::string> start = {
        "SetMetaData network_a_child_directed=false",   "SetMetaData network_a_under_age_of_consent=false",
        "SetMetaData network_b_cache_creatives=ALL",    "SetMetaData network_c_age_restricted_user=false",
        "SetMetaData network_d_children_privacy=false", "ShouldTrackNetworkState true",
        "Init 7e3c0d42a RewardedVideo",
    };
    EXPECT_EQ(sdk->calls(), start);
    // The provider counts as initialized once the SDK has been started, before it reports
    // completion. A request in between still gets null and opens the modal, which is closed here
    // so that the last check means something.
    EXPECT_TRUE(provider->Initialized());
    // Started but not done: still no unit.
    EXPECT_EQ(provider->Rewarded(), nullptr);
    info().okButton->Click();

    sdk->CompleteInitialization();
    EXPECT_TRUE(log.Contains("Initialization completed"));
    EXPECT_NE(provider->Rewarded(), nullptr);
    EXPECT_FALSE(info().IsOpened());
}

TEST_F(Ads, AWatchedAdvertClosesThenRewardsAndKeepsItsCloseCallback) {
    RewardedUnit& unit = Started();
    // No advert is ready yet, so the request only locks the screen and waits.
    unit.Show(RewardedType::FREE_HINT, Note("reward"), Note("close"));
    EXPECT_TRUE(log.Contains("Attempt to show rewarded ad; Is rewarded available False"));
    h.Seconds(1);
    EXPECT_TRUE(blocker().IsLocked());
    EXPECT_EQ(Shows(), 0);
    // The waiting request notices the advert by itself within the next frames, with no second call
    // to Show.
    sdk->available = true;
    h.Frame();
    h.Frame();
    EXPECT_EQ(sdk->lastPlacement(), "FREE_HINT");
    // The reward arrives first but is held until the advert closes, so the close callback is heard
    // before the reward callback.
    sdk->Reward();
    sdk->Close();
    EXPECT_EQ(heard, (std::vector<std::string>{"close FREE_HINT", "reward FREE_HINT"}));
    h.Seconds(0.5f);
    EXPECT_FALSE(blocker().IsLocked());

    // The next request gives no close callback: the stored one stays; the reward is its own.
    heard.clear();
    // The stored close callback runs with the type of the new request: "close AD_BOX", though it
    // was handed over with FREE_HINT. The reward callback is replaced, so "reward" is not heard
    // again.
    unit.Show(RewardedType::AD_BOX, Note("box"), nullptr);
    h.Frame();
    sdk->Reward();
    sdk->Close();
    EXPECT_EQ(heard, (std::vector<std::string>{"close AD_BOX", "box AD_BOX"}));
}

TEST_F(Ads, CancelledWhileLoadingOrClosedEarlyNothingIsGranted) {
    RewardedUnit& unit = Started();
    // The blocker's close button while no advert is ready.
    unit.Show(RewardedType::MULTIPLIER, Note("reward"), Note("close"));
    // The blocker's close button works with a delay, and this wait is long enough for it to be
    // usable.
    h.Seconds(3.5f);
    auto& close = *blocker().view->customButtonWithDelay.customButton;
    close.button->Click();
    h.Frame();
    h.Frame();
    EXPECT_TRUE(log.Contains("Rewarded canceled"));
    EXPECT_TRUE(unit.Canceled);
    // An advert that becomes ready after the cancellation must not be shown, and a close from the
    // SDK then finds no callback to run.
    sdk->available = true;
    h.Seconds(0.5f);
    EXPECT_EQ(Shows(), 0);
    sdk->Close();
    EXPECT_TRUE(heard.empty());

    // Shown, then closed before its reward: the close runs, the reward does not.
    unit.Show(RewardedType::CANDIES_OFFER, Note("reward"), Note("close"));
    // A new request clears the mark left by the cancelled one.
    EXPECT_FALSE(unit.Canceled);
    h.Frame();
    EXPECT_EQ(Shows(), 1);
    sdk->Close();
    EXPECT_EQ(heard, std::vector<std::string>{"close CANDIES_OFFER"});
    // Closing without a reward counts as cancelled. The late reward and second close that follow
    // must add nothing to heard.
    EXPECT_TRUE(unit.Canceled);
    sdk->Reward();
    sdk->Close();
    EXPECT_EQ(heard.size(), 1u);

    // Back while it loads is the blocker's close.
    heard.clear();
    sdk->available = false;
    unit.Show(RewardedType::FREE_HINT_FROM_SHOP, Note("reward"), Note("close"));
    h.Frame();
    h.Back();
    EXPECT_TRUE(unit.Canceled);
    sdk->available = true;
    h.Seconds(0.5f);
    // Still 1, from the advert shown earlier in this test. The request cancelled by Back added
    // none.
    EXPECT_EQ(Shows(), 1);
}

TEST_F(Ads, TheSixtySecondTimeOutEndsOnlyAWaitForAnAdvert) {
    RewardedUnit& unit = Started();
    unit.Show(RewardedType::AD_BOX, Note("reward"), Note("close"));
    // The request is alive at 59.5 seconds and cancelled by 60.5, which places the limit between
    // the two.
    h.Seconds(59.5f);
    EXPECT_FALSE(unit.Canceled);
    h.Seconds(1);
    EXPECT_TRUE(unit.Canceled);
    EXPECT_TRUE(log.Contains("Interrupted ui blocker"));
    h.Seconds(0.5f);
    EXPECT_FALSE(blocker().IsLocked());
    sdk->available = true;
    h.Frame();
    EXPECT_EQ(Shows(), 0);
    sdk->Close();  // the callbacks went with the request
    EXPECT_TRUE(heard.empty());

    // An advert that came after 50 s and plays past the minute still pays.
    sdk->available = false;
    unit.Show(RewardedType::MULTIPLIER, Note("reward"), Note("close"));
    // Shown after 50 seconds, the advert plays until 70. The limit covers only the wait, so
    // passing 60 while it plays must not cancel the request.
    h.Seconds(50);
    sdk->available = true;
    h.Seconds(20);
    EXPECT_FALSE(unit.Canceled);
    sdk->Reward();
    sdk->Close();
    EXPECT_EQ(heard, (std::vector<std::string>{"close MULTIPLIER", "reward MULTIPLIER"}));
}

// An advert is ready here and still not shown, since there would be nothing to grant. The lock
// stays until Back releases it.
TEST_F(Ads, ARequestWithoutARewardActionWaitsForThePlayerToCloseIt) {
    RewardedUnit& unit = Started();
    sdk->available = true;
    unit.Show(RewardedType::FREE_HINT);
    EXPECT_TRUE(log.Contains("No Rewarded Action"));
    h.Seconds(1);
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(blocker().IsLocked());
    h.Back();
    h.Seconds(0.5f);
    EXPECT_FALSE(blocker().IsLocked());
}

TEST_F(Ads, TheStartCounterAndThePauseForwarding) {
    // The counter goes up by one for each tracker added. Two are added below, on separate objects,
    // giving 2 both from the getter and in the preferences.
    EXPECT_EQ(IndexTracker::GetPlayIndex(), 0);
    engine::GameObject* go = engine::GameObject::Create("Ads");
    go->AddComponent<IndexTracker>();
    auto* config = go->AddComponent<AdsConfig>();
    config->sdk = sdk;
    engine::GameObject::Create("Ads again")->AddComponent<IndexTracker>();
    EXPECT_EQ(IndexTracker::GetPlayIndex(), 2);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("GameIndex"), 2);

    // Both events are queued before a single frame, so they must reach the SDK in the order they
    // were pushed. The provider is never initialized here, which leaves the call list free of
    // other entries.
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Paused;
    h.engine.PushInput(e);
    e.kind = engine::InputEvent::Kind::Resumed;
    h.engine.PushInput(e);
    h.Frame();
    EXPECT_EQ(sdk->calls(), (std::vector<std::string>{"OnApplicationPause true", "OnApplicationPause false"}));
}
