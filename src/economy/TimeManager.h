#pragma once
// The time as the time-stamp server tells it: a GET of "/session/timestamp"
// under the configured base address, answered {"timestamp":<seconds since
// 1970>}. When the server cannot be reached, or its answer cannot be read,
// the device's clock stands in, so whoever waits for the time always gets one.
// One per game: a second instance removes its own object.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/IHttpClient.h"

class TimeManager : public engine::Component {
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* Path = "/session/timestamp";

    static TimeManager* sharedInstance() { return s_sharedInstance.get(); }

    // Set by the scene's builder: the base address (the "timeServer" setting
    // when left empty) and the HTTP client.
    std::string _url;
    std::shared_ptr<platform::IHttpClient> http;

    // Fetches the time; then TimeData and the rest hold it and `callback` runs (if given).
    void getTime(std::function<void()> callback);
    void DoAfterTimeUpdated(std::function<void()> callback) { getTime(std::move(callback)); }

    // The last fetched moment, and its local texts: the device culture's
    // general form, its first two space-separated parts, and the time of day "HH:mm:ss".
    Clock::time_point Time() const { return _time; }
    const std::string& TimeData() const { return _timeData; }
    const std::string& CurrentDate() const { return _currentDate; }
    const std::string& CurrentTime() const { return _currentTime; }
    const std::string& Current24() const { return _current24; }

    // The moment a reply body gives: the body without its first 13 characters
    // and its last one, read as seconds since 1970 (UTC; a fraction is kept to
    // the millisecond). `deviceNow` for an empty remainder or a body too short
    // to hold the opening text; nothing when the number cannot be read or names
    // a moment the clock cannot hold.
    static std::optional<Clock::time_point> Decode(std::string_view body, Clock::time_point deviceNow);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Answered(const platform::HttpReply& reply, std::function<void()> callback);
    void Apply(Clock::time_point time, const std::function<void()>& callback);

    Clock::time_point _time{};
    std::string _timeData;
    std::string _currentTime;
    std::string _currentDate;
    std::string _current24;
    std::set<platform::IHttpClient::RequestId> _requests;
    static inline engine::Handle<TimeManager> s_sharedInstance;
};
