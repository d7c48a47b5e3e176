#pragma once
// The showcase's window: opened over a blurred picture of the screen the way
// the game's windows open (capture first, show the window a moment later),
// closed with a short fade, and its picture taken again on request.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class BlurredImage;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace app {

class ShowcaseWindow : public engine::Component {
public:
    engine::Handle<engine::GameObject> window;      // the root that is shown and hidden
    engine::Handle<engine::GameObject> card;        // scaled in and out
    engine::Handle<engine::CanvasGroup> group;      // faded in and out
    engine::Handle<engine::BlurredImage> blur;
    engine::Handle<engine::GameObject> reopen;      // shown while the window is closed
    engine::Handle<engine::Animator> panel;         // told "Show" when the window is up
    bool openAtStart = true;

    void Open();
    void Close();
    // The picture behind the open window, taken again (what it shows changed).
    void Recapture();
    bool isOpen() const;

protected:
    void Start() override;

private:
    engine::Routine ShowLater();
    engine::RoutineRef _showing;
};

}  // namespace app
