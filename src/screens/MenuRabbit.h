#pragma once
// The menu's rabbit: a tap makes it hop and blink, and it waves whenever the
// menu comes back after a level. Its moves are its animator's clips.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UiEvents.h"

namespace engine {
class Animator;
}

namespace app {

class MenuRabbit : public engine::Component, public engine::IUiPointerClickHandler {
public:
    static constexpr const char* HopTrigger = "Hop";
    static constexpr const char* WaveTrigger = "Wave";

    engine::Handle<engine::Animator> animator;

    void OnPointerClick(const engine::PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    bool _shownBefore = false;
};

}  // namespace app
