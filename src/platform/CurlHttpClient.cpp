#include "platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace platform {

namespace {

long Milliseconds(double seconds) { return static_cast<long>(std::clamp(seconds, 0.001, 3600.0) * 1000.0); }

}  // namespace

struct CurlHttpClient::Pending {
    RequestId id = 0;
    std::string url;
    HttpRequestOptions options;
    Callback callback;
    engine::Scheduler* scheduler = nullptr;
};

struct CurlHttpClient::Worker {
    struct Transfer {
        CURL* easy = nullptr;
        Pending request;
        std::string body;
        bool tooLarge = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    CurlHttpClient* owner = nullptr;
    CURLM* multi = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::vector<Pending> incoming;
    std::vector<RequestId> cancels;
    bool stopping = false;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;  // worker thread only

    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t n = size * count;
        if (t->body.size() + n > t->request.options.maxReplyBytes) {
            t->tooLarge = true;
            return 0;  // stops the transfer
        }
        t->body.append(data, n);
        return n;
    }

    void Add(Pending request) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        CURL* e = curl_easy_init();
        t->easy = e;
        const HttpRequestOptions& o = t->request.options;
        curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(o.connectTimeoutSeconds));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(o.timeoutSeconds));
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxReplyBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::Write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        curl_multi_add_handle(multi, e);
        transfers.emplace(e, std::move(t));
    }

    void Remove(CURL* e) {
        curl_multi_remove_handle(multi, e);
        curl_easy_cleanup(e);
        transfers.erase(e);
    }

    static HttpReply ReplyOf(const Transfer& t, CURLcode code) {
        HttpReply reply;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        std::string detail = t.error[0] ? t.error : curl_easy_strerror(code);
        if (code == CURLE_OK) {
            reply.body = t.body;
            if (status >= 200 && status < 300) {
                reply.result = HttpResult::Success;
            } else {
                reply.result = HttpResult::ProtocolError;
                reply.error = "HTTP status " + std::to_string(status);
            }
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            reply.result = HttpResult::TooLarge;
            reply.error = "the reply is longer than " + std::to_string(t.request.options.maxReplyBytes) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            reply.result = HttpResult::TimedOut;
            reply.error = detail;
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
            reply.result = HttpResult::BadAddress;
            reply.error = detail;
        } else {
            reply.result = HttpResult::ConnectionError;
            reply.error = detail;
        }
        return reply;
    }

    void Loop() {
        for (;;) {
            std::vector<Pending> added;
            std::vector<RequestId> cancelled;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                added.swap(incoming);
                cancelled.swap(cancels);
            }
            for (auto& p : added) Add(std::move(p));
            for (RequestId id : cancelled) {
                auto it = std::find_if(transfers.begin(), transfers.end(), [id](const auto& t) { return t.second->request.id == id; });
                if (it != transfers.end()) Remove(it->first);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = transfers.find(msg->easy_handle);
                if (it == transfers.end()) continue;
                Transfer& t = *it->second;
                owner->Deliver(t.request.scheduler, t.request.id, ReplyOf(t, msg->data.result), std::move(t.request.callback));
                Remove(msg->easy_handle);
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        while (!transfers.empty()) Remove(transfers.begin()->first);
    }
};

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
    if (_worker) {
        {
            std::lock_guard lock(_worker->mutex);
            _worker->stopping = true;
        }
        curl_multi_wakeup(_worker->multi);
        _worker->thread.join();
        curl_multi_cleanup(_worker->multi);
    }
    *_alive = false;
}

void CurlHttpClient::Deliver(engine::Scheduler* scheduler, RequestId id, HttpReply reply, Callback callback) {
    // Runs on the worker, or on the main thread for a refused address; the
    // answer itself always waits for the main-thread queue.
    std::lock_guard lock(_outstanding->mutex);
    if (!_outstanding->ids.count(id)) return;  // cancelled
    scheduler->PostToMainThread([alive = _alive, outstanding = _outstanding, id, reply = std::move(reply), callback = std::move(callback)] {
        if (!*alive) return;
        {
            std::lock_guard lock(outstanding->mutex);
            if (outstanding->ids.erase(id) == 0) return;
        }
        if (callback) callback(reply);
    });
}

CurlHttpClient::RequestId CurlHttpClient::Get(const std::string& url, Callback callback, const HttpRequestOptions& options) {
    engine::Scheduler* scheduler = &engine::Engine::Current().scheduler();
    RequestId id = _nextId++;
    {
        std::lock_guard lock(_outstanding->mutex);
        _outstanding->ids.insert(id);
    }
    if (!IsHttpAddress(url)) {
        HttpReply reply;
        reply.result = HttpResult::BadAddress;
        reply.error = "not an http or https address: '" + url + "'";
        Deliver(scheduler, id, std::move(reply), std::move(callback));
        return id;
    }
    if (!_worker) {
        _worker = std::make_unique<Worker>();
        _worker->owner = this;
        _worker->multi = curl_multi_init();
        _worker->thread = std::thread([w = _worker.get()] { w->Loop(); });
    }
    {
        std::lock_guard lock(_worker->mutex);
        _worker->incoming.push_back(Pending{id, url, options, std::move(callback), scheduler});
    }
    curl_multi_wakeup(_worker->multi);
    return id;
}

void CurlHttpClient::Cancel(RequestId id) {
    {
        std::lock_guard lock(_outstanding->mutex);
        if (_outstanding->ids.erase(id) == 0) return;
    }
    if (!_worker) return;
    {
        std::lock_guard lock(_worker->mutex);
        _worker->cancels.push_back(id);
    }
    curl_multi_wakeup(_worker->multi);
}

}  // namespace platform
