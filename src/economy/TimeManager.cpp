/*
 * Fetches the time from a server and keeps it as a time point and as device, 24-hour, date and
 * time texts. One shared instance asks at Start, and getTime can ask again. A reply passes through
 * Answered and Decode to Apply, which fills the fields and then runs the caller's callback. When
 * the request fails or the reply can't be read, the device's clock takes the server's place, so
 * the callback still runs as long as the object lives.
 */
#include "economy/TimeManager.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "platform/LocalTime.h"
#include "platform/Settings.h"
#include "platform/TimeServerAddress.h"

namespace {

constexpr std::size_t kOpening = 13;  // {"timestamp":
// Only moments the clock can hold: its ticks cover about the years 1678 to 2261.
const double kLatest = static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(TimeManager::Clock::duration::max()).count() - 1);
const double kEarliest = -kLatest;

std::optional<double> ReadSeconds(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts no leading plus sign, so it has to go first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end check rejects trailing characters, as in "12abc"; from_chars also parses "inf" and
    // "nan", which the finite check turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < kEarliest || value > kLatest) return std::nullopt;
    return value;
}

}  // namespace

// Reads by position, without a JSON parser: the opening 13 characters and the last one are cut
// off. For {"timestamp":90.5}, 18 characters long, that leaves the 4 characters "90.5", hence
// 90500 ms after the epoch. A body of up to 14 characters leaves no number and gives deviceNow;
// nullopt means there was text but no usable number.
std::optional<TimeManager::Clock::time_point> TimeManager::Decode(std::string_view body, Clock::time_point deviceNow) {
    if (body.size() < kOpening) {
        engine::Debug::Log("TIME" + std::string(body));
        return deviceNow;
    }
    std::string_view rest = body.size() > kOpening ? body.substr(kOpening, body.size() - kOpening - 1) : std::string_view();
    if (rest.empty()) return deviceNow;
    std::optional<double> seconds = ReadSeconds(rest);
    if (!seconds) return std::nullopt;
    auto ms = std::chrono::milliseconds(static_cast<long long>(std::llround(*seconds * 1000.0)));
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(ms));
}

void TimeManager::Awake() {
    // A second instance removes its whole game object and leaves the shared handle alone; Start
    // and OnDestroy compare against that handle for the same reason.
    if (s_sharedInstance && s_sharedInstance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    s_sharedInstance = this;
    // An address set before Awake takes precedence over the settings.
    if (_url.empty()) _url = platform::TimeServerAddress::FromSettings(platform::Settings::Current());
}

void TimeManager::Start() {
    if (s_sharedInstance.get() == this) getTime(nullptr);
}

void TimeManager::OnDestroy() {
    if (http)
        for (auto id : _requests) http->Cancel(id);
    _requests.clear();
    if (s_sharedInstance.get() == this) s_sharedInstance.reset();
}

void TimeManager::getTime(std::function<void()> callback) {
    auto endpoint = platform::TimeServerAddress::Endpoint(_url, Path);
    // A missing address or client becomes a failed reply, so it takes the same fallback path as a
    // network error.
    if (!endpoint || !http) {
        platform::HttpReply refused;
        refused.error = endpoint ? "no HTTP client" : endpoint.Reason();
        engine::Handle<TimeManager> self(this);
        // As a transport error: answered in a later frame like any reply.
        engine::Engine::Current().scheduler().PostToMainThread([self, refused, callback = std::move(callback)]() mutable {
            if (self) self->Answered(refused, std::move(callback));
        });
        return;
    }
    platform::HttpRequestOptions options;
    options.maxReplyBytes = 4096;
    engine::Handle<TimeManager> self(this);
    // The handler is built before Get returns the id, so both share this slot. The reply must
    // arrive after Get has returned, or the handler would erase 0 and the finished id would then
    // be recorded as pending.
    auto id = std::make_shared<platform::IHttpClient::RequestId>(0);
    *id = http->Get(*endpoint, [self, id, callback = std::move(callback)](const platform::HttpReply& reply) mutable {
        // Once the object is gone the callback is dropped without being run.
        if (!self) return;
        self->_requests.erase(*id);
        self->Answered(reply, std::move(callback));
    }, options);
    _requests.insert(*id);
}

void TimeManager::Answered(const platform::HttpReply& reply, std::function<void()> callback) {
    if (!reply.ok()) {
        engine::Debug::Log("Error");
        engine::Debug::Log("TimeManager: " + reply.error);
        // The device's clock, one frame later, as an empty reply would give it.
        engine::Handle<TimeManager> self(this);
        engine::Engine::Current().scheduler().AfterFrames(1, [self, callback = std::move(callback)] {
            // Decode gives deviceNow for an empty body, so the dereference always has a value.
            if (self) self->Apply(*Decode("", platform::LocalTime::Now()), callback);
        }, this);
        return;
    }
    std::optional<Clock::time_point> time = Decode(reply.body, platform::LocalTime::Now());
    if (!time) {
        // Nobody may wait for ever: an unreadable time counts as no server.
        engine::Debug::LogWarning("TimeManager: cannot read a time in '" + reply.body + "'; the device's clock stands in");
        time = platform::LocalTime::Now();
    }
    Apply(*time, callback);
}

void TimeManager::Apply(Clock::time_point time, const std::function<void()>& callback) {
    _time = time;
    _timeData = platform::LocalTime::ToDeviceText(time);
    _current24 = platform::LocalTime::Format(time, "HH:mm:ss", platform::Culture::German());
    // Splits at the first two spaces: "1/2 3:04 PM" gives the date "1/2" and the time "3:04",
    // without the third word. With no space the whole text is the date and the time stays empty.
    auto space = _timeData.find(' ');
    _currentDate = _timeData.substr(0, space);
    _currentTime.clear();
    if (space != std::string::npos) {
        auto next = _timeData.find(' ', space + 1);
        _currentTime = _timeData.substr(space + 1, next == std::string::npos ? std::string::npos : next - space - 1);
    }
    // Runs last so that the callback finds every field already updated.
    if (callback) callback();
}
