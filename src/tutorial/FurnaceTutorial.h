#pragma once
// On the game's second start, once the menu's logo has come in: if the
// furnace was never opened and nothing covers the menu, the menu is dimmed
// but for the furnace button, with the hand pulsing on it, until it is pressed.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/SubscriptionList.h"

class TutorialHand;
namespace engine {
class Button;
}

class FurnaceTutorial : public engine::Component {
public:
    engine::Handle<engine::GameObject> TopPanel;
    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<TutorialHand> hand;
    engine::Handle<engine::GameObject> pivotForHand;
    engine::Handle<engine::Button> furnaceBtn;
    // The lesson's words (none: none).
    engine::Handle<engine::GameObject> caption;
    // Another lesson holds the screen.
    std::function<bool()> otherLessonShown;

    static constexpr int workAtStart = 2;  // the start ("GameIndex") it runs on
    static constexpr int RaisedOrder = 910;

    bool isActive() const { return _isActive; }
    void OnLogoFinished();
    void End();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionList _subscriptions;
    bool _isActive = false;
};
