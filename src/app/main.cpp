// The game: options, the platform, the engine and its frame loop.
#include <chrono>
#include <cstdio>
#include <thread>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/BoardSession.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/ShowcaseScene.h"
#include "app/WindowsScene.h"
#include "app/ToolScenes.h"
#include "database/GlobalDatabase.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "frame/EventManager.h"
#include "platform/Application.h"
#include "platform/ContrastSetting.h"
#include "platform/FramePacer.h"
#include "platform/NullSoundPlayer.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"
#include "platform/SqlitePreferences.h"
#include "platform/Vibrator.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "shared/Variables.h"

namespace {

int Fail(int code, const std::string& message) {
    std::cerr << "quenby: " << message << "\n";
    return code;
}

Status KnownLevel(const std::string& pack, int number) {
    const auto* p = Scripts::Database::GlobalDatabase::FindPackRecord(pack);
    if (!p) return Error("there is no pack '" + pack + "' (packs are 1 to 15 and b1 to b8)");
    if (number > p->TotalLevels) {
        return Error("pack " + pack + " has " + std::to_string(p->TotalLevels) + " levels, not " + std::to_string(number));
    }
    return Ok{};
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = app::CommandLine::Parse(args);
    if (!options) return Fail(2, options.Reason() + "\n" + app::CommandLine::Usage());
    if (options->help) {
        std::cout << app::CommandLine::Usage();
        return 0;
    }
    std::string pack = options->levelPack.empty() ? "1" : options->levelPack;
    int number = options->levelPack.empty() ? 1 : options->levelNumber;
    if (Status known = KnownLevel(pack, number); !known) return Fail(2, known.Reason());

    engine::Debug::SetEnabled(options->log);
    if (!options->dataDir.empty()) platform::Application::SetPersistentDataPath(options->dataDir);
    platform::Settings& settings = platform::Settings::Current();
    if (auto loaded = settings.LoadFile(std::string(platform::Application::persistentDataPath()) + "/settings.ini"); !loaded)
        return Fail(2, loaded.Reason());
    settings.LoadEnvironment(platform::Settings::KnownKeys());
    for (const auto& s : options->settings)
        if (!settings.SetFromAssignment(s)) return Fail(2, "--set needs KEY=VALUE with a key of letters and digits, not '" + s + "'");
    // Levels an author made are read before the game's own.
    if (auto maps = settings.Find(platform::Settings::Maps); maps && !maps->empty())
        platform::Resources::SetOverlay("Maps", *maps);
    platform::PlayerPrefs::Install(
        std::make_unique<platform::SqlitePreferences>(std::string(platform::Application::persistentDataPath()) + "/prefs.sqlite"));
    platform::ContrastSetting::ApplySetting(settings);

    engine::Engine engine;
    engine.SetScreenSize(options->windowWidth, options->windowHeight);

    std::unique_ptr<platform::sdl::SdlPlatform> window;
    std::unique_ptr<platform::sdl::SdlRenderer> software;
    engine::NullRenderer null;
    if (options->headless) {
        if (!options->screenshot.empty()) {
            software = platform::sdl::SdlRenderer::CreateSoftware(options->windowWidth, options->windowHeight);
            if (!software) return Fail(1, "cannot make a software renderer for the screenshot");
            engine.SetRenderer(software.get());
        } else {
            engine.SetRenderer(&null);
        }
    } else {
        platform::sdl::SdlPlatform::Options o;
        o.width = options->windowWidth;
        o.height = options->windowHeight;
        window = platform::sdl::SdlPlatform::Create(o);
        if (!window) return Fail(1, "cannot open a window (is there a display? try --headless)");
        int w = 0, h = 0;
        window->WindowSize(w, h);
        engine.SetScreenSize(w, h);
        engine.SetRenderer(&window->renderer());
    }
    // The devices go before SDL does, whichever way main ends.
    struct Devices {
        ~Devices() {
            platform::SoundPlayer::Uninstall();
            platform::Vibrator::Install(nullptr);
        }
    } devices;
    // A headless run is a check, not a game: it stays silent and still.
    if (options->headless) {
        platform::SoundPlayer::Install(std::make_unique<platform::NullSoundPlayer>());
    } else {
        platform::SoundPlayer::Install(std::make_unique<platform::sdl::SdlSoundPlayer>());
        platform::Vibrator::Install(std::make_unique<platform::sdl::SdlVibrator>());
    }

    app::GameSceneOptions sceneOptions;
    sceneOptions.autoplay = options->autoplay;
    engine.scenes().RegisterScene("index", [sceneOptions](engine::Scene& s) { app::BuildGameScene(s, sceneOptions); });
    engine.scenes().RegisterScene("showcase", [](engine::Scene& s) { app::BuildShowcaseScene(s); });
    engine.scenes().RegisterScene("windows", [](engine::Scene& s) { app::BuildWindowsScene(s); });
    app::RegisterToolScenes(engine.scenes());
    engine.scenes().LoadScene(options->scene);
    const bool board = options->scene == "index";

    int exitCode = 0;
    bool running = true;
    if (auto* player = engine::FindObjectOfType<app::AutoPlayer>()) {
        player->onCompleted = [](const std::string& line) {
            std::cout << line << std::endl;
        };
        bool headless = options->headless;
        player->onPackDone = [&running, headless] {
            if (headless) running = false;
        };
        player->onFailure = [&running, &exitCode](const std::string& why) {
            std::cerr << "quenby: autoplay failed: " << why << "\n";
            exitCode = 1;
            running = false;
        };
    }

    engine::Handle<app::BoardSession> session;
    if (board) {
        Variables::selectedPackId = pack;
        EventManager::TriggerEvent(Variables::E_StartGame, MessageParams{pack, number - 1, true});
        session = engine::FindObjectOfType<app::BoardSession>();
        if (session && session->lastStartFailed()) return Fail(3, session->lastError());
    }

    int framesLeft = options->frames.value_or(options->headless && !options->autoplay ? 60 : -1);
    auto last = std::chrono::steady_clock::now();
    platform::FramePacer pacer;
    // While minimised or in the background the loop only keeps its routines going.
    constexpr int BackgroundFrameRate = 10;
    while (running && framesLeft != 0 && !engine.hasQuit()) {
        float dt = 1.0f / 60;
        if (window) {
            int fps = engine.paused() ? BackgroundFrameRate : platform::Application::targetFrameRate();
            auto wait = pacer.WaitBeforeFrame(std::chrono::steady_clock::now(), fps);
            if (wait > std::chrono::steady_clock::duration::zero()) std::this_thread::sleep_for(wait);
            for (const auto& e : window->PollEvents()) engine.PushInput(e);
            auto now = std::chrono::steady_clock::now();
            dt = std::min(0.05f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        engine.Step(dt);
        if (window) window->SetTextInput(engine.pointer().textInput);
        if (options->timeFirstFrame && engine.frameCount() == 1) {
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            std::printf("first frame %.2f ms after start\n", ms);
            std::fflush(stdout);
        }
        engine.TakeAppEvents();
        if (framesLeft > 0) --framesLeft;
        // A later level (the autoplay goes on through the pack) may not load either.
        if (session && session->lastStartFailed()) return Fail(3, session->lastError());
        // A headless autoplay must end: a level takes a few hundred frames at most.
        if (options->headless && options->autoplay && !options->frames && engine.frameCount() > 400000) {
            exitCode = Fail(1, "autoplay did not finish");
            running = false;
        }
    }
    if (!options->screenshot.empty() && engine.renderer() && !engine.renderer()->SaveScreenshot(options->screenshot))
        return Fail(1, "cannot write the screenshot to " + options->screenshot);
    return exitCode;
}
