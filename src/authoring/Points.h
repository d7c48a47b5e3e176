#pragma once
// The generator's grid of pegs, made from one peg template.
#include <vector>

#include "authoring/GeneratorPoint.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace Scripts::Generator {

class Points {
public:
    std::vector<engine::Handle<GeneratorPoint>> all;
    engine::Handle<engine::GameObject> container;
    engine::Prefab pointPrefab;  // one grid peg: a GeneratorPoint with a collider

    // row x col pegs, peg (i, j) at position (i, j); the pegs of an earlier grid go.
    void Generate(int row, int col);
    // Unblocks every peg.
    void Clear();
};

}  // namespace Scripts::Generator
