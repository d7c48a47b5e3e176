#include "app/tools/ToolLooks.h"

namespace app {

void ToolButtonLook::LateUpdate() {
    if (!button || !face) return;
    bool on = button->interactable;
    face->sprite = !on ? unusable : primary ? primaryFace : secondaryFace;
    if (label) label->color = !on ? unusableLabel : primary ? primaryLabel : secondaryLabel;
}

void ToolFieldLook::LateUpdate() {
    if (input && face) face->sprite = input->isFocused() ? focused : idle;
}

}  // namespace app
