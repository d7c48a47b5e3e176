// The game: options, the platform, the engine and its frame loop.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/BoardSession.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "database/GlobalDatabase.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Render.h"
#include "frame/EventManager.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/Settings.h"
#include "platform/SqlitePreferences.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "shared/Variables.h"

namespace {

int Fail(int code, const std::string& message) {
    std::cerr << "quenby: " << message << "\n";
    return code;
}

bool KnownLevel(const std::string& pack, int number, std::string& error) {
    const auto* p = Scripts::Database::GlobalDatabase::FindPackRecord(pack);
    if (!p) {
        error = "there is no pack '" + pack + "' (packs are 1 to 15 and b1 to b8)";
        return false;
    }
    if (number > p->TotalLevels) {
        error = "pack " + pack + " has " + std::to_string(p->TotalLevels) + " levels, not " + std::to_string(number);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::CommandLine::Parse(args, error);
    if (!options) return Fail(2, error + "\n" + app::CommandLine::Usage());
    if (options->help) {
        std::cout << app::CommandLine::Usage();
        return 0;
    }
    std::string pack = options->levelPack.empty() ? "1" : options->levelPack;
    int number = options->levelPack.empty() ? 1 : options->levelNumber;
    if (!KnownLevel(pack, number, error)) return Fail(2, error);

    engine::Debug::SetEnabled(options->log);
    if (!options->dataDir.empty()) platform::Application::SetPersistentDataPath(options->dataDir);
    platform::Settings& settings = platform::Settings::Current();
    if (auto loaded = settings.LoadFile(std::string(platform::Application::persistentDataPath()) + "/settings.ini"); !loaded)
        return Fail(2, loaded.Reason());
    settings.LoadEnvironment(platform::Settings::KnownKeys());
    for (const auto& s : options->settings)
        if (!settings.SetFromAssignment(s)) return Fail(2, "--set needs KEY=VALUE with a key of letters and digits, not '" + s + "'");
    platform::PlayerPrefs::Install(
        std::make_unique<platform::SqlitePreferences>(std::string(platform::Application::persistentDataPath()) + "/prefs.sqlite"));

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

    app::GameSceneOptions sceneOptions;
    sceneOptions.autoplay = options->autoplay;
    engine.scenes().RegisterScene("index", [sceneOptions](engine::Scene& s) { app::BuildGameScene(s, sceneOptions); });
    engine.scenes().LoadScene("index");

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

    Variables::selectedPackId = pack;
    EventManager::TriggerEvent(Variables::E_StartGame, MessageParams{pack, number - 1, true});
    engine::Handle<app::BoardSession> session(engine::FindObjectOfType<app::BoardSession>());
    if (session && session->lastStartFailed()) return Fail(3, session->lastError());

    int framesLeft = options->frames.value_or(options->headless && !options->autoplay ? 60 : -1);
    auto last = std::chrono::steady_clock::now();
    while (running && framesLeft != 0) {
        float dt = 1.0f / 60;
        if (window) {
            for (const auto& e : window->PollEvents()) engine.PushInput(e);
            auto now = std::chrono::steady_clock::now();
            dt = std::min(0.05f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        engine.Step(dt);
        for (const auto& e : engine.TakeAppEvents())
            if (e.kind == engine::InputEvent::Kind::Quit) running = false;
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
