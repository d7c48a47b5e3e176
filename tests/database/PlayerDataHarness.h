#pragma once
// The player-data objects of the main scene on the headless engine, with a
// temporary data folder, in-memory preferences and a scripted games platform.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database/FakeGamesPlatform.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "frame/EventManager.h"
#include "support/TestPaths.h"

class AndroidServiceSave;
class CloudSave;
namespace Scripts::Database {
class GlobalDatabase;
class LocalDatabase;
}  // namespace Scripts::Database

namespace datatest {

// Counts bus events by name.
class EventCounter : public engine::Component {
public:
    void Listen(const std::string& name);
    int Count(const std::string& name) const;

protected:
    void OnDisable() override;

private:
    std::map<std::string, int> _counts;
    std::vector<std::pair<std::string, Listener>> _listening;
};

// Collects what the player is told about their data while it lives.
class Notices {
public:
    Notices();
    ~Notices();
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;
    std::vector<std::string> told;
};

class PlayerDataHarness {
public:
    PlayerDataHarness();
    // A start in an existing data folder; preferences installed by the caller stay installed.
    explicit PlayerDataHarness(std::filesystem::path dataFolder);
    ~PlayerDataHarness();
    PlayerDataHarness(const PlayerDataHarness&) = delete;
    PlayerDataHarness& operator=(const PlayerDataHarness&) = delete;

    // Puts fixture files (tests/fixtures/nrbf/<set>/) into the database folder.
    void CopyFixtures(const std::string& set);
    std::filesystem::path DatabaseDir() const;
    std::filesystem::path ContainerFile(const std::string& shortName) const;  // "ProgressContainer"

    // Builds and loads the scene (bus, local database, catalog, cloud save).
    void Start();
    // Loads it once more, as a later scene load would.
    void Reload();
    void Frames(int n) { engine.Steps(n); }

    testsupport::TempDir dir;
    std::filesystem::path folder;  // the data folder: dir, unless one was given
    engine::Engine engine;
    // Set before Start to script the platform of the next scene build.
    std::function<void(FakeGamesPlatform&)> configureCloud;
    engine::Handle<EventCounter> events;

    Scripts::Database::LocalDatabase* Local() const;
    Scripts::Database::GlobalDatabase* Global() const;
    CloudSave* Cloud() const;
    AndroidServiceSave* Android() const;
    // The platform of the live cloud save (the first scene's; a later one removes itself).
    FakeGamesPlatform* Platform() const;

private:
    void Build();
    bool _ownsPrefs = false;
};

}  // namespace datatest
