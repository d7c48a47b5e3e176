#pragma once
// Records the date of the last daily reset, by the server's clock: two
// seconds after start it asks the time-stamp server and, when the server's
// date is a later day than the stored one, stores it ("last_reset_date", a
// long date in the device's culture). A server that does not answer changes
// nothing.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/Component.h"
#include "platform/IHttpClient.h"
#include "platform/LocalTime.h"

class DailyReset : public engine::Component {
public:
    using TimePoint = platform::LocalTime::TimePoint;
    static constexpr const char* LastResetDate = "last_reset_date";

    // Set by the scene's builder: the base address (the "timeServer" setting
    // when left empty) and the HTTP client.
    std::string url;
    std::shared_ptr<platform::IHttpClient> http;

    // The last time the server told, local; the earliest moment until it told one.
    TimePoint serverDate = TimePoint::min();
    // 2000-01-01 00:00:00 UTC, the stored date before any reset.
    static TimePoint defDate();

    // Done once the server's answer (or its failure) has been handled.
    bool finished() const { return _finished; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
    void Answered(const platform::HttpReply& reply);
    void Compare();

    std::optional<platform::IHttpClient::RequestId> _request;
    bool _finished = false;
};
