#pragma once
// Keys reach components in frame phase 1, in the order they were pressed,
// before anything polls them: a handler that takes a key hides it from
// Input::GetKeyDown (and the Back key from Input::GetBackKeyDown) for the
// rest of the frame. Handlers are asked in creation order; the first that
// takes the key ends the round.
#include "engine/InputEvent.h"

namespace engine {

class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    // True when the key was used here.
    virtual bool OnKeyDown(Key key) = 0;
};

}  // namespace engine
