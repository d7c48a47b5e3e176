#pragma once
// The desktop's ad SDK: a local stand-in for rewarded video. Init completes a
// moment later; an advert then loads (instantly, slowly, or never, as set);
// showing one puts the stand-in advert (AdStandInView) over the game, which
// reports the reward only when its countdown ran out, and then the close.
// Every call and event goes to its log in order, with placement names and
// metadata pairs: kept in memory, written to the engine's log and, when a file
// is given, appended to it.
//
// Destroy it before the engine it schedules on.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "platform/IAdsSdk.h"

namespace platform {

class AdStandInView;
class Settings;

class DesktopAdsSdk : public IAdsSdk {
public:
    struct Options {
        double lengthSeconds = 5;       // the advert's countdown
        bool available = true;          // false: no advert ever loads
        double loadDelaySeconds = 1;    // from init (and after each advert) until one is ready
        double initDelaySeconds = 0.5;  // from Init until initialization completes
        std::filesystem::path logFile;  // empty: no file
    };
    // "adLength", "adAvailable", "adLoadDelay", "adInitDelay"; the log goes to <data folder>/ads.log.
    static Options OptionsFromSettings(const Settings& settings, const std::filesystem::path& dataFolder);

    explicit DesktopAdsSdk(Options options);
    ~DesktopAdsSdk() override;
    DesktopAdsSdk(const DesktopAdsSdk&) = delete;
    DesktopAdsSdk& operator=(const DesktopAdsSdk&) = delete;

    void SetMetaData(const std::string& key, const std::string& value) override;
    void ShouldTrackNetworkState(bool track) override;
    void Init(const std::string& appKey, AdFormat format) override;
    bool IsRewardedVideoAvailable() const override { return _loaded && !_showing; }
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override;

    // Availability can change while the game runs (a developer's switch).
    void SetAvailable(bool available);

    const std::vector<std::string>& log() const { return _log; }
    bool initialized() const { return _initialized; }
    // The advert on screen, or empty.
    AdStandInView* view() const { return _view.get(); }

private:
    void Log(const std::string& line);
    void LoadNext();

    Options _options;
    std::vector<std::string> _log;
    bool _initRequested = false;
    bool _initialized = false;
    bool _loading = false;
    bool _loaded = false;
    bool _showing = false;
    std::string _placement;
    engine::Handle<AdStandInView> _view;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
