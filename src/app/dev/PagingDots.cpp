#include "app/dev/PagingDots.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/ScrollSnap.h"

namespace app {

void PagingDots::LateUpdate() {
    auto* snap = carousel.get();
    if (!snap) return;
    int current = snap->snapping() ? snap->targetIndex() : snap->NearestIndex();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i].get();
        if (!dot) continue;
        bool on = static_cast<int>(i) == current;
        dot->color = on ? lit : unlit;
        float size = on ? litSize : unlitSize;
        if (auto* rt = dot->rectTransform()) rt->sizeDelta = {size, size};
    }
}

}  // namespace app
