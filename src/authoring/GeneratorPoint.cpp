#include "authoring/GeneratorPoint.h"

namespace Scripts::Generator {

void GeneratorPoint::Initialize(int gridX, int gridY) {
    x = gridX;
    y = gridY;
    _coordinates = {static_cast<float>(gridX), static_cast<float>(gridY)};
    _isInitialized = true;
}

void GeneratorPoint::SetSkin(const events::SetPointSkin&) {}

void GeneratorPoint::Block(bool value) { isBlocked = value; }

}  // namespace Scripts::Generator
