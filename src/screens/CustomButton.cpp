/*
 * Links a button to a remembered click action and writes its label. Subscribe must have been
 * called once before either Release has an effect.
 */
#include "screens/CustomButton.h"

#include <stdexcept>

#include "engine/Button.h"
#include "engine/Graphic.h"

namespace HaldenTools::UI {

namespace {
// The owner's name goes into the exception so that the scene object lacking a label can be found.
void SetLabel(engine::Text* label, const std::string& text, const engine::Component& owner) {
    if (!label) throw std::logic_error("The button " + owner.name() + " has no label");
    label->text = text;
}
}  // namespace

// The action is remembered even when no button is set.
void CustomButtonBase::Subscribe(const Action& action) {
    _onClickAction = action;
    if (auto* b = button.get()) {
        b->onClick.Disconnect(action);
        b->onClick.Connect(action);
    }
}

// The action stays remembered afterwards, so calling this again is harmless.
void CustomButtonBase::Release() {
    if (!_onClickAction) return;
    if (auto* b = button.get()) b->onClick.Disconnect(*_onClickAction);
}

void CustomButtonBase::Release(const Action& action) {
    if (!_onClickAction) return;
    if (auto* b = button.get()) b->onClick.Disconnect(action);
}

void CustomButtonBase::SetInteractable(bool value) {
    if (auto* b = button.get()) b->interactable = value;
}

// A missing button counts as not interactable.
bool CustomButtonBase::IsInteractable() const { return button && button->interactable; }

void CustomButton::ChangeText(const std::string& text) { SetLabel(tmp.get(), text, *this); }

void CustomButtonSimple::ChangeText(const std::string& text) { SetLabel(tmp.get(), text, *this); }

}  // namespace HaldenTools::UI
