#include "platform/web/WebHttpClient.h"

#include <emscripten.h>

#include <map>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Scheduler.h"

// The page's side: a fetch per request, answered through quenby_http_answer.
// Results are HttpResult's numbers.
EM_JS(void, quenby_fetch, (int handle, const char* url, double connectMs, double totalMs, double maxBytes), {
    const address = UTF8ToString(url);
    const requests = Module.quenbyRequests || (Module.quenbyRequests = new Map());
    const stop = new AbortController();
    let why = 0;
    const give = (result, status, body, error) => {
        if (!requests.has(handle)) return;
        requests.delete(handle);
        clearTimeout(connectTimer);
        clearTimeout(totalTimer);
        Module.ccall('quenby_http_answer', null, ['number', 'number', 'number', 'string', 'string'],
                     [handle, result, status, body, error]);
    };
    const connectTimer = setTimeout(() => { why = 3; stop.abort(); }, connectMs);
    const totalTimer = setTimeout(() => { why = 3; stop.abort(); }, totalMs);
    requests.set(handle, stop);
    (async () => {
        try {
            const reply = await fetch(address, { redirect: 'manual', cache: 'no-store', signal: stop.signal });
            clearTimeout(connectTimer);
            if (reply.type === 'opaqueredirect') return give(2, 0, '', 'a redirect, which is not followed');
            const reader = reply.body ? reply.body.getReader() : null;
            const parts = [];
            let size = 0;
            while (reader) {
                const { done, value } = await reader.read();
                if (done) break;
                size += value.length;
                if (size > maxBytes) {
                    why = 4;
                    stop.abort();
                    return give(4, reply.status, '', 'the reply is longer than ' + maxBytes + ' bytes');
                }
                parts.push(value);
            }
            const all = new Uint8Array(size);
            let at = 0;
            for (const p of parts) { all.set(p, at); at += p.length; }
            const body = new TextDecoder().decode(all);
            if (reply.status >= 200 && reply.status < 300) give(0, reply.status, body, '');
            else give(2, reply.status, body, 'HTTP status ' + reply.status);
        } catch (e) {
            if (why === 3) give(3, 0, '', 'timed out');
            else if (why !== 4) give(1, 0, '', String(e && e.message ? e.message : e));
        }
    })();
});

EM_JS(void, quenby_fetch_cancel, (int handle), {
    const requests = Module.quenbyRequests;
    if (!requests || !requests.has(handle)) return;
    const stop = requests.get(handle);
    requests.delete(handle);
    stop.abort();
});

namespace platform::web {

namespace {
// The requests the page still works on, by handle; main thread only.
struct Waiting {
    std::weak_ptr<WebHttpClient::Outstanding> outstanding;
    WebHttpClient::RequestId id;
    IHttpClient::Callback callback;
    engine::Scheduler* scheduler;
};
std::map<int, Waiting>& Requests() {
    static std::map<int, Waiting> requests;
    return requests;
}
int nextHandle = 1;

// The answer waits for the main-thread queue, as every answer does; a request
// cancelled meanwhile, or whose client is gone, is not answered.
void Post(Waiting waiting, HttpReply reply) {
    waiting.scheduler->PostToMainThread(
        [outstanding = waiting.outstanding, id = waiting.id, reply = std::move(reply), callback = std::move(waiting.callback)] {
            auto still = outstanding.lock();
            if (!still || still->erase(id) == 0) return;
            if (callback) callback(reply);
        });
}
}  // namespace

WebHttpClient::WebHttpClient() = default;

WebHttpClient::~WebHttpClient() {
    for (auto it = Requests().begin(); it != Requests().end();) {
        auto owner = it->second.outstanding.lock();
        if (!owner || owner == _outstanding) {
            quenby_fetch_cancel(it->first);
            it = Requests().erase(it);
        } else {
            ++it;
        }
    }
}

WebHttpClient::RequestId WebHttpClient::Get(const std::string& url, Callback callback, const HttpRequestOptions& options) {
    engine::Scheduler* scheduler = &engine::Engine::Current().scheduler();
    RequestId id = _nextId++;
    _outstanding->insert(id);
    Waiting waiting{_outstanding, id, std::move(callback), scheduler};
    if (!IsHttpAddress(url)) {
        HttpReply reply;
        reply.result = HttpResult::BadAddress;
        reply.error = "not an http or https address: '" + url + "'";
        Post(std::move(waiting), std::move(reply));
        return id;
    }
    int handle = nextHandle++;
    Requests()[handle] = std::move(waiting);
    quenby_fetch(handle, url.c_str(), options.connectTimeoutSeconds * 1000, options.timeoutSeconds * 1000,
                 static_cast<double>(options.maxReplyBytes));
    return id;
}

void WebHttpClient::Cancel(RequestId id) {
    if (_outstanding->erase(id) == 0) return;
    for (auto it = Requests().begin(); it != Requests().end(); ++it) {
        if (it->second.id == id && it->second.outstanding.lock() == _outstanding) {
            quenby_fetch_cancel(it->first);
            Requests().erase(it);
            return;
        }
    }
}

void WebHttpClient::Answer(int handle, int result, int status, const char* body, const char* error) {
    auto it = Requests().find(handle);
    if (it == Requests().end()) return;
    Waiting waiting = std::move(it->second);
    Requests().erase(it);
    HttpReply reply;
    reply.result = static_cast<HttpResult>(result);
    reply.status = status;
    reply.body = body ? body : "";
    reply.error = error ? error : "";
    Post(std::move(waiting), std::move(reply));
}

}  // namespace platform::web

extern "C" EMSCRIPTEN_KEEPALIVE void quenby_http_answer(int handle, int result, int status, const char* body,
                                                        const char* error) {
    platform::web::WebHttpClient::Answer(handle, result, status, body, error);
}
