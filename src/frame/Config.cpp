#include "frame/Config.h"

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/Application.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "shared/Variables.h"

void Config::Start() {
    platform::Application::SetTargetFrameRate(FrameRate);
    platform::Application::SetScreenNeverSleeps(true);
    ScreenConfig();
    DisableLog();
    engine::Input::multiTouchEnabled = false;
    if (platform::PlayerPrefs::GetInt(FirstLaunchKey, 0) != 0 || !isFirstLaunchSettings) return;
    SetLocalization();
    platform::PlayerPrefs::SetInt(FirstLaunchKey, 1);
    if (!isDefaultProgress || !isDefaultProgress()) return;
    // The player who has made no progress is dropped straight into the first level.
    engine::Engine::Current().scheduler().AfterSeconds(FirstLevelDelay, [pack = std::string("1")] {
        Variables::selectedPackId = pack;
        events::Publish(events::StartGame{pack, 0, true});
    });
}

void Config::DisableLog() {
    if (!keepLog) engine::Debug::SetEnabled(false);
}

std::string Config::LanguageFor(const std::string& systemLanguage) {
    if (systemLanguage == "be" || systemLanguage == "ru" || systemLanguage == "uk") return "Russian";
    if (systemLanguage == "fr") return "French";
    if (systemLanguage == "de") return "German";
    if (systemLanguage == "es") return "Spanish";
    return "English";
}

void Config::SetLocalization() {
    // A language the tables do not have yet is refused and English stays.
    platform::Localization::Instance().SetLanguage(LanguageFor(platform::Application::SystemLanguage()));
}

void Config::ScreenConfig() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Engine& e = engine::Engine::Current();
    // 2400 by 1080 gives 2.22 and changes the size; 1920 by 1080 gives 1.78 and keeps the scene's
    // own, as does exactly 2.0.
    if (static_cast<float>(e.screenHeight()) / static_cast<float>(e.screenWidth()) > 2.0f)
        camera->orthographicSize = SizeForTwoToOne;
}
