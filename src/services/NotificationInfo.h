#pragma once
// One local notification the game may schedule, described: what it says,
// when it should appear and whether it should be sent at all.
#include <chrono>
#include <functional>
#include <string>

namespace PellmarPushNotifications {

using Clock = std::chrono::system_clock;

class NotificationInfo {
public:
    // The smallest span: "no repeat interval".
    static constexpr Clock::duration NoInterval = Clock::duration::min();

    virtual ~NotificationInfo() = default;
    // Unique in the list; also the id the device schedules it under.
    virtual int ID() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Body() const = 0;
    virtual bool Repeats() const = 0;
    virtual Clock::duration RepeatIntervalAndroidOnly() const = 0;
    virtual bool MustBeSent() const = 0;
    virtual Clock::time_point GetNextPushTime() const = 0;
};

// A notification that does something when the game was started from it.
class PayloadNotificationInfo : public NotificationInfo {
public:
    virtual std::string IntentData() const = 0;
    const std::function<void()>& OnOpenedViaPush() const { return _onOpenedViaPush; }
    void SetOnOpenedViaPush(std::function<void()> action) { _onOpenedViaPush = std::move(action); }

private:
    std::function<void()> _onOpenedViaPush;
};

}  // namespace PellmarPushNotifications
