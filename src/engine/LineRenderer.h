#pragma once
// A line through its positions, drawn `width` wide with a material whose
// texture repeats textureScale.x times along the whole length.
#include <vector>

#include "engine/Component.h"
#include "engine/Render.h"

namespace engine {

class LineRenderer : public Component {
public:
    MaterialPtr material;
    Color color = Color::White();  // multiplies the material's colour
    float width = 0.1f;
    Vec2 textureScale{1, 1};  // repeats along / across
    int sortingOrder = 0;
    int numCapVertices = 0;   // > 0 rounds both ends
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const { return _positions.at(static_cast<std::size_t>(index)); }
    void SetPosition(int index, Vec3 p) { _positions.at(static_cast<std::size_t>(index)) = p; }
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    const std::vector<Vec3>& positions() const { return _positions; }
    // Positions in world coordinates.
    std::vector<Vec3> WorldPositions() const;
    float Length() const;

private:
    std::vector<Vec3> _positions{Vec3{}, Vec3{}};
};

}  // namespace engine
