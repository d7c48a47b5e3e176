#pragma once
// The contents of a shop bundle: a line for its candies and one for its hints,
// each shown only when the bundle holds some.
#include "engine/Object.h"
#include "screens/TypedWindows.h"
#include "screens/Window.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class WShopBundle : public Window, public IBundleWindow {
public:
    engine::Handle<engine::GameObject> candiesLine;
    engine::Handle<engine::Text> candiesAmount;
    engine::Handle<engine::GameObject> hintsLine;
    engine::Handle<engine::Text> hintsAmount;

    using Window::Open;
    void Open(const Bundle& bundle) override;
};
