#pragma once
// The "windows" scene's controller: buttons that open each window and modal,
// lock the wait blocker and ask for a rewarded advert through the real
// adverts over the desktop's stand-in, and a line that says how each ended.
// "--set windowsDemo=NAME" presses one of them after two seconds (for
// pictures): bundle, candies, info, dialog, back, blocker, advert.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}
namespace platform {
class IConnectivityChecker;
}
class AdsProvider;
class RewardedUnit;

namespace app {

class WindowsDemo : public engine::Component {
public:
    // The adverts and the checker they wait on (the start-up owns both in the game).
    std::shared_ptr<platform::IConnectivityChecker> checker;
    std::shared_ptr<AdsProvider> ads;
    engine::Handle<engine::Text> status;  // the adverts' state
    engine::Handle<engine::Text> result;  // how the last action ended
    std::string startWith;

    void OpenBundle(int candies, int hints);
    void ShowInfo();
    void Back();
    void LockBlocker();
    void WatchAdvert();
    void ToggleAdverts();
    // One of the actions by the name "--set windowsDemo" takes.
    bool Run(const std::string& name);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Say(const std::string& text);
    bool _advertsAvailable = true;
    RewardedUnit* _pending = nullptr;  // the unit lives as long as `ads`
};

}  // namespace app
