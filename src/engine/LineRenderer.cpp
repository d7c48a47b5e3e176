/*
 * Edits a line's stored points, reports its length and converts points from the object's space
 * unless they are already in world space.
 */
#include "engine/LineRenderer.h"

#include "engine/GameObject.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return _positions;
    std::vector<Vec3> out;
    out.reserve(_positions.size());
    Affine m = gameObject()->transform().WorldMatrix();
    for (const Vec3& p : _positions) out.push_back(m.Apply(p));
    return out;
}

// Starting at the second point gives a line of zero or one points length 0.
float LineRenderer::Length() const {
    float len = 0;
    for (std::size_t i = 1; i < _positions.size(); ++i) len += Vec3::Distance(_positions[i - 1], _positions[i]);
    return len;
}

}  // namespace engine
