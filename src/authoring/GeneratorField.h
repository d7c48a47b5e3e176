#pragma once
// The generator's 5 x 5 grid, the size of the game's field.
#include "authoring/Points.h"
#include "engine/Component.h"

namespace Scripts::Generator {

class GeneratorField : public engine::Component {
public:
    Points points;
    void Initialize();
};

}  // namespace Scripts::Generator
