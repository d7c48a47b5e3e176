/*
 * Fits the rectangle to the preferred size on the chosen axes.
 */
#include "engine/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetOwnSize() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    Vec2 want = LayoutRebuilder::PreferredSize(*rt);
    // The current size fills the unconstrained axis: 300 x 50 preferring 200 x 80, fitted
    // vertically only, becomes 300 x 80.
    Vec2 size = rt->size();
    if (horizontalFit == FitMode::PreferredSize) size.x = want.x;
    if (verticalFit == FitMode::PreferredSize) size.y = want.y;
    rt->SetSize(size);
}

}  // namespace engine
