#include "database/PlayerDataHarness.h"

#include "database/AndroidServiceSave.h"
#include "database/CloudSave.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/PlayerDataNotice.h"
#include "database/SaveCommit.h"
#include "database/UserData.h"
#include "database/iOSServiceSave.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "frame/Events.h"
#include "platform/Application.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "shared/ServiceLocator.h"

namespace datatest {

namespace fs = std::filesystem;
using Scripts::Tools::Services::ServiceLocator;

void EventCounter::Listen(const std::string& name) {
    // The Listener is kept beside its name because StopListening needs the same one again.
    Listener l = Listener::Owned(this, [this, name](MessageParams&) { ++_counts[name]; });
    EventManager::StartListening(name, l);
    _listening.emplace_back(name, l);
}

int EventCounter::Count(const std::string& name) const {
    auto it = _counts.find(name);
    return it == _counts.end() ? 0 : it->second;
}

// The counts stay readable afterwards; only the subscriptions go.
void EventCounter::OnDisable() {
    for (auto& [name, l] : _listening) EventManager::StopListening(name, l);
    _listening.clear();
}

Notices::Notices() {
    Scripts::Database::PlayerDataNotice::SetShow([this](const Scripts::Database::PlayerDataNotice::Sentences& notice) {
        told.push_back(Scripts::Database::PlayerDataNotice::Words(notice, "English"));
    });
}

// The callback captures this, so it must be gone before the object is. It is cleared and not set
// back to an earlier one, so only one Notices should live at a time.
Notices::~Notices() { Scripts::Database::PlayerDataNotice::SetShow(nullptr); }

PlayerDataHarness::PlayerDataHarness() : PlayerDataHarness(fs::path()) {}

// dir is declared before folder in the class, so its path exists when folder is initialised from
// it.
PlayerDataHarness::PlayerDataHarness(fs::path dataFolder) : folder(dataFolder.empty() ? dir.path() : dataFolder) {
    ServiceLocator::Clear();
    platform::Application::SetPersistentDataPath(folder);
    if (!platform::PlayerPrefs::IsInstalled()) {
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
        // Remembered so that the destructor uninstalls only what was installed here.
        _ownsPrefs = true;
    }
    engine.scenes().RegisterScene("index", [this](engine::Scene&) { Build(); });
}

PlayerDataHarness::~PlayerDataHarness() {
    if (_ownsPrefs) platform::PlayerPrefs::Uninstall();
    platform::Application::SetPersistentDataPath({});
    ServiceLocator::Clear();
    Scripts::Database::SaveCommit::Reset();
}

fs::path PlayerDataHarness::DatabaseDir() const { return folder / ".databases"; }

fs::path PlayerDataHarness::ContainerFile(const std::string& shortName) const {
    return DatabaseDir() / ("_Scripts.Database.Containers." + shortName + ".bytes");
}

void PlayerDataHarness::CopyFixtures(const std::string& set) {
    fs::create_directories(DatabaseDir());
    // A second set may be copied over the first: files of the same name are replaced, the others
    // stay.
    for (const auto& entry : fs::directory_iterator(testsupport::FixturesDir() / "nrbf" / set))
        fs::copy_file(entry.path(), DatabaseDir() / entry.path().filename(), fs::copy_options::overwrite_existing);
}

void PlayerDataHarness::Build() {
    using engine::GameObject;
    GameObject* bus = GameObject::Create("EventManager");
    bus->AddComponent<EventManager>();
    // Each build points events at its new counter, so counts start again at zero after a reload.
    events = bus->AddComponent<EventCounter>();

    GameObject::Create("LocalDatabase")->AddComponent<Scripts::Database::LocalDatabase>();
    GameObject::Create("GlobalDatabase")->AddComponent<Scripts::Database::GlobalDatabase>();
    GameObject* go = GameObject::Create("CloudSave");
    auto* cloudSave = go->AddComponent<CloudSave>();
    cloudSave->userData = go->AddComponent<UserData>();
    cloudSave->iOSService = go->AddComponent<iOSServiceSave>();
    auto* android = go->AddComponent<AndroidServiceSave>();
    auto fake = std::make_unique<FakeGamesPlatform>();
    // The script runs while the fake is still owned here, before the client is handed over.
    if (configureCloud) configureCloud(*fake);
    android->SetClient(std::move(fake));
    cloudSave->AndroidService = android;
}

void PlayerDataHarness::Start() {
    engine.scenes().LoadScene("index");
    for (const char* e : {events::UpdateAmount::name, events::AccesGranted::name}) events->Listen(e);
}

void PlayerDataHarness::Reload() { Start(); }

Scripts::Database::LocalDatabase* PlayerDataHarness::Local() const {
    return ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
}
Scripts::Database::GlobalDatabase* PlayerDataHarness::Global() const {
    return ServiceLocator::Resolve<Scripts::Database::GlobalDatabase>();
}
CloudSave* PlayerDataHarness::Cloud() const { return CloudSave::Instance(); }
AndroidServiceSave* PlayerDataHarness::Android() const { return CloudSave::Instance() ? CloudSave::Instance()->AndroidCloud() : nullptr; }

FakeGamesPlatform* PlayerDataHarness::Platform() const {
    AndroidServiceSave* android = Android();
    // The cast holds because Build gives the service no client but a FakeGamesPlatform.
    return android ? static_cast<FakeGamesPlatform*>(android->client()) : nullptr;
}

}  // namespace datatest
