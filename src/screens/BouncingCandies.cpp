#include "screens/BouncingCandies.h"

#include "engine/RectTransform.h"
#include "engine/TweenShortcuts.h"

namespace app {

void BouncingCandies::OnEnable() {
    _rest.clear();
    for (std::size_t i = 0; i < candies.size(); ++i) {
        engine::RectTransform* c = candies[i].get();
        if (!c) continue;
        _rest.push_back(c->anchoredPosition);
        _hops.push_back(engine::Tweens::AnchorMove(*c, c->anchoredPosition + engine::Vec2{0, hopHeight}, hopSeconds)
                            .SetEase(engine::Ease::OutQuad)
                            .SetLoops(-1, engine::LoopType::Yoyo)
                            .SetDelay(stagger * static_cast<float>(i)));
    }
}

void BouncingCandies::OnDisable() {
    for (auto& hop : _hops) hop.Kill();
    _hops.clear();
    std::size_t k = 0;
    for (auto& c : candies)
        if (c && k < _rest.size()) c->anchoredPosition = _rest[k++];
}

}  // namespace app
