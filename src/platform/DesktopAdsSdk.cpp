#include "platform/DesktopAdsSdk.h"

#include "platform/Files.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "platform/AdStandInView.h"
#include "platform/Settings.h"

namespace platform {

namespace {

std::string Stamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

DesktopAdsSdk::Options DesktopAdsSdk::OptionsFromSettings(const Settings& settings, const std::filesystem::path& dataFolder) {
    Options o;
    // The clamps bound what a setting can ask for: a length of 900 becomes 600, and a delay of -2
    // becomes 0.
    o.lengthSeconds = std::clamp(settings.GetNumber(Settings::AdLength, o.lengthSeconds), 0.0, 600.0);
    o.available = settings.GetBool(Settings::AdAvailable, o.available);
    o.loadDelaySeconds = std::clamp(settings.GetNumber(Settings::AdLoadDelay, o.loadDelaySeconds), 0.0, 3600.0);
    o.initDelaySeconds = std::clamp(settings.GetNumber(Settings::AdInitDelay, o.initDelaySeconds), 0.0, 3600.0);
    if (!dataFolder.empty()) o.logFile = dataFolder / "ads.log";
    return o;
}

DesktopAdsSdk::DesktopAdsSdk(Options options) : _options(std::move(options)) {}

// Lambdas still waiting in the scheduler hold their own reference to the flag, so they can read it
// after this object is gone.
DesktopAdsSdk::~DesktopAdsSdk() {
    *_alive = false;
    // An advert still on screen goes quietly: nobody is left to hear its events.
    if (AdStandInView* v = _view.get()) {
        v->onRewarded = nullptr;
        v->onClosed = nullptr;
        engine::Destroy(v->gameObject());
    }
}

void DesktopAdsSdk::Log(const std::string& line) {
    _log.push_back(line);
    engine::Debug::Log("Ads stand-in: " + line);
    if (!_options.logFile.empty()) {
        // A log is no reason to stop: what cannot be added is only left out.
        (void)AppendToFile(_options.logFile, Stamp() + " " + line + "\n", kMaxLogBytes);
    }
}

void DesktopAdsSdk::SetMetaData(const std::string& key, const std::string& value) { Log("SetMetaData " + key + "=" + value); }

void DesktopAdsSdk::ShouldTrackNetworkState(bool track) { Log(std::string("ShouldTrackNetworkState ") + (track ? "true" : "false")); }

void DesktopAdsSdk::Init(const std::string& appKey, AdFormat format) {
    if (_initRequested) {
        Log("Init " + appKey + " " + ToString(format) + " ignored: already started");
        return;
    }
    // Set at the call, while _initialized waits for the delay, so a second Init during the delay
    // is ignored too.
    _initRequested = true;
    Log("Init " + appKey + " " + ToString(format));
    std::shared_ptr<bool> alive = _alive;
    engine::Engine::Current().scheduler().AfterSeconds(static_cast<float>(_options.initDelaySeconds), [this, alive] {
        if (!*alive) return;
        _initialized = true;
        Log("initialization completed");
        initializationCompleted();
        LoadNext();
    });
}

void DesktopAdsSdk::LoadNext() {
    // At most one load is pending and one advert ready, so callers need not check the state first.
    if (!_initialized || _loaded || _loading) return;
    if (!_options.available) {
        Log("no advert to load (set unavailable)");
        return;
    }
    _loading = true;
    std::shared_ptr<bool> alive = _alive;
    engine::Engine::Current().scheduler().AfterSeconds(static_cast<float>(_options.loadDelaySeconds), [this, alive] {
        if (!*alive) return;
        _loading = false;
        // Availability may have been switched off during the delay. _loading is already cleared by
        // then, so a later SetAvailable(true) can start a new load.
        if (!_options.available) return;
        _loaded = true;
        Log("rewarded video available");
    });
}

void DesktopAdsSdk::SetAvailable(bool available) {
    _options.available = available;
    Log(std::string("set ") + (available ? "available" : "unavailable"));
    // Only the waiting advert is dropped; one already on screen plays on.
    if (!available) _loaded = false;
    LoadNext();
}

void DesktopAdsSdk::ShowRewardedVideo(const std::string& placement) {
    if (_showing || !_loaded) {
        Log("ShowRewardedVideo " + placement + " refused: " + (_showing ? "an advert is showing" : "no advert is loaded"));
        return;
    }
    Log("ShowRewardedVideo " + placement);
    _showing = true;
    _loaded = false;
    _placement = placement;
    AdStandInView* view = AdStandInView::Show(placement, static_cast<float>(_options.lengthSeconds));
    _view = view;
    std::shared_ptr<bool> alive = _alive;
    view->onRewarded = [this, alive] {
        if (!*alive) return;
        Log("rewarded " + _placement);
        rewardedVideoRewarded(_placement);
    };
    view->onClosed = [this, alive] {
        if (!*alive) return;
        // Cleared before the event, so a listener that asks for another advert is not refused
        // because of this one.
        _showing = false;
        _view.reset();
        Log("closed " + _placement);
        rewardedVideoClosed();
        LoadNext();
    };
}

void DesktopAdsSdk::OnApplicationPause(bool paused) { Log(std::string("OnApplicationPause ") + (paused ? "true" : "false")); }

}  // namespace platform
