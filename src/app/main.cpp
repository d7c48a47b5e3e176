// The game: options, the platform, the engine, its scenes and its frame loop.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/script/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/StartupServices.h"
#include "fresh/FreshPlay.h"
#include "app/IndexScene.h"
#include "app/LoopTimer.h"
#include "app/script/PointerDriver.h"
#include "app/script/ScriptRunner.h"
#include "app/dev/ShowcaseScene.h"
#include "app/StartupArt.h"
#include "app/tools/ToolScenes.h"
#include "app/dev/WindowsScene.h"
#include "board/UIGame.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "engine/Scheduler.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/Application.h"
#include "platform/ContrastSetting.h"
#include "platform/Device.h"
#include "platform/DataFolderLock.h"
#include "platform/LanguageSetting.h"
#include "platform/FramePacer.h"
#include "platform/Localization.h"
#include "platform/NullSoundPlayer.h"
#include "platform/PlayerPrefs.h"
#include "platform/RandomSeedSetting.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"
#include "platform/SqlitePreferences.h"
#include "platform/Vibrator.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSoundPlayer.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"

namespace {

// Prints the message and hands the code back, so a caller can report and return in one statement;
// it does not end the program itself. Code 2 is for bad options or settings, 1 for something that
// failed while loading or running, and 3 for a level that would not start.
int Fail(int code, const std::string& message) {
    std::cerr << "quenby: " << message << "\n";
    return code;
}

// Level numbers count from 1, so in a pack of 20 levels number 20 passes and 21 is refused with
// the pack's real count in the message.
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
    std::optional<app::Script> script;
    if (!options->script.empty()) {
        auto loaded = app::Script::Load(options->script);
        if (!loaded) return Fail(1, options->script + ":" + loaded.Reason());
        script = std::move(*loaded);
    }

    engine::Debug::SetEnabled(options->log);
    if (!options->dataDir.empty()) platform::Application::SetPersistentDataPath(options->dataDir);
    platform::device::Prepare(argc, argv);
    // One game per data folder, before anything in it is read or written.
    if (Status locked = platform::DataFolderLock::Take(platform::Application::persistentDataPath()); !locked)
        return Fail(1, locked.Reason());
    platform::Settings& settings = platform::Settings::Current();
    if (auto loaded = settings.LoadFile(std::string(platform::Application::persistentDataPath()) + "/settings.ini"); !loaded)
        return Fail(2, loaded.Reason());
    settings.LoadEnvironment(platform::Settings::KnownKeys());
    for (const auto& s : options->settings) {
        if (!settings.SetFromAssignment(s)) return Fail(2, "--set needs KEY=VALUE with a key of letters and digits, not '" + s + "'");
        const auto eq = s.find('=');
        if (Status valid = platform::Settings::Validate(s.substr(0, eq), s.substr(eq + 1)); !valid) return Fail(2, "--set " + valid.Reason());
    }
    // Levels an author made are read before the game's own.
    if (auto maps = settings.Find(platform::Settings::Maps); maps && !maps->empty())
        platform::Resources::SetOverlay("Maps", *maps);
    platform::PlayerPrefs::Install(
        std::make_unique<platform::SqlitePreferences>(std::string(platform::Application::persistentDataPath()) + "/prefs.sqlite"));
    platform::ContrastSetting::ApplySetting(settings);
    platform::LanguageSetting::ApplySetting(settings);
    if (Status seeded = platform::RandomSeedSetting::ApplySetting(settings); !seeded) return Fail(2, seeded.Reason());

    engine::Engine engine;
    engine.SetScreenSize(options->windowWidth, options->windowHeight);

    std::unique_ptr<platform::sdl::SdlPlatform> window;
    std::unique_ptr<platform::sdl::SdlRenderer> software;
    engine::NullRenderer null;
    if (options->headless) {
        // Pictures need a real renderer; without any asked for, nothing is drawn.
        if (!options->screenshot.empty() || script) {
            software = platform::sdl::SdlRenderer::CreateSoftware(options->windowWidth, options->windowHeight);
            if (!software) return Fail(1, "cannot make a software renderer for the pictures");
            engine.SetRenderer(software.get());
        } else {
            engine.SetRenderer(&null);
        }
    } else {
        platform::sdl::SdlPlatform::Options o;
        o.width = options->windowWidth;
        o.height = options->windowHeight;
        o.title = platform::Localization::Instance().Get("game_title");
        o.icon = app::StartupArt::Get().icon;
        auto created = platform::sdl::SdlPlatform::Create(o);
        if (!created) return Fail(1, created.Reason() + "; use --headless to run without a window");
        window = std::move(*created);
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
        platform::Vibrator::Install(platform::device::MakeVibrator());
    }

    app::IndexOptions indexOptions;
    indexOptions.startup.keepLog = options->log;
    // A headless run plays nothing, so it makes no sounds either.
    indexOptions.startup.makeSounds = !options->headless;
    indexOptions.startup.launchNotification = options->notification;
    // A check shows nothing on the desktop either.
    indexOptions.startup.showNotifications = !options->headless;
    // A level named on the command line is what this run plays.
    indexOptions.startup.firstLaunchSettings = options->levelPack.empty() && !options->autoplay && options->levelCode.empty();
    indexOptions.game.autoplay = options->autoplay;
    std::shared_ptr<app::StartupServices> services = app::RegisterGameScenes(engine.scenes(), indexOptions);
    engine.scenes().RegisterScene("showcase", [](engine::Scene& s) { app::BuildShowcaseScene(s); });
    engine.scenes().RegisterScene("windows", [](engine::Scene& s) { app::BuildWindowsScene(s); });
    app::RegisterToolScenes(engine.scenes());
    engine.scenes().LoadScene(options->scene);

