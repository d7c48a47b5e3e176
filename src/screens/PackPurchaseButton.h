#pragma once
// The button on a closed bonus pack's panel that buys it with cake pieces:
// its price, and a look for "you can" and "not yet".
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "screens/SelectableSprites.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace UIWindows::WindowParts {

struct PackPurchaseButtonView {
    engine::Handle<engine::CanvasGroup> buttonAlphaChannel;
    engine::Handle<engine::Button> button;
    HaldenTools::UI::SelectableSprites buttonSelectable;
};

class PackPurchaseButton : public engine::Component {
public:
    static constexpr float DisabledAlpha = 0.8f;

    engine::Handle<engine::Text> priceTmp;
    PackPurchaseButtonView view;

    void SetPrice(int price);
    void SetPurchasable(bool purchasable);
    // The one purchase listener; a new one replaces the last.
    void Subscribe(std::function<void()> action);
    void Show(bool shown);
    void SetX(float x);
    bool IsPurchasable() const { return _purchasable; }

protected:
    void OnDestroy() override;

private:
    std::function<void()> _action;
    bool _connected = false;
    bool _purchasable = false;
    void Pressed();
};

}  // namespace UIWindows::WindowParts
