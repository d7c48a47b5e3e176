#pragma once
// The main menu: the logo, the rabbit and the bars over the menu's screen.
// It trades places with the game screen on "MenuUiSetActive" [menu shown,
// optional window]: 1 opens the pack list, 2 the level list, 3 the cake
// collection over the menu.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

class TopBar;
namespace engine {
struct AnimationEvent;
class GameObject;
}  // namespace engine

class UIMenu : public engine::Component {
public:
    // The logo's animation raises this event when its entrance is over.
    static constexpr const char* LogoFinishedEvent = "LogoFinished";
    // The logo has come in (the furnace lesson waits for it).
    static inline engine::Signal<> logoFinished;

    engine::Handle<engine::GameObject> logo;
    engine::Handle<engine::GameObject> bunny;
    engine::Handle<engine::GameObject> gameplayback;  // behind a level, if the scene has one of its own
    engine::Handle<engine::GameObject> _bottomBar;
    engine::Handle<TopBar> _topBar;
    // Further parts of the menu that go and come with its bars.
    std::vector<engine::Handle<engine::GameObject>> menuParts;

    void StartGame();
    void BottomBarSetActive(const events::MenuUiSetActive& e);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLogoEvent(const engine::AnimationEvent& e);
    SubscriptionList _subscriptions;
};
