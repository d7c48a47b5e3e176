#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <optional>

#include "engine/Engine.h"
#include "platform/CurlHttpClient.h"
#include "support/ChildProcess.h"
#include "support/EngineWaits.h"

namespace {

const std::string kTool = std::string(QUENBY_BUILD_DIR) + "/quenby-timeserver";

TEST(TimeServerTool, ListensOnTheFreePortItPrintsLiesAsToldAndEndsOnTerminate) {
    testsupport::ChildProcess server({kTool, "--port", "0", "--offset", "3600", "--reply", "fraction", "--quiet"});
    ASSERT_TRUE(server.started());
    std::optional<std::string> line = server.ReadLine();
    ASSERT_TRUE(line);
    const std::string prefix = "listening on http://127.0.0.1:";
    ASSERT_EQ(line->rfind(prefix, 0), 0u) << *line;

    engine::Engine engine;
    platform::CurlHttpClient client;
    std::optional<platform::HttpReply> reply;
    client.Get(line->substr(13) + "/session/timestamp", [&](const platform::HttpReply& r) { reply = r; });
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->ok()) << reply->error;
    ASSERT_EQ(reply->body.rfind("{\"timestamp\":", 0), 0u);
    ASSERT_NE(reply->body.find('.'), std::string::npos) << reply->body;
    double told = std::stod(reply->body.substr(13));
    double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(told, now + 3600, 30);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

TEST(TimeServerTool, RefusesOptionsItDoesNotKnow) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--reply", "sometimes"}, {"--port", "70000"}, {"--delay"}, {"--frobnicate"}}) {
        args.insert(args.begin(), kTool);
        testsupport::ChildProcess tool(args);
        EXPECT_EQ(tool.Wait(), 2) << args[1];
    }
}

}  // namespace
