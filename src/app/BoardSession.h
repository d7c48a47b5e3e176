#pragma once
// Starts levels on the board scene until the level flow with its game screen
// takes this over: on "StartGame" it resets the board, loads the level, starts
// the field and the hints, and draws the figure.
#include <string>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "frame/EventManager.h"

class RopeField;
class HintSystem;
class TemplateView;

namespace app {

class BoardSession : public engine::Component {
public:
    RopeField* field = nullptr;
    HintSystem* hints = nullptr;
    TemplateView* templateView = nullptr;
    engine::Text* title = nullptr;

    void StartGame(MessageParams& args);
    // The last "StartGame" could not load its level (its map is missing or bad).
    bool lastStartFailed() const { return _failed; }
    const std::string& lastError() const { return _error; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _failed = false;
    std::string _error;
};

}  // namespace app
