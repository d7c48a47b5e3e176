#include "screens/LazySprite.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace app {

void LazySprite::OnEnable() {
    if (!paint) return;
    engine::Image* target = image ? image.get() : gameObject()->GetComponent<engine::Image>();
    if (!target) return;
    target->sprite = paint();
    paint = nullptr;
}

}  // namespace app
