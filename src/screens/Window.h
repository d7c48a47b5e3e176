#pragma once
// Base of every window: a root object that is shown to open it and hidden to
// close it, an optional close button, and the blurred picture of the screen
// behind it. Closing tells the window manager ("UnblockWindow") to drop the
// back block.
#include <functional>

#include "database/DatabaseBridge.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class BlurredImage;
class Button;
}  // namespace engine

class Window : public engine::Component {
public:
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::BlurredImage> blur;
    // The player data as this window reads and writes it.
    Scripts::Database::DatabaseBridge Database;

    // Shows the window's root, drawn over the windows already open.
    virtual void Open();
    // Hides the window's root, then publishes "UnblockWindow". Windows that
    // add their own clean-up still call this.
    virtual void CloseWindow();
    // The virtual close, then the action.
    void CloseWindow(const std::function<void()>& action);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
