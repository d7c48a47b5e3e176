#pragma once
// The HTTP client on libcurl: one worker thread drives every transfer at once
// (curl's multi interface) and hands each finished one to the engine's
// main-thread queue. Only http and https are spoken; redirects are not followed.
//
// Destroy it before the engine whose queue it answers on; answers still on
// their way are then dropped, and running transfers are stopped.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/IHttpClient.h"

namespace engine {
class Scheduler;
}

namespace platform {

class CurlHttpClient : public IHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Call on the main thread, with an engine current.
    RequestId Get(const std::string& url, Callback callback, const HttpRequestOptions& options = {}) override;
    void Cancel(RequestId id) override;

private:
    struct Pending;
    struct Worker;
    void Deliver(engine::Scheduler* scheduler, RequestId id, HttpReply reply, Callback callback);

    std::unique_ptr<Worker> _worker;
    RequestId _nextId = 1;
    // Requests whose callback may still run. The worker reads them too: once
    // Cancel has returned, nothing of that request reaches its scheduler, which
    // may be gone with its engine by then.
    struct Outstanding {
        std::mutex mutex;
        std::set<RequestId> ids;
    };
    std::shared_ptr<Outstanding> _outstanding = std::make_shared<Outstanding>();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);                               // main thread only
};

}  // namespace platform
