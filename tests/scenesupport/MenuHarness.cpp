#include "scenesupport/MenuHarness.h"

#include <algorithm>
#include <memory>

#include "app/IndexScene.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "frame/Config.h"
#include "platform/Application.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "shared/Bank.h"
#include "screens/Window.h"
#include "shared/ServiceLocator.h"

namespace testsupport {

MenuHarness::MenuHarness() {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    platform::PlayerPrefs::SetInt(Config::FirstLaunchKey, 1);
    // A returning player has had the lessons.
    for (const char* lesson : {"Step1", "Step2", "Step3"}) platform::PlayerPrefs::SetInt(lesson, 1);
    platform::Application::SetPersistentDataPath(data.path());
    platform::Resources::SetAssetsFolder(AssetsDir());
    platform::Localization::Instance().SetLanguage("English");
    engine.SetScreenSize(540, 960);
    engine.SetRenderer(&renderer);
    app::IndexOptions options;
    options.startup.keepLog = true;
    const auto folder = data.path();
    options.startup.makeAnalyticsBackend = [folder] { return std::make_shared<platform::JsonLinesAnalytics>(folder / "analytics.jsonl"); };
    options.startup.makeConnectivityChecker = [] { return std::make_shared<platform::ScriptedConnectivityChecker>(); };
    engine.scenes().RegisterScene("index", [options](engine::Scene& s) { app::BuildIndexScene(s, options); });
    engine.scenes().LoadScene("index");
    engine.Step(1.0f / 60);
}

MenuHarness::~MenuHarness() {
    platform::Resources::SetAssetsFolder({});
    platform::Application::SetPersistentDataPath({});
    platform::PlayerPrefs::Uninstall();
}

std::string MenuHarness::Run(const std::string& steps) {
    auto script = app::Script::Parse(steps);
    if (!script) return "parse " + script.Reason();
    app::ScriptRunner runner(std::move(*script), engine, printed);
    for (int frame = 0; frame < 6000 && !runner.finished(); ++frame) {
        Status step = runner.BeforeFrame();
        if (!step) return step.Reason();
        engine.Step(1.0f / 60);
    }
    return runner.finished() ? "" : "did not finish";
}

Scripts::Database::LocalDatabase& MenuHarness::Local() const {
    return *Scripts::Tools::Services::ServiceLocator::Resolve<Scripts::Database::LocalDatabase>();
}

void MenuHarness::Progress(const std::string& id, int completed) const {
    auto& progress = Local().ProgressContainer();
    const auto* target = Scripts::Database::GlobalDatabase::FindPackRecord(id);
    for (const auto& pack : Scripts::Database::GlobalDatabase::PacksData()) {
        if (pack.IsBonus != target->IsBonus) continue;
        progress.OpenPack(pack.PackID, pack.IsBonus);
        progress.GetByID(pack.PackID)->completed = pack.PackID == id ? completed : pack.TotalLevels;
        if (pack.PackID == id) break;
    }
}

void MenuHarness::SetCakes(int amount) const { Local().UserDataContainer().SetCurrencyValue(Bank::Currency::Cake, amount); }

Window* MenuHarness::Register(UIWindow::WindowType type, const std::string& name) {
    UIWindow* windows = UIWindow::Instance();
    engine::GameObject* root = engine::GameObject::Create(name, &windows->transform());
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto* window = root->AddComponent<Window>();
    root->SetActive(false);
    windows->windows.push_back({type, root});
    return window;
}

void MenuHarness::Unregister(UIWindow::WindowType type) {
    auto& list = UIWindow::Instance()->windows;
    list.erase(std::remove_if(list.begin(), list.end(), [type](const UIWindow::WindowEntity& w) { return w.type == type; }), list.end());
}

bool MenuHarness::IsOpen(UIWindow::WindowType type) const {
    UIWindow* windows = UIWindow::Instance();
    for (const auto& w : windows->windows)
        if (w.type == type && w.entity && w.entity->activeSelf()) return true;
    return false;
}

bool MenuHarness::Shown(const std::string& path) {
    engine::GameObject* go = engine::FindObject(path);
    return go && go->activeInHierarchy();
}

}  // namespace testsupport
