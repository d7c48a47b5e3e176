#pragma once
// The level-complete test read off the scene: the blocked pegs among the
// children of the peg container, and the field's rope objects.
#include <vector>

#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "puzzle/Rope.h"

namespace TemplateScene {

bool IsSameFigure(const engine::Transform& pointsHolder,
                  const std::vector<engine::Handle<engine::LineRenderer>>& fieldRopes,
                  const std::vector<Rope>& templateRopes);

}  // namespace TemplateScene
