/*
 * Probes one address over HTTP and turns the outcome into a connected or not connected status.
 * CheckNow starts a request, its callback ends in Finished, and Finished updates the status, books
 * the next check in periodic mode and then raises the signals. Callbacks hold a shared flag that
 * the destructor clears, so a late one returns before touching the object.
 */
#include "platform/ProbeConnectivityChecker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Settings.h"
#include "platform/TimeServerAddress.h"

namespace platform {

ProbeConnectivityChecker::Options ProbeConnectivityChecker::OptionsFromSettings(const Settings& settings) {
    Options o;
    o.address = settings.GetString(Settings::ConnectivityProbe, TimeServerAddress::FromSettings(settings));
    // The interval is held between half a second and an hour: 0.1 becomes 0.5, and 9000 becomes
    // 3600.
    o.intervalSeconds = std::clamp(settings.GetNumber(Settings::ConnectivityInterval, o.intervalSeconds), 0.5, 3600.0);
    return o;
}

ProbeConnectivityChecker::ProbeConnectivityChecker(std::shared_ptr<IHttpClient> http, Options options)
    : _http(std::move(http)), _options(std::move(options)) {}

ProbeConnectivityChecker::~ProbeConnectivityChecker() {
    *_alive = false;
    if (_probing && _http) _http->Cancel(_probe);
}

void ProbeConnectivityChecker::CheckNow() {
    if (_probing) return;
    _probing = true;
    ++_checks;
    HttpRequestOptions request;
    request.connectTimeoutSeconds = _options.timeoutSeconds;
    request.timeoutSeconds = _options.timeoutSeconds;
    request.maxReplyBytes = 16 * 1024;
    std::shared_ptr<bool> alive = _alive;
    _probe = _http->Get(_options.address, [this, alive](const HttpReply& reply) {
        if (!*alive) return;
        // A status of any kind came from the other end: the way there works.
        const bool answered = reply.ok() || reply.result == HttpResult::ProtocolError;
        Finished(answered ? ConnectivityStatus::Connected : ConnectivityStatus::NotConnected);
    }, request);
}

void ProbeConnectivityChecker::StartPeriodicCheck() {
    if (_periodic) return;
    _periodic = true;
    if (!_probing) CheckNow();
}

void ProbeConnectivityChecker::StopPeriodicCheck() { _periodic = false; }

void ProbeConnectivityChecker::Finished(ConnectivityStatus status) {
    _probing = false;
    const bool changed = status != _status;
    _status = status;
    // Status and timer are settled before the signals go out, so a handler may call CheckNow or
    // StopPeriodicCheck.
    if (_periodic) ScheduleNext();
    if (changed) statusChanged(status);
    checkFinished(status);
}

void ProbeConnectivityChecker::ScheduleNext() {
    if (_nextScheduled) return;
    _nextScheduled = true;
    std::shared_ptr<bool> alive = _alive;
    engine::Engine::Current().scheduler().AfterSeconds(static_cast<float>(_options.intervalSeconds), [this, alive] {
        if (!*alive) return;
        _nextScheduled = false;
        // A timer left over from before StopPeriodicCheck fires and does nothing. When another
        // probe is running, its answer books the next check instead.
        if (_periodic && !_probing) CheckNow();
    });
}

}  // namespace platform
