/*
 * Gathers blocked peg positions and rope ends from the scene and leaves the comparison to
 * Template::IsSameFigure.
 */
#include "board/TemplateScene.h"

#include "board/LineViews.h"
#include "board/Point.h"
#include "engine/GameObject.h"
#include "puzzle/Template.h"

namespace TemplateScene {

bool IsSameFigure(const engine::Transform& pointsHolder,
                  const std::vector<engine::Handle<engine::LineRenderer>>& fieldRopes,
                  const std::vector<Rope>& templateRopes) {
    std::vector<Vec2> blocked;
    // Children without a Point component are passed over, so the container may hold other objects
    // too.
    for (engine::Transform* child : pointsHolder.children())
        if (auto* p = child->gameObject()->GetComponent<Point>(); p && p->isBlocked) blocked.push_back(p->Coordinates());
    return Template::IsSameFigure(blocked, Extention::LinesToRopes(fieldRopes), templateRopes);
}

}  // namespace TemplateScene