    int exitCode = 0;
    bool running = true;
    bool aborted = false;  // ended by a failure that skips the closing screenshot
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

    engine::Handle<UIGame> session;
    if (options->scene == "index" && (!options->levelPack.empty() || options->autoplay)) {
        // The level named is played as if the player had chosen it: its pack is open.
        using Scripts::Database::LocalDatabase;
        using Scripts::Tools::Services::ServiceLocator;
        if (ServiceLocator::IsRegistered<LocalDatabase>()) {
            auto& progress = ServiceLocator::Resolve<LocalDatabase>()->ProgressContainer();
            const auto* known = progress.GetByID(pack);
            if (!known || !known->isOpened) progress.OpenPack(pack, Scripts::Database::GlobalDatabase::GetPackRecordById(pack).IsBonus);
        }
        Variables::selectedPackId = pack;
        events::Publish(events::StartGame{pack, number - 1, true});
        engine.RequestFrame();
        session = engine::FindObjectOfType<UIGame>();
        if (session && session->lastStartFailed()) return Fail(3, session->lastError());
    }
    if (options->scene == "index" && !options->levelCode.empty()) {
        // As "Play a code" opens it; a code refused ends the run with its reason.
        fresh::FreshPlay* fresh = services ? services->fresh.get() : nullptr;
        if (!fresh) return Fail(3, "no levels beyond the packs in this scene");
        if (Status started = fresh->PlayCode(options->levelCode); !started)
            return Fail(3, "the code " + options->levelCode + " is refused: " + started.Error().reason);
        engine.RequestFrame();
        session = engine::FindObjectOfType<UIGame>();
        if (session && session->lastStartFailed()) return Fail(3, session->lastError());
    }
    if (options->tracePointer) app::TracePointerTo(&std::cout);
    std::optional<app::ScriptRunner> runner;
    if (script) runner.emplace(std::move(*script), engine, std::cout);

    int framesLeft = options->frames.value_or(options->headless && !options->autoplay && !runner ? 60 : -1);
    app::LoopTimer timer(std::chrono::steady_clock::now());
    platform::FramePacer pacer;
    // While minimised or in the background the loop only keeps its routines going.
    constexpr int BackgroundFrameRate = 10;
    // The game draws only frames someone asked for; checks (headless) also catch a change nobody asked for.
    engine.framePolicy = window ? engine::Engine::FramePolicy::WhenAsked : engine::Engine::FramePolicy::Audit;
    if (window) engine.scheduler().SetWakeUp(&platform::sdl::SdlPlatform::WakeUp);
    auto fail = [&](int code, const std::string& message) {
        exitCode = Fail(code, message);
        aborted = true;
        return false;
    };
    // One frame of the game; false once it has ended.
    auto frame = [&]() -> bool {
        if (!running || framesLeft == 0 || engine.hasQuit()) return false;
        try {
            if (runner) {
                if (Status step = runner->BeforeFrame(); !step) {
                    exitCode = Fail(1, options->script + ":" + step.Reason());
                    return false;
                }
                if (runner->finished() && !engine.quitRequested()) engine.RequestQuit();
            }
            float dt = 1.0f / 60;
            if (window) {
                if (platform::device::LoopSleeps()) {
                    // A still screen: sleep until the player does something or something is due.
                    double idle = timer.SleepBefore(engine, std::chrono::steady_clock::now());
                    if (runner) idle = 0;
                    if (idle > 0) window->WaitForEvent(idle);
                    int fps = engine.paused() ? BackgroundFrameRate : platform::Application::targetFrameRate();
                    auto wait = pacer.WaitBeforeFrame(std::chrono::steady_clock::now(), fps);
                    if (wait > std::chrono::steady_clock::duration::zero()) std::this_thread::sleep_for(wait);
                } else {
                    timer.SleepBefore(engine, std::chrono::steady_clock::now());
                }
                auto events = window->PollEvents();
                for (const auto& e : events) engine.PushInput(e);
                auto now = std::chrono::steady_clock::now();
                // Woken for nothing (a post already taken, an early wake): sleep again.
                if (!runner && !timer.Due(engine, now, !events.empty())) return true;
                dt = timer.Step(now);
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
            if (session && session->lastStartFailed()) return fail(3, session->lastError());
            // A headless autoplay must end: a level takes a few hundred frames at most.
            if (options->headless && options->autoplay && !options->frames && engine.frameCount() > 400000) {
                exitCode = Fail(1, "autoplay did not finish");
                running = false;
            }
        } catch (const engine::StillFrameFault& fault) {
            return fail(1, fault.what());
        }
        return true;
    };
    auto finished = [&] {
        if (!aborted && !options->screenshot.empty() && engine.renderer() &&
            !engine.renderer()->SaveScreenshot(options->screenshot))
            exitCode = Fail(1, "cannot write the screenshot to " + options->screenshot);
    };
    // In a browser this returns at once and the page's animation frames go on
    // calling `frame`; main's locals stay where they are, since main never
    // returns there.
    platform::device::RunFrames(frame, finished);
    return exitCode;
}
