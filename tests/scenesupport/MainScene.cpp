#include "scenesupport/MainScene.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/IndexScene.h"
#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/SaveCommit.h"
#include "frame/Config.h"
#include "platform/Application.h"
#include "platform/IClipboard.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/LanguageSetting.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/RandomSeedSetting.h"
#include "platform/Resources.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "platform/Settings.h"
#include "platform/SqlitePreferences.h"
#include "shared/ServiceLocator.h"

namespace testsupport {

std::string RunScript(engine::Engine& engine, std::ostringstream& printed, const std::string& steps, int maxFrames) {
    auto script = app::Script::Parse(steps);
    if (!script) return "parse " + script.Reason();
    app::ScriptRunner runner(std::move(*script), engine, printed);
    // The script acts before each frame, so its input is in place when the engine steps. A failing
    // step returns at once, without running that frame.
    for (int frame = 0; frame < maxFrames && !runner.finished(); ++frame) {
        Status step = runner.BeforeFrame();
        if (!step) return step.Reason();
        engine.Step(1.0f / 60);
    }
    // Reached by finishing or by using up the frames; the default 20000 is about 333 seconds of
    // game time at 60 frames a second.
    return runner.finished() ? "" : "did not finish";
}

MainScene::MainScene(const std::filesystem::path& dataFolder, Options options) {
    if (!options.seed.empty()) {
        platform::Settings::Current().Set(platform::Settings::RandomSeed, options.seed);
        EXPECT_TRUE(platform::RandomSeedSetting::ApplySetting(platform::Settings::Current()));
        _seeded = true;
    }
    if (options.prefsFile.empty()) platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    else platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePreferences>(options.prefsFile));
    if (options.returningPlayer) {
        platform::PlayerPrefs::SetInt(Config::FirstLaunchKey, 1);
        for (const char* lesson : {"Step1", "Step2", "Step3"}) platform::PlayerPrefs::SetInt(lesson, 1);
    }
    platform::Application::SetPersistentDataPath(dataFolder);
    platform::Resources::SetAssetsFolder(AssetsDir());
    platform::Application::OverrideSystemLanguage(platform::LanguageSetting::CodeOf(options.language));
    EXPECT_TRUE(platform::Localization::Instance().SetLanguage(options.language));
    if (options.beforeBuild) options.beforeBuild();
    engine.SetScreenSize(540, 960);
    engine.SetRenderer(options.renderer ? options.renderer : &renderer);
    app::IndexOptions index;
    index.startup.keepLog = options.keepLog;
    index.startup.makeAnalyticsBackend = [dataFolder] {
        return std::make_shared<platform::JsonLinesAnalytics>(dataFolder / "analytics.jsonl");
    };
    index.startup.makeConnectivityChecker = [] { return std::make_shared<platform::ScriptedConnectivityChecker>(); };
    if (options.clipboard) index.startup.makeClipboard = [clipboard = options.clipboard] { return clipboard; };
    app::RegisterGameScenes(engine.scenes(), index);
    engine.scenes().LoadScene("index");
}

MainScene::~MainScene() {
    if (_seeded) {
        platform::Settings::Current().Set(platform::Settings::RandomSeed, "");
        EXPECT_TRUE(platform::RandomSeedSetting::ApplySetting(platform::Settings::Current()));
    }
    platform::Application::OverrideSystemLanguage("");
    platform::Resources::SetAssetsFolder({});
    platform::Application::SetPersistentDataPath({});
    platform::PlayerPrefs::Uninstall();
    Scripts::Database::SaveCommit::Reset();
}

// Resolved anew on each call and dereferenced unchecked, so the database must be registered by
// then.
Scripts::Database::LocalDatabase& MainScene::Local() const {
    return *Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
}

void MainScene::Progress(const std::string& id, int completed) const {
    auto& progress = Local().ProgressContainer();
    const auto* target = Scripts::Database::GlobalDatabase::FindPackRecord(id);
    for (const auto& pack : Scripts::Database::GlobalDatabase::PacksData()) {
        if (pack.IsBonus != target->IsBonus) continue;
        progress.OpenPack(pack.PackID, pack.IsBonus);
        progress.GetByID(pack.PackID)->completed = pack.PackID == id ? completed : pack.TotalLevels;
        if (pack.PackID == id) break;
    }
}

}  // namespace testsupport
