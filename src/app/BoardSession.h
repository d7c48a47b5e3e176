#pragma once
// Starts levels on the board scene until the level flow with its game screen
// takes this over: on "StartGame" it resets the board, loads the level, starts
// the field and the hints, and draws the figure.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Routine.h"
#include "frame/EventManager.h"
#include "frame/SubscriptionList.h"

class RopeField;
class HintSystem;
class TemplateView;

namespace app {

class BoardSession : public engine::Component {
public:
    engine::Handle<RopeField> field;
    engine::Handle<HintSystem> hints;
    engine::Handle<TemplateView> templateView;
    engine::Handle<engine::Text> title;
    // Shown over the board when the figure is done; the next level follows.
    engine::Handle<engine::GameObject> banner;
    engine::Handle<engine::Text> bannerText;
    bool advanceAfterCompletion = true;
    float advanceDelay = 1.6f;

    void StartGame(MessageParams& args);
    void OnLevelCompleted(MessageParams& args);
    // The last "StartGame" could not load its level (its map is missing or bad).
    bool lastStartFailed() const { return _failed; }
    const std::string& lastError() const { return _error; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowAndGoOn(std::string pack, int level);
    void Fail(std::string why);
    SubscriptionList _subscriptions;
    bool _failed = false;
    std::string _error;
};

}  // namespace app
