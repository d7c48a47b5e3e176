#pragma once
// The HTTP client of a page: the browser's fetch. Each request is one fetch
// that follows no redirect, is stopped at its time-out or once its reply
// passes the cap, and answers through the engine's main-thread queue, so a
// callback never runs from inside Get. Cross-origin servers must allow the
// page's origin (CORS), as the game's time server does.
#include <memory>
#include <set>

#include "platform/IHttpClient.h"

namespace engine {
class Scheduler;
}

namespace platform::web {

class WebHttpClient : public IHttpClient {
public:
    WebHttpClient();
    ~WebHttpClient() override;
    WebHttpClient(const WebHttpClient&) = delete;
    WebHttpClient& operator=(const WebHttpClient&) = delete;

    // Call on the main thread, with an engine current.
    RequestId Get(const std::string& url, Callback callback, const HttpRequestOptions& options = {}) override;
    void Cancel(RequestId id) override;

    // The page's answer to request `handle` (called from the page's script).
    static void Answer(int handle, int result, int status, const char* body, const char* error);

    using Outstanding = std::set<RequestId>;

private:
    RequestId _nextId = 1;
    // Requests whose callback may still run; gone with the client, so no answer outlives it.
    std::shared_ptr<Outstanding> _outstanding = std::make_shared<Outstanding>();
};

}  // namespace platform::web
