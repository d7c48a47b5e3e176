#pragma once
// The main "index" scene on the headless engine, as the scene tests play it
// through the scripted player: a data folder, preferences (in memory, or a
// real file that outlives the run), English, the analytics file in the data
// folder, a connectivity checker the test answers, and maybe a seeded draw.
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "support/TestPaths.h"

namespace platform {
class IClipboard;
}
namespace Scripts::Database {
class LocalDatabase;
}

namespace testsupport {

// Plays script steps against the engine until they end: "" when all held, else "LINE: why".
std::string RunScript(engine::Engine& engine, std::ostringstream& printed, const std::string& steps, int maxFrames = 20000);

class MainScene {
public:
    struct Options {
        bool returningPlayer = false;      // past the first launch, the lessons had
        std::filesystem::path prefsFile;   // empty: preferences in memory
        std::string seed;                  // the randomSeed setting (empty: none)
        bool keepLog = false;
        std::string language = "English";  // also the system's language on a first launch
        engine::IRenderer* renderer = nullptr;  // null: the scene's own null renderer
        std::function<void()> beforeBuild = {};  // with the preferences installed, before the scene is built
        std::shared_ptr<platform::IClipboard> clipboard = {};  // null: the device's
    };
    explicit MainScene(const std::filesystem::path& dataFolder, Options options);
    explicit MainScene(const std::filesystem::path& dataFolder) : MainScene(dataFolder, Options{}) {}
    ~MainScene();
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    std::string Run(const std::string& steps, int maxFrames = 20000) { return RunScript(engine, printed, steps, maxFrames); }
    Scripts::Database::LocalDatabase& Local() const;
    // Packs in catalog order up to `id` completed, `id` open at `completed` levels.
    void Progress(const std::string& id, int completed) const;

    engine::Engine engine;
    engine::NullRenderer renderer;
    std::ostringstream printed;

private:
    bool _seeded = false;
};

// A data folder of the test's own, made before the scene that uses it.
struct OwnDataFolder {
    TempDir data;
};

}  // namespace testsupport
