#include "app/dev/FollowTarget.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace app {

void FollowTarget::LateUpdate() {
    engine::GameObject* t = target.get();
    bool shown = t && t->activeInHierarchy();
    for (auto* g : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        if (g->enabled() != shown) g->SetEnabled(shown);
    if (!shown) return;
    engine::Vec3 p = t->transform().position();
    transform().SetPosition({p.x + offset.x, p.y + offset.y, p.z});
}

}  // namespace app
