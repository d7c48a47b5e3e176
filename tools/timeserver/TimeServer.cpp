#include "TimeServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>

namespace timeserver {

namespace {

// Once this many bytes are in without a blank line, the request counts as none.
constexpr std::size_t kMaxRequest = 8192;
// Limits the whole request, not each read.
constexpr int kReadTimeoutMs = 5000;

// send may take only part of the data, so the sent prefix is dropped and the rest tried again.
// MSG_NOSIGNAL turns a client that has gone into an error return; without it SIGPIPE could end the
// process.
void SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Reads up to the blank line that ends the headers; empty when none came in time.
std::string ReadRequest(int fd) {
    std::string in;
    char buffer[1024];
    // Fixed once, so slow bytes do not extend it: if the first arrives after 4 s, 1 s remains for
    // the rest.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
    while (in.find("\r\n\r\n") == std::string::npos && in.size() < kMaxRequest) {
        int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
        // Also keeps a negative timeout from poll, which would take it as waiting without end.
        if (left <= 0) return {};
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {};
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        in.append(buffer, static_cast<std::size_t>(n));
    }
    auto end = in.find("\r\n\r\n");
    // Drops the blank line and anything after it, such as a body.
    return end == std::string::npos ? std::string() : in.substr(0, end);
}

std::string Reply(int status, const char* reason, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           // The web build's page, served from another port, may read it too.
           "\r\nAccess-Control-Allow-Origin: *" +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

// Compares against ToString, so the spellings live in one place; a new kind must join this list or
// its name is refused.
std::optional<ReplyKind> ParseReplyKind(std::string_view name) {
    for (ReplyKind k : {ReplyKind::Good, ReplyKind::Fraction, ReplyKind::Empty, ReplyKind::Short, ReplyKind::NotJson,
                        ReplyKind::Error, ReplyKind::Hangup})
        if (name == ToString(k)) return k;
    return std::nullopt;
}

const char* ToString(ReplyKind kind) {
    switch (kind) {
        case ReplyKind::Good: return "good";
        case ReplyKind::Fraction: return "fraction";
        case ReplyKind::Empty: return "empty";
        case ReplyKind::Short: return "short";
        case ReplyKind::NotJson: return "notjson";
        case ReplyKind::Error: return "error";
        case ReplyKind::Hangup: return "hangup";
    }
    return "?";
}

std::string TimeServer::Body(ReplyKind kind, double now) {
    char number[64];
    switch (kind) {
        case ReplyKind::Good: {
            // floor rounds down on both sides of zero: 1700000000.9 gives 1700000000, and -0.5
            // gives -1 where a bare cast would give 0. to_chars writes no terminator, so r.ptr
            // marks the end.
            auto r = std::to_chars(number, number + sizeof number, static_cast<long long>(std::floor(now)));
            return "{\"timestamp\":" + std::string(number, r.ptr) + "}";
        }
        case ReplyKind::Fraction: {
            // The shortest form that reads back as the same double.
            auto r = std::to_chars(number, number + sizeof number, now, std::chars_format::fixed);
            std::string text(number, r.ptr);
            // A whole number such as 1700000000 prints without a point, so ".0" is added to keep
            // the field a fraction.
            if (text.find('.') == std::string::npos) text += ".0";
            return "{\"timestamp\":" + text + "}";
        }
        case ReplyKind::Empty: return "";
        case ReplyKind::Short: return "{\"time";
        case ReplyKind::NotJson: return "<html><body>The time is not available</body></html>";
        case ReplyKind::Error: return "{\"error\":\"unavailable\"}";
        case ReplyKind::Hangup: return "";
    }
    return "";
}

TimeServer::TimeServer(Options options) : _options(options) {}

TimeServer::~TimeServer() { Stop(); }

Result<int> TimeServer::Start(int port) {
    // A running server keeps its port, whatever port is asked for now.
    if (_listen >= 0) return _port;
    if (port < 0 || port > 65535) return Result<int>::Fail("the port must be 0 to 65535, not " + std::to_string(port));
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Result<int>::Fail(std::string("cannot make a socket: ") + std::strerror(errno));
    // Lets a restarted server bind its old port while earlier connections linger in TIME_WAIT.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
        // Read before close, which may overwrite errno.
        std::string why = std::strerror(errno);
        ::close(fd);
        return Result<int>::Fail("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + why);
    }
    // With port 0 the system picks one, and getsockname tells which.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        ::close(fd);
        return Result<int>::Fail(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    // Set only after every step that can fail, so a failed Start leaves the server stopped, and
    // before the thread that reads them begins.
    _listen = fd;
    _wakeRead = wake[0];
    _wakeWrite = wake[1];
    _port = ntohs(address.sin_port);
    _stopping = false;
    _acceptor = std::thread([this] { AcceptLoop(); });
    return _port;
}

void TimeServer::Stop() {
    // Makes a repeated Stop harmless, including the destructor's after an explicit one.
    if (_listen < 0) return;
    {
        // Setting the flag under the mutex keeps a delayed Serve from missing the notification
        // between testing the flag and going to sleep.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopped.notify_all();
    char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(_wakeWrite, &byte, 1);
    if (_acceptor.joinable()) _acceptor.join();
    std::list<Connection> connections;
    {
        // The list is taken out under the lock but joined without it, because the connection
        // threads need the mutex to finish.
        std::lock_guard lock(_mutex);
        connections.swap(_connections);
    }
    // The notification does not reach a thread still in ReadRequest, so this can last until its
    // five-second limit.
    for (auto& c : connections) c.thread.join();
    ::close(_listen);
    ::close(_wakeRead);
    ::close(_wakeWrite);
    _listen = _wakeRead = _wakeWrite = -1;
}

std::string TimeServer::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(_port); }

void TimeServer::SetOptions(const Options& options) {
    std::lock_guard lock(_mutex);
    _options = options;
}

Options TimeServer::options() const {
    std::lock_guard lock(_mutex);
    return _options;
}

std::string TimeServer::lastRequest() const {
    std::lock_guard lock(_mutex);
    return _lastRequest;
}

void TimeServer::SetLogger(std::function<void(const std::string&)> logger) {
    std::lock_guard lock(_mutex);
    _logger = std::move(logger);
}

double TimeServer::Now(const Options& options) const {
    // A fixed time of 1000 with an offset of -30 gives 970.
    if (options.fixedTime) return *options.fixedTime + options.offsetSeconds;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count() + options.offsetSeconds;
}

void TimeServer::AcceptLoop() {
    for (;;) {
        pollfd p[2] = {{_listen, POLLIN, 0}, {_wakeRead, POLLIN, 0}};
        int ready = ::poll(p, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || (p[1].revents & POLLIN) || _stopping) return;
        if (!(p[0].revents & POLLIN)) continue;
        int connection = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(_mutex);
        // Threads of answered connections are joined as new ones come.
        for (auto it = _connections.begin(); it != _connections.end();) {
            // The flag is the thread's last act, so this join hardly waits. A live thread is
            // skipped, as joining it would hold up new connections.
            if (*it->done) {
                it->thread.join();
                it = _connections.erase(it);
            } else {
                ++it;
            }
        }
        // Shared by the thread and its list entry, so it lives as long as either needs it.
        auto done = std::make_shared<std::atomic<bool>>(false);
        _connections.push_back({std::thread([this, connection, done] {
                                    Serve(connection);
                                    *done = true;
                                }),
                                done});
    }
}

void TimeServer::Serve(int connection) {
    std::string request = ReadRequest(connection);
    Options options;
    {
        std::lock_guard lock(_mutex);
        // Working from a copy means SetOptions during the delay affects later requests, not this
        // one.
        options = _options;
        if (!request.empty()) _lastRequest = request;
    }
    // Nothing usable arrived, so there is no reply, no count and no log line.
    if (request.empty()) {
        ::close(connection);
        return;
    }
    ++_requests;
    std::string line = request.substr(0, request.find("\r\n"));
    if (options.delaySeconds > 0) {
        std::unique_lock lock(_mutex);
        // The wait releases the mutex, so other connections go on meanwhile, and Stop ends it
        // early.
        _stopped.wait_for(lock, std::chrono::duration<double>(options.delaySeconds), [this] { return _stopping.load(); });
        if (_stopping) {
            ::close(connection);
            return;
        }
    }
    std::string reply;
    std::string logged;
    // The method is tested before the path, so a POST to any path gets 405. The path must match
    // exactly: a query string after it gives 404.
    if (line.rfind("GET ", 0) != 0) {
        reply = Reply(405, "Method Not Allowed", "");
        logged = "405";
    } else if (line != "GET /session/timestamp HTTP/1.1" && line != "GET /session/timestamp HTTP/1.0") {
        reply = Reply(404, "Not Found", "");
        logged = "404";
    } else if (options.reply == ReplyKind::Hangup) {
        // The reply stays empty, so nothing is sent before the close.
        logged = "hung up";
    } else if (options.reply == ReplyKind::Error) {
        std::string body = Body(options.reply, Now(options));
        reply = Reply(503, "Service Unavailable", body);
        logged = "503 " + body;
    } else {
        std::string body = Body(options.reply, Now(options));
        reply = Reply(200, "OK", body);
        logged = "200 " + body;
    }
    if (!reply.empty()) SendAll(connection, reply);
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
    std::function<void(const std::string&)> logger;
    {
        std::lock_guard lock(_mutex);
        logger = _logger;
    }
    // Called without the lock, so a logger may use the server's getters and setters, but not Stop,
    // which would join this very thread. Several connection threads may call it at once.
    if (logger) logger(line + " -> " + logged);
}

}  // namespace timeserver
