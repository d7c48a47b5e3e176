#include "board/SnapMarkerView.h"

#include "board/RopeField.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

void SnapMarkerView::LateUpdate() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr || !field) return;
    bool show = field->movementData.IsRopePressed() && field->IsNear();
    sr->color.a = show ? 1.0f : 0.0f;
}
