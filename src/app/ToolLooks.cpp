#include "app/ToolLooks.h"

namespace app {

void ToolButtonLook::LateUpdate() {
    if (!button || !face) return;
    bool on = button->interactable;
    face->sprite = on ? usable : unusable;
    if (label) label->color = on ? labelColor : unusableLabelColor;
}

void ToolFieldLook::LateUpdate() {
    if (input && face) face->sprite = input->isFocused() ? focused : idle;
}

}  // namespace app
