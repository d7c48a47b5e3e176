#pragma once
// A row of dots under a carousel; the dot of the page nearest the centre is lit.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class ScrollSnap;
}  // namespace engine

namespace app {

class PagingDots : public engine::Component {
public:
    engine::Handle<engine::ScrollSnap> carousel;
    std::vector<engine::Handle<engine::Image>> dots;
    engine::Color lit = engine::Color::White();
    engine::Color unlit = engine::Color::White();
    float litSize = 32;
    float unlitSize = 22;

protected:
    void LateUpdate() override;
};

}  // namespace app
