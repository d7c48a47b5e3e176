#pragma once
// Draws the starting ropes while the author lays them out.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "puzzle/Rope.h"

namespace Scripts::Generator {

class StartStateView : public engine::Component {
public:
    engine::Prefab linePrefab;  // a line view
    engine::Handle<engine::GameObject> container;
    std::vector<engine::Handle<engine::LineRenderer>> lines;

    void Create(const Rope& rope);
    void Hide();
    void Clear();
    // Takes the last line away (the author's undo while laying out).
    void RemoveLast();
};

}  // namespace Scripts::Generator
