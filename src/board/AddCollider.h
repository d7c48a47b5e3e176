#pragma once
// Rebuilds a rope's grab area from its line: the band a copy of the line drawn
// 0.5 wide covers, while the rope itself is drawn 0.2 wide.
#include "engine/Component.h"

class AddCollider : public engine::Component {
public:
    static constexpr float GrabWidth = 0.5f;
    void CastCollider();
};
