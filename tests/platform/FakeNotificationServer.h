#pragma once
// A desktop notification service for tests: a private D-Bus session bus (a
// real dbus-daemon) with a small server of org.freedesktop.Notifications on
// it that remembers what it was asked to show.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace notifytest {

class FakeNotificationServer {
public:
    struct Shown {
        std::string app;
        std::string title;
        std::string body;
        std::string sound;  // the "sound-name" hint
        unsigned char urgency = 255;
    };

    FakeNotificationServer();
    ~FakeNotificationServer();
    FakeNotificationServer(const FakeNotificationServer&) = delete;
    FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

    // Empty when the bus or the server could not start.
    const std::string& address() const;
    std::vector<Shown> shown() const;
    // Whether at least `count` were shown within `seconds`.
    bool WaitFor(std::size_t count, double seconds = 10) const;

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace notifytest
