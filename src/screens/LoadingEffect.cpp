/*
 * Runs an endless routine that starts one staggered hop per dot in each cycle. Each hop is
 * relative to the dot's current position, so a cycle must begin with the dots at rest: OnEnable
 * stretches repeatTime to ensure that, and OnDisable kills the tweens and restores the stored
 * heights.
 */
#include "screens/LoadingEffect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"
#include "engine/TweenShortcuts.h"

void LoadingEffect::OnEnable() {
    const float cycle = bounceTime * static_cast<float>(dots.size());
    // With 5 dots at 0.25 s the cycle is 1.25 s, so a repeatTime of 1 is raised to 1.25.
    if (repeatTime < cycle) repeatTime = cycle;
    if (_restY.size() != dots.size()) {
        _restY.clear();
        for (const auto& d : dots) {
            auto* r = d ? d->GetComponent<engine::RectTransform>() : nullptr;
            _restY.push_back(r ? r->anchoredPosition.y : 0);
        }
    }
    StartRoutine(Repeat());
}

void LoadingEffect::OnDisable() { PutDotsBack(); }

engine::Routine LoadingEffect::Repeat() {
    for (;;) {
        Cycle();
        co_await engine::Wait(repeatTime);
    }
}

void LoadingEffect::Cycle() {
    const float half = bounceTime / 2;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        auto* r = dots[i] ? dots[i]->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        // Neighbours overlap by half a hop: at 0.25 s the third dot starts at 0.25 s and lands at
        // 0.5 s.
        const float delay = bounceTime * static_cast<float>(i) / 2;
        const float height = bounceHeight;
        engine::Handle<engine::RectTransform> rect(r);
        engine::Vec2 from = r->anchoredPosition;
        engine::Tweens::AnchorMove(*r, {from.x, from.y + height}, half)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([rect, height, half] {
                if (auto* rt = rect.get()) {
                    engine::Vec2 at = rt->anchoredPosition;
                    engine::Tweens::AnchorMove(*rt, {at.x, at.y - height}, half).SetEase(engine::Ease::InQuad);
                }
            });
    }
}

void LoadingEffect::PutDotsBack() {
    for (std::size_t i = 0; i < dots.size() && i < _restY.size(); ++i) {
        auto* r = dots[i] ? dots[i]->GetComponent<engine::RectTransform>() : nullptr;
        if (!r) continue;
        // The tween must die before the height is set, or it would move the dot again.
        engine::Tweens::Kill(&r->transform());
        r->anchoredPosition.y = _restY[i];
    }
}
