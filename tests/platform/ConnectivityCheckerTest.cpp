/*
 * Runs a connectivity probe over HTTP against a local time server and follows its two signals
 * through connection, repetition and loss. The helper's handlers append each signal to a record
 * owned by the test, and the test steps the engine until that record holds what it waits for. One
 * check by hand comes first, then the periodic ones, then the server stops.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TimeServer.h"
#include "engine/Engine.h"
#include "platform/CurlHttpClient.h"
#include "platform/ProbeConnectivityChecker.h"
#include "support/EngineWaits.h"

namespace {

using platform::ConnectivityStatus;
using platform::ProbeConnectivityChecker;

struct Heard {
    std::vector<ConnectivityStatus> changed;
    std::vector<ConnectivityStatus> finished;
};

// The handlers keep a reference to heard, so it has to outlive the checker; the test declares it
// first and so destroys it last.
std::unique_ptr<ProbeConnectivityChecker> Checker(const std::string& address, Heard& heard) {
    ProbeConnectivityChecker::Options o;
    o.address = address;
    o.intervalSeconds = 0.5;
    o.timeoutSeconds = 2;
    auto checker = std::make_unique<ProbeConnectivityChecker>(std::make_shared<platform::CurlHttpClient>(), o);
    checker->statusChanged.Connect(engine::Signal<ConnectivityStatus>::Handler::Anonymous([&heard](ConnectivityStatus s) { heard.changed.push_back(s); }));
    checker->checkFinished.Connect(engine::Signal<ConnectivityStatus>::Handler::Anonymous([&heard](ConnectivityStatus s) { heard.finished.push_back(s); }));
    return checker;
}

TEST(ProbeConnectivityChecker, AnyAnswerIsAConnectionAndThePeriodicCheckNoticesTheLoss) {
    engine::Engine engine;
    timeserver::TimeServer server;
    ASSERT_TRUE(server.Start(0));
    Heard heard;
    // The root path is not served (404): an answer all the same.
    auto checker = Checker(server.BaseAddress() + "/", heard);

    checker->CheckNow();
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return !heard.finished.empty(); }));
    EXPECT_EQ(heard.changed, (std::vector{ConnectivityStatus::Connected}));
    EXPECT_EQ(heard.finished, (std::vector{ConnectivityStatus::Connected}));

    checker->StartPeriodicCheck();
    // CheckNow gave the first result, so three mean that the periodic check has delivered two
    // more.
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return heard.finished.size() >= 3; }));
    EXPECT_EQ(heard.changed.size(), 1u) << "the same status again is no change";

    server.Stop();
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return heard.changed.size() == 2; }));
    EXPECT_EQ(heard.changed.back(), ConnectivityStatus::NotConnected);
    EXPECT_EQ(checker->status(), ConnectivityStatus::NotConnected);

    checker->StopPeriodicCheck();
    const int made = checker->checksMade();
    // At one check every 0.5 seconds, 2 seconds leave room for several more if the timer still
    // ran.
    engine.RunSeconds(2);
    EXPECT_EQ(checker->checksMade(), made);
}

}  // namespace
