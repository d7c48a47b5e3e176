/*
 * Feeds one buy button with a price, a picture, an opacity and a listener. The owner hands its
 * listener to Subscribe; the engine button calls Pressed, which runs whatever function is stored
 * at that moment. Parts whose handle is empty are skipped, so a half-wired button still takes the
 * other updates.
 */
#include "screens/PackPurchaseButton.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace UIWindows::WindowParts {

namespace {
using PressMethod = void (PackPurchaseButton::*)();
}

void PackPurchaseButton::SetPrice(int price) {
    if (auto* text = priceTmp.get()) text->text = std::to_string(price);
}

void PackPurchaseButton::SetPurchasable(bool purchasable) {
    _purchasable = purchasable;
    if (auto* image = view.buttonSelectable.image.get())
        image->sprite = purchasable ? view.buttonSelectable.Default() : view.buttonSelectable.Disabled();
    if (auto* group = view.buttonAlphaChannel.get()) group->alpha = purchasable ? 1.0f : DisabledAlpha;
    // Still pressable when short of cakes: the press leads to where they are baked.
    if (auto* button = view.button.get()) button->interactable = true;
}

void PackPurchaseButton::Subscribe(std::function<void()> action) {
    _action = std::move(action);
    // Connected once only: the owner may subscribe again each time it is enabled, and a second
    // connection would run the action twice for one press.
    if (auto* button = view.button.get(); button && !_connected) {
        button->onClick.Connect(this, static_cast<PressMethod>(&PackPurchaseButton::Pressed));
        _connected = true;
    }
}

void PackPurchaseButton::Pressed() {
    if (_action) _action();
}

void PackPurchaseButton::Show(bool shown) { gameObject()->SetActive(shown); }

void PackPurchaseButton::SetX(float x) {
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) rt->anchoredPosition.x = x;
}

void PackPurchaseButton::OnDestroy() {
    // Names the same object and method pair that Subscribe connected.
    if (auto* button = view.button.get()) button->onClick.Disconnect(this, static_cast<PressMethod>(&PackPurchaseButton::Pressed));
}

}  // namespace UIWindows::WindowParts
