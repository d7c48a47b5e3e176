#pragma once
// A small HTTP server of "/session/timestamp" on 127.0.0.1, for play and tests.
// It tells the time as {"timestamp":<seconds since 1970>}, or lies about it, or
// answers slowly, or answers garbage, as its options say. Each connection is
// answered on its own thread; options can change while it runs.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "base/Result.h"

namespace timeserver {

enum class ReplyKind {
    Good,      // whole seconds
    Fraction,  // seconds with their fraction
    Empty,     // a 200 reply with no body
    Short,     // fewer characters than the opening text
    NotJson,   // a page of text where the time should be
    Error,     // a 503 reply
    Hangup,    // the connection is closed without a reply
};

// "good", "fraction", ... as on the command line.
std::optional<ReplyKind> ParseReplyKind(std::string_view name);
const char* ToString(ReplyKind kind);

struct Options {
    std::optional<double> fixedTime;  // seconds since 1970 to report instead of the clock
    double offsetSeconds = 0;         // added to the reported time
    double delaySeconds = 0;          // wait before answering
    ReplyKind reply = ReplyKind::Good;
};

class TimeServer {
public:
    explicit TimeServer(Options options = {});
    ~TimeServer();
    TimeServer(const TimeServer&) = delete;
    TimeServer& operator=(const TimeServer&) = delete;

    // Listens on 127.0.0.1 at `port` (0: any free port); gives the port it got.
    Result<int> Start(int port = 0);
    // Stops listening, cuts short any delayed answer and waits for the connection threads.
    void Stop();

    int port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseAddress() const;

    void SetOptions(const Options& options);
    Options options() const;

    // What was asked so far, for tests.
    int requestCount() const { return _requests; }
    std::string lastRequest() const;  // the request as received: request line and headers

    // Called for every answered request with its request line, status and body.
    void SetLogger(std::function<void(const std::string&)> logger);

    // The body of a reply of that kind for the time `now` (offset already applied).
    static std::string Body(ReplyKind kind, double now);

private:
    void AcceptLoop();
    void Serve(int connection);
    double Now(const Options& options) const;

    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    Options _options;
    std::string _lastRequest;
    std::function<void(const std::string&)> _logger;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stopping{false};
    int _listen = -1;
    int _wakeRead = -1;
    int _wakeWrite = -1;
    int _port = 0;
    std::thread _acceptor;
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<Connection> _connections;
};

}  // namespace timeserver
