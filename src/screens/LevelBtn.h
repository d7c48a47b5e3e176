#pragma once
// One level of the level grid: its number, its state picture (completed,
// the one to play, closed) and a gift on every fifth level still to win in
// a regular pack. A tap starts the level.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/PackLooks.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class LevelBtn : public engine::Component {
public:
    static constexpr float GiftDelay = 0.1f;

    int index = 0;  // the level, from 0
    engine::Handle<engine::Text> tmp;
    engine::Handle<engine::Image> statusImg;
    engine::Handle<engine::Button> clickZone;
    engine::Handle<engine::GameObject> giftBoxMarker;
    engine::Handle<engine::GameObject> lockMark;  // shown while the level is closed
    LevelButtonStatusState status = LevelButtonStatusState::Closed;

    void SetStatus(LevelButtonStatusState state);
    void OpenGame();
    // Shown on every fifth level of a regular pack until it is completed.
    void UpdateGiftMarker();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine GiftLater();
};
