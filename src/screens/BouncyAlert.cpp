/*
 * Runs a badge's repeated hop while it is enabled. OnEnable draws the two waits and starts Bounce,
 * which records the resting position after the first wait and then calls Jump once per interval.
 * OnDisable uses that recorded position to put the badge back.
 */
#include "screens/BouncyAlert.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"
#include "engine/TweenShortcuts.h"

namespace HaldenTools::UI {

namespace {
// The cached position starts at minus infinity, which marks that no resting place has been
// recorded yet.
bool Cached(engine::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }
}  // namespace

void BouncyAlert::OnEnable() {
    if (_running) return;
    engine::Random& r = random ? *random : engine::Random::Shared();
    _initialDelay = static_cast<float>(r.Range(3, 5));
    // Rounded down to whole seconds: a draw of 7.8 gives 7.
    _bounceInterval = std::floor(r.Range(6.0f, 8.0f));
    _running = true;
    StartRoutine(Bounce());
}

void BouncyAlert::OnDisable() {
    _running = false;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || !Cached(_cachedPosition)) return;
    // The hop has to be stopped before the position is restored, or its next step would move the
    // badge again.
    engine::Tweens::Kill(&rect->transform());
    rect->anchoredPosition = _cachedPosition;
}

engine::Routine BouncyAlert::Bounce() {
    co_await engine::Wait(_initialDelay);
    if (auto* rect = GetComponent<engine::RectTransform>()) _cachedPosition = rect->anchoredPosition;
    while (isActiveAndEnabled()) {
        Jump();
        co_await engine::Wait(_bounceInterval);
    }
}

void BouncyAlert::Jump() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vec2 base = _cachedPosition;
    engine::Handle<engine::RectTransform> target(rect);
    // Up and back down to where it rests; the out-bounce curve lands it with little hops.
    engine::TweenManager& tweens = engine::Engine::Current().tweens();
    // Half a sine wave gives the height: eased 0 and 1 are at rest, 0.5 is the full 15 units up.
    tweens.Custom(rect, &rect->transform(), JumpDuration, [] {},
                  [target, base](float eased) {
                      if (auto* rt = target.get())
                          rt->anchoredPosition = {base.x, base.y + JumpHeight * std::sin(3.14159265f * eased)};
                  })
        .SetEase(engine::Ease::OutBounce);
}

}  // namespace HaldenTools::UI
