#pragma once
// One HTTP GET with a text reply. The request runs off the main thread; the
// callback runs on the main thread in a later frame, never from inside Get.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class HttpResult {
    Success,          // a whole reply with a 2xx status
    ConnectionError,  // no reply: refused, reset, name not found, closed early
    ProtocolError,    // a reply with another status
    TimedOut,
    TooLarge,         // the reply was longer than the cap; the transfer was stopped
    BadAddress,       // not an http or https address
};

const char* ToString(HttpResult result);

// An http:// or https:// address with something after the scheme (any case).
bool IsHttpAddress(const std::string& url);

struct HttpReply {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;  // the HTTP status, 0 when none came
    std::string body;
    std::string error;  // why it failed, for the log; empty on success

    bool ok() const { return result == HttpResult::Success; }
};

struct HttpRequestOptions {
    double connectTimeoutSeconds = 5;
    double timeoutSeconds = 10;  // the whole request, connection included
    std::size_t maxReplyBytes = 64 * 1024;
};

class IHttpClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpReply&)>;

    virtual ~IHttpClient() = default;

    virtual RequestId Get(const std::string& url, Callback callback, const HttpRequestOptions& options = {}) = 0;
    // The callback of that request will not run (the transfer is stopped if it still runs).
    virtual void Cancel(RequestId id) = 0;
};

}  // namespace platform
