/*
 * Runs CurlHttpClient against small local servers and checks what reaches the callback. Get only
 * starts a request; the reply arrives later, while the test steps the engine, so each test steps
 * until its callback has run. The first test goes through a table of outcomes, from a whole reply
 * to addresses that are refused. The others look at the request as the server received it, and at
 * several requests under way together, one of them cancelled and one outlived by its client.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TimeServer.h"
#include "engine/Engine.h"
#include "platform/CurlHttpClient.h"
#include "support/EngineWaits.h"

namespace {

using platform::CurlHttpClient;
using platform::HttpReply;
using platform::HttpRequestOptions;
using platform::HttpResult;
using timeserver::ReplyKind;
using timeserver::TimeServer;

// One request and the reply it must lead to. A status of 0 means that no HTTP status was received.
struct ReplyCase {
    const char* name;
    std::string path;  // under the server, or a whole address when it has "://"
    timeserver::Options server;
    HttpRequestOptions request;
    HttpResult result;
    int status;
    std::string body;  // checked when not empty
};

// A port nobody listens on: one a server had a moment ago.
int ClosedPort() {
    TimeServer s;
    // Port 0 lets the system pick a free port. The number is copied out before the server is
    // destroyed on return.
    return *s.Start(0);
}

TEST(CurlHttpClient, RepliesAndFailuresComeBackOnTheMainThreadAsTheyHappened) {
    HttpRequestOptions quick;
    quick.timeoutSeconds = 0.4;
    HttpRequestOptions tiny;
    // The opening {"timestamp": alone takes 13 bytes, so a good reply is bound to pass this cap.
    tiny.maxReplyBytes = 10;
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/session/timestamp";
    // An answer with an error status is a ProtocolError that keeps its status. TooLarge still
    // reports 200, because the status line comes before the body that breaks the cap. Schemes such
    // as ftp and file end as BadAddress.
    const std::vector<ReplyCase> cases = {
        {"whole reply", "/session/timestamp", {1700000000.0, 0, 0, ReplyKind::Good}, {}, HttpResult::Success, 200, "{\"timestamp\":1700000000}"},
        {"unknown path", "/session/other", {}, {}, HttpResult::ProtocolError, 404, ""},
        {"server error keeps the body", "/session/timestamp", {{}, 0, 0, ReplyKind::Error}, {}, HttpResult::ProtocolError, 503,
         "{\"error\":\"unavailable\"}"},
        {"closed without a reply", "/session/timestamp", {{}, 0, 0, ReplyKind::Hangup}, {}, HttpResult::ConnectionError, 0, ""},
        {"slower than the time-out", "/session/timestamp", {{}, 0, 3, ReplyKind::Good}, quick, HttpResult::TimedOut, 0, ""},
        {"longer than the cap", "/session/timestamp", {}, tiny, HttpResult::TooLarge, 200, ""},
        {"nobody listening", closed, {}, {}, HttpResult::ConnectionError, 0, ""},
        {"not http", "ftp://127.0.0.1/session/timestamp", {}, {}, HttpResult::BadAddress, 0, ""},
        {"a file", "file:///etc/passwd", {}, {}, HttpResult::BadAddress, 0, ""},
    };
    engine::Engine engine;
    CurlHttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeServer server(c.server);
        ASSERT_TRUE(server.Start(0));
        std::string url = c.path.find("://") != std::string::npos ? c.path : server.BaseAddress() + c.path;
        std::optional<HttpReply> reply;
        client.Get(url, [&](const HttpReply& r) { reply = r; }, c.request);
        // The callback must wait for an engine step, so a caller can finish its own work after Get
        // before the answer arrives.
        EXPECT_FALSE(reply) << "answered from inside Get";
        ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return reply.has_value(); }));
        EXPECT_EQ(reply->result, c.result) << platform::ToString(reply->result) << ": " << reply->error;
        EXPECT_EQ(reply->status, c.status);
        if (!c.body.empty()) {
            EXPECT_EQ(reply->body, c.body);
        }
        EXPECT_EQ(reply->ok(), c.result == HttpResult::Success);
        // An error text is present exactly when the request did not succeed.
        EXPECT_EQ(reply->error.empty(), reply->ok());
    }
}

TEST(CurlHttpClient, AsksWithAPlainGetAndNothingElse) {
    engine::Engine engine;
    CurlHttpClient client;
    TimeServer server;
    ASSERT_TRUE(server.Start(0));
    bool answered = false;
    client.Get(server.BaseAddress() + "/session/timestamp", [&](const HttpReply&) { answered = true; });
    ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return answered; }));
    std::string request = server.lastRequest();
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /session/timestamp HTTP/1.1");
    // Only the headers HTTP itself needs: no user agent, cookies or body.
    std::vector<std::string> names;
    // Here "at" stands on the line break before a header, and the + 2 steps over it. The last
    // header has no break after it, so next becomes npos and ends the loop. A closing blank line
    // in the recorded request would add an empty name and fail the comparison.
    for (std::size_t at = request.find("\r\n"); at != std::string::npos;) {
        std::size_t next = request.find("\r\n", at + 2);
        std::string line = request.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        names.push_back(line.substr(0, line.find(':')));
        at = next;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Host", "Accept"}));
}

TEST(CurlHttpClient, ASlowReplyHoldsNoOtherBackAndCancelledOnesNeverAnswer) {
    engine::Engine engine;
    TimeServer slow({{}, 0, 1.5, ReplyKind::Good});
    TimeServer fast;
    ASSERT_TRUE(slow.Start(0));
    ASSERT_TRUE(fast.Start(0));
    std::vector<std::string> order;
    {
        CurlHttpClient client;
        client.Get(slow.BaseAddress() + "/session/timestamp", [&](const HttpReply&) { order.push_back("slow"); });
        auto cancelled = client.Get(fast.BaseAddress() + "/session/timestamp", [&](const HttpReply&) { order.push_back("cancelled"); });
        client.Get(fast.BaseAddress() + "/session/timestamp", [&](const HttpReply&) { order.push_back("fast"); });
        // No engine step has run since Get, so the request is cancelled before its callback could
        // have been called.
        client.Cancel(cancelled);
        // Two answers are awaited from three requests; one from the cancelled request would show
        // up in the list compared below.
        ASSERT_TRUE(testsupport::StepUntil(engine, [&] { return order.size() == 2; }));
        EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));

        // Going away with a request on its way: its answer is dropped.
        client.Get(slow.BaseAddress() + "/session/timestamp", [&](const HttpReply&) { order.push_back("after"); });
    }
    // The client is gone but the engine and the list live on, so a late callback would still be
    // counted here.
    engine.Steps(30);
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
