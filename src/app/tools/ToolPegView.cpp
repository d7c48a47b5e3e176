#include "app/tools/ToolPegView.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace app {

void ToolPegView::LateUpdate() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sr) return;
    bool on = inUse && inUse();
    sr->sprite = on ? used : free;
    sr->sortingOrder = on ? 3 : 0;
}

}  // namespace app
