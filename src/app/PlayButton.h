#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

namespace app {

// The menu's play button: starts the next level of the furthest open pack
// and names it under the button.
class PlayButton : public engine::Component {
public:
    engine::Handle<engine::Text> levelLabel;

    // The pack and the level index (from 0) the player is at.
    static std::pair<std::string, int> NextLevel();
    void Play();

protected:
    void OnEnable() override;
};

}  // namespace app
