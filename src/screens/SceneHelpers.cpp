#include "screens/SceneHelpers.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace app {

void CoverCamera::LateUpdate() {
    auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::Camera* cam = engine::Camera::main();
    if (!sr || !sr->sprite || !cam) return;
    engine::Rect view = cam->WorldRect();
    Vec2 own = sr->sprite->WorldSize();
    float k = std::max(view.width / own.x, view.height / own.y) * 1.02f;
    sr->useSize = true;
    sr->size = own * k;
    transform().SetPosition({view.center().x, view.center().y, transform().position().z});
}

void FitCamera::Fit() {
    auto* cam = gameObject()->GetComponent<engine::Camera>();
    if (!cam || cam->aspect() <= 0) return;
    cam->orthographicSize = baseSize * std::max(1.0f, widestAspect / cam->aspect());
}

void ShrinkRowToFit::ArrangeChildren() {
    auto* row = gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    engine::Transform* parent = transform().parent();
    if (!row || !parent || !parent->rect()) return;
    const float need = row->PreferredSize().x, room = parent->rect()->size().x - 2 * margin;
    const float scale = need > room && room > 0 ? room / need : 1.0f;
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace app
