#pragma once
// Waiting dots: each dot hops up and down in turn, the cycle starting again
// every repeatTime seconds while the object is shown.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class LoadingEffect : public engine::Component {
public:
    float repeatTime = 1;
    float bounceTime = 0.25f;
    float bounceHeight = 10;  // layout units
    std::vector<engine::Handle<engine::GameObject>> dots;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Repeat();
    void Cycle();
    void PutDotsBack();

    std::vector<float> _restY;  // each dot's height at rest, taken once
};
