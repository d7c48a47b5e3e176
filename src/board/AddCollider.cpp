/*
 * Fits the object's polygon collider to its line's current world positions, adding the collider if
 * missing; without a line it does nothing.
 */
#include "board/AddCollider.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"

void AddCollider::CastCollider() {
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line) return;
    auto* collider = gameObject()->GetComponent<engine::PolygonCollider2D>();
    if (!collider) collider = gameObject()->AddComponent<engine::PolygonCollider2D>();
    collider->SetFromLineBand(line->WorldPositions(), GrabWidth);
}
