#pragma once
// The player's data and the bus on the headless engine, over a temporary data
// folder with a real preferences file and a device clock the test sets. A
// "run" of the game is one engine with its scene; Restart ends it (as closing
// the game does) and starts a new one on the same folder.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/EventManager.h"
#include "platform/DeviceClock.h"
#include "support/TestPaths.h"

namespace engine {
class GameObject;
}
namespace Scripts::Database {
class GlobalDatabase;
class LocalDatabase;
}  // namespace Scripts::Database
namespace Scripts::Database::Containers {
class UserDataContainer;
}

namespace econtest {

// Counts bus events by name and keeps the last arguments of each.
class EventLog : public engine::Component {
public:
    void Listen(const std::string& name);
    int Count(const std::string& name) const;
    const MessageParams& Last(const std::string& name) const;

protected:
    void OnDisable() override;

private:
    std::map<std::string, int> _counts;
    std::map<std::string, MessageParams> _last;
    std::vector<std::pair<std::string, Listener>> _listening;
};

class EconomyWorld {
public:
    // The device clock starts at a whole second, local noon of 2026-12-22.
    EconomyWorld();
    ~EconomyWorld();
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    // Ends this run (scene, engine, preferences file closed) and starts
    // another on the same data; `build` then runs again inside a build scope.
    void Restart();
    // What each run builds besides the data objects (inside a build scope).
    std::function<void()> build;
    // Builds the first run.
    void Start();

    engine::Engine& engine() { return *_engine; }
    void Seconds(float s) { _engine->RunSeconds(s); }
    void Frames(int n) { _engine->Steps(n); }

    Scripts::Database::LocalDatabase& Local() const;
    Scripts::Database::GlobalDatabase& Global() const;
    Scripts::Database::Containers::UserDataContainer& User() const;
    EventLog& Events() const;

    std::filesystem::path DataFolder() const { return dir.path(); }

    testsupport::TempDir dir;
    platform::ManualClock clock;

private:
    void Open();
    void Close();
    std::unique_ptr<engine::Engine> _engine;
    engine::Handle<EventLog> _events;
};

// Local 2026-12-22 at that time of day.
platform::DeviceClock::TimePoint LocalMoment(int hour, int minute, int second, int day = 22);

}  // namespace econtest
