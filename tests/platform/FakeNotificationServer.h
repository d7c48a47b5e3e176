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
        std::vector<std::string> actions;  // key, label, key, label, ...
        unsigned id = 0;                   // the server's id for it
        bool closed = false;               // closed by its sender
    };

    // `withActions`: the server says it offers actions (clicks).
    explicit FakeNotificationServer(bool withActions = false);
    ~FakeNotificationServer();
    FakeNotificationServer(const FakeNotificationServer&) = delete;
    FakeNotificationServer& operator=(const FakeNotificationServer&) = delete;

    // Empty when the bus or the server could not start.
    const std::string& address() const;
    std::vector<Shown> shown() const;
    // Whether at least `count` were shown within `seconds`.
    bool WaitFor(std::size_t count, double seconds = 10) const;
    // Whether the one with this server id was closed by its sender within `seconds`.
    bool WaitForClosed(unsigned id, double seconds = 10) const;
    // The player clicks the shown one with this server id on `action`.
    void Invoke(unsigned id, const std::string& action);
    // The player closes the shown one with this server id without clicking it.
    void Dismiss(unsigned id);

    struct State;

private:
    std::unique_ptr<State> _state;
};

}  // namespace notifytest
