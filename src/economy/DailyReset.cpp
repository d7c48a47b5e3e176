/*
 * Makes one time request per Start and turns its outcome into a stored date. Run waits, builds the
 * endpoint and sends; the reply, or a refusal made up locally, goes to Answered, which updates
 * serverDate when it can read a time, then calls Compare and marks the component finished.
 */
#include "economy/DailyReset.h"

#include "economy/TimeManager.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "platform/TimeServerAddress.h"

namespace {
// Length of the text before the number: one brace, eleven characters of quoted name and one colon
// make 13.
constexpr std::size_t kOpening = 13;  // {"timestamp":
}

DailyReset::TimePoint DailyReset::defDate() { return TimePoint(std::chrono::seconds(946684800)); }

void DailyReset::Start() {
    if (url.empty()) url = platform::TimeServerAddress::FromSettings(platform::Settings::Current());
    StartRoutine(Run());
}

void DailyReset::OnDestroy() {
    if (_request && http) http->Cancel(*_request);
    _request.reset();
}

engine::Routine DailyReset::Run() {
    co_await engine::Wait(2.0f);
    auto endpoint = platform::TimeServerAddress::Endpoint(url, TimeManager::Path);
    // Being unable to send still goes through Answered, so finished() turns true in that case as
    // well.
    if (!endpoint || !http) {
        platform::HttpReply refused;
        refused.error = endpoint ? "no HTTP client" : endpoint.Reason();
        Answered(refused);
        co_return;
    }
    platform::HttpRequestOptions options;
    options.maxReplyBytes = 4096;
    engine::Handle<DailyReset> self(this);
    _request = http->Get(*endpoint, [self](const platform::HttpReply& reply) {
        if (!self) return;
        // The request is over, so its id is dropped and OnDestroy has nothing left to cancel.
        self->_request.reset();
        self->Answered(reply);
    }, options);
}

void DailyReset::Answered(const platform::HttpReply& reply) {
    if (!reply.ok() || reply.body.empty()) {
        engine::Debug::LogError(reply.ok() ? "DailyReset: empty reply" : reply.error);
    } else if (reply.body.size() > kOpening + 1 || reply.body.size() < kOpening) {
        // A short body reads as the device's clock; a number that does not read keeps what was known.
        if (auto time = TimeManager::Decode(reply.body, platform::LocalTime::Now())) serverDate = *time;
        else engine::Debug::LogError("DailyReset: cannot read a time in '" + reply.body + "'");
    } else {
        // Reached by bodies of 13 or 14 characters, which have room for the opening and at most
        // one character more.
        engine::Debug::LogError("DailyReset: no time in '" + reply.body + "'");
    }
    // Runs after failures too; a serverDate still at TimePoint::min() then leaves the stored date
    // alone.
    Compare();
    _finished = true;
}

void DailyReset::Compare() {
    using platform::LocalTime;
    const std::string stored = platform::PlayerPrefs::GetString(LastResetDate, LocalTime::ToLongDate(defDate()));
    // A stored text this device cannot read counts as never reset.
    const TimePoint last = LocalTime::FromLongDate(stored).value_or(defDate());
    if (serverDate != TimePoint::min() && last < serverDate && LocalTime::ToLocal(last).day != LocalTime::ToLocal(serverDate).day) {
        platform::PlayerPrefs::SetString(LastResetDate, LocalTime::ToLongDate(serverDate));
    } else {
        engine::Debug::Log("no need to reset");
    }
}
