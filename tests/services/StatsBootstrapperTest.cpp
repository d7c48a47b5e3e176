/*
 * Checks that the statistics SDK starts at once when no permission is needed, and otherwise starts
 * once after the player answers, whatever the answer is.
 */
#include "services/StatsBootstrapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::TrackingAuthorization;

// The statistics SDK as the test plays it.
struct ScriptedStats : platform::IStatsSdk {
    // A count and not a flag, so that a double start would show.
    int initialized = 0;
    std::function<void(TrackingAuthorization)> listener;
    void Initialize() override { ++initialized; }
    // Keeps the listener without calling it, which leaves the test to choose when the answer
    // comes. An empty listener proves that nothing was asked.
    void RequestTrackingPermission(std::function<void(TrackingAuthorization)> l) override { listener = std::move(l); }
};

TEST(StatsBootstrapper, StartsAtOnceOrOnWhateverThePlayerAnswers) {
    {
        auto sdk = std::make_shared<ScriptedStats>();
        Tools::StatsSupport::StatsBootstrapper stats(sdk, false);
        stats.Initialize();
        EXPECT_TRUE(stats.Initialized());
        EXPECT_EQ(sdk->initialized, 1);
        EXPECT_FALSE(sdk->listener) << "nothing to ask here";
    }
    // Denied and Restricted start the SDK just as Authorized does. Before the answer neither the
    // bootstrapper nor the SDK may count as initialized.
    for (auto answer : {TrackingAuthorization::NotDetermined, TrackingAuthorization::Restricted, TrackingAuthorization::Denied,
                        TrackingAuthorization::Authorized}) {
        auto sdk = std::make_shared<ScriptedStats>();
        Tools::StatsSupport::StatsBootstrapper stats(sdk, true);
        stats.Initialize();
        EXPECT_FALSE(stats.Initialized());
        EXPECT_EQ(sdk->initialized, 0);
        ASSERT_TRUE(sdk->listener);
        sdk->listener(answer);
        EXPECT_TRUE(stats.Initialized());
        EXPECT_EQ(sdk->initialized, 1);
    }
}

}  // namespace
