#include "economy/EconomyWorld.h"

#include "database/DatabaseBridge.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "frame/Events.h"
#include "platform/Application.h"
#include "platform/LocalTime.h"
#include "platform/PlayerPrefs.h"
#include "platform/SqlitePreferences.h"
#include "shared/ServiceLocator.h"

namespace econtest {

using Scripts::Tools::Services::ServiceLocator;

void EventLog::Listen(const std::string& name) {
    Listener l = Listener::Owned(this, [this, name](MessageParams& args) {
        ++_counts[name];
        _last[name] = args;
    });
    EventManager::StartListening(name, l);
    // The same listener is kept with its name, so that OnDisable can take off exactly what was
    // added here.
    _listening.emplace_back(name, l);
}

int EventLog::Count(const std::string& name) const {
    auto it = _counts.find(name);
    return it == _counts.end() ? 0 : it->second;
}

const MessageParams& EventLog::Last(const std::string& name) const {
    // Returned for an event that has not come yet; static, so the reference stays valid after the
    // call.
    static const MessageParams none;
    auto it = _last.find(name);
    return it == _last.end() ? none : it->second;
}

void EventLog::OnDisable() {
    for (auto& [name, l] : _listening) EventManager::StopListening(name, l);
    _listening.clear();
}

platform::DeviceClock::TimePoint LocalMoment(int hour, int minute, int second, int day) {
    return *platform::LocalTime::FromLocal(2026, 12, day, hour, minute, second);
}

EconomyWorld::EconomyWorld() : clock(LocalMoment(12, 0, 0)) {
    ServiceLocator::Clear();
    platform::Application::SetPersistentDataPath(dir.path());
}

// Close runs in the body, before the members `clock` and `dir` are destroyed, so the engine and
// the open preferences file are gone first.
EconomyWorld::~EconomyWorld() {
    Close();
    platform::Application::SetPersistentDataPath({});
}

void EconomyWorld::Open() {
    platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(dir.path() / "prefs.sqlite"));
    _engine = std::make_unique<engine::Engine>();
    engine::BuildScope scope;
    engine::GameObject* bus = engine::GameObject::Create("EventManager");
    bus->AddComponent<EventManager>();
    _events = bus->AddComponent<EventLog>();
    engine::GameObject::Create("LocalDatabase")->AddComponent<Scripts::Database::LocalDatabase>();
    engine::GameObject::Create("GlobalDatabase")->AddComponent<Scripts::Database::GlobalDatabase>();
    if (build) build();
}

void EconomyWorld::Close() {
    // Without a run there is nothing to undo, so a world that was never started can be destroyed
    // too.
    if (!_engine) return;
    _engine.reset();
    ServiceLocator::Clear();
    platform::PlayerPrefs::Uninstall();
}

void EconomyWorld::Start() {
    Open();
    for (const char* e : {events::UpdateAmount::name, events::FirstOpen::name, events::LootboxOpened::name, events::FurnaceState::name,
                          events::CakepartOpened::name, events::SetRopeSkin::name, events::SetPointSkin::name,
                          events::ToMenuFromGame::name})
        _events->Listen(e);
}

void EconomyWorld::Restart() {
    Close();
    Start();
}

Scripts::Database::LocalDatabase& EconomyWorld::Local() const { return *ServiceLocator::Resolve<Scripts::Database::LocalDatabase>(); }
Scripts::Database::GlobalDatabase& EconomyWorld::Global() const {
    Scripts::Database::DatabaseBridge bridge;
    return *bridge.GlobalDatabase();
}
Scripts::Database::Containers::UserDataContainer& EconomyWorld::User() const { return Local().UserDataContainer(); }
EventLog& EconomyWorld::Events() const { return *_events; }

}  // namespace econtest
