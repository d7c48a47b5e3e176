/*
 * Adds the straight distances between neighbouring points; fewer than two points give 0.
 */
#include "engine/UiLineRenderer.h"

namespace engine {

float UiLineRenderer::Length() const {
    float len = 0;
    for (std::size_t i = 1; i < points.size(); ++i) len += Vec2::Distance(points[i - 1], points[i]);
    return len;
}

}  // namespace engine
