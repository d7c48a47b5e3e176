#pragma once
// One level of the level grid: its number, its state picture (completed,
// the one to play, closed) and a gift on every fifth level still to win in
// a regular pack. A tap starts the level; a tap on a closed one shakes it and
// says so (`LockedPressed`), without starting anything.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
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

    // A closed level was tapped (its index); the level selector says which one opens it.
    static inline engine::Signal<int> LockedPressed;

    void SetStatus(LevelButtonStatusState state);
    void OpenGame();
    void Refused();
    // Shown on every fifth level of a regular pack until it is completed.
    void UpdateGiftMarker();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine GiftLater();
    void StopShake();

    engine::RoutineRef _shake;
    bool _shaken = false;
    engine::Vec2 _home;  // where the face rests while it shakes
};
