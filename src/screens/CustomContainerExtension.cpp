/*
 * Shows, hides and scales containers, either at once or with tweens timed by their config.
 * Appearing and hiding work on the group alpha and the object's active state, while scaling
 * touches only the transform, so the two can run side by side. Each new change first kills the
 * running tween of its own kind. Where the parts needed are missing, the completion is still
 * called at once, so callers waiting on it are not left hanging.
 */
#include "screens/CustomContainerExtension.h"

#include "engine/TweenShortcuts.h"

namespace HaldenTools::UI::CustomContainerExtension {

namespace {
void Finish(const Completion& done) {
    if (done) done();
}

void KillFade(ICustomContainer& c) {
    if (auto* g = c.CanvasGroup()) engine::Tweens::Kill(g);
}

// Starts from the current scale, so a change of direction midway continues smoothly.
void ScaleTo(ICustomContainer& c, engine::Vec3 to, float time, engine::Ease ease, Completion done) {
    engine::GameObject* go = c.Container();
    if (!go) return Finish(done);
    engine::Tweens::Kill(&go->transform());
    auto tween = engine::Tweens::Scale(go->transform(), to, time).SetEase(ease);
    if (done) tween.OnComplete(std::move(done));
}
}  // namespace

// Needs both an active object and an alpha above 0, so a container still fading out counts as
// visible. Only the object's own active flag is read, not its parents'.
bool IsVisible(ICustomContainer& c) {
    engine::GameObject* go = c.Container();
    engine::CanvasGroup* g = c.CanvasGroup();
    return go && go->activeSelf() && g && g->alpha > 0;
}

void SetActiveInstant(ICustomContainer& c, bool value, Completion done) {
    if (value) AppearInstant(c, std::move(done));
    else HideInstant(c, std::move(done));
}

void AppearInstant(ICustomContainer& c, Completion done) {
    KillFade(c);
    if (engine::GameObject* go = c.Container()) go->SetActive(true);
    if (auto* g = c.CanvasGroup()) g->alpha = c.Config().AlphaMax;
    Finish(done);
}

// The object is switched off before the completion runs, so the callback sees the finished state.
void HideInstant(ICustomContainer& c, Completion done) {
    KillFade(c);
    if (auto* g = c.CanvasGroup()) g->alpha = c.Config().AlphaMin;
    if (engine::GameObject* go = c.Container()) go->SetActive(false);
    Finish(done);
}

void SetActiveSmooth(ICustomContainer& c, bool value, Completion done) {
    if (value) Appear(c, std::move(done));
    else Hide(c, std::move(done));
}

void Appear(ICustomContainer& c, Completion done) {
    engine::GameObject* go = c.Container();
    engine::CanvasGroup* g = c.CanvasGroup();
    if (!go || !g) return Finish(done);
    // A hide still under way must be stopped here, or its completion would switch the object off
    // again after it has appeared.
    KillFade(c);
    // Activated before the delay and fade, which begin from whatever alpha the group has.
    go->SetActive(true);
    const CustomContainerConfig& cfg = c.Config();
    auto tween = engine::Tweens::Fade(*g, cfg.AlphaMax, cfg.AppearTime).SetDelay(cfg.AppearDelay);
    if (done) tween.OnComplete(std::move(done));
}

void Hide(ICustomContainer& c, Completion done) {
    engine::GameObject* go = c.Container();
    engine::CanvasGroup* g = c.CanvasGroup();
    if (!go || !g) return Finish(done);
    KillFade(c);
    const CustomContainerConfig& cfg = c.Config();
    // The callback runs after the fade, so it holds a handle and checks it in case the object is
    // gone by then. The object stays active until that point: 0.25 seconds with the default
    // config.
    engine::Handle<engine::GameObject> target(go);
    engine::Tweens::Fade(*g, cfg.AlphaMin, cfg.HideTime).SetDelay(cfg.HideDelay).OnComplete([target, done = std::move(done)] {
        if (target) target->SetActive(false);
        Finish(done);
    });
}

void ScaleInstant(ICustomContainer& c, engine::Vec3 scale) {
    if (engine::GameObject* go = c.Container()) {
        engine::Tweens::Kill(&go->transform());
        go->transform().SetLocalScale(scale);
    }
}

void ScaleInstant(ICustomContainer& c, float scale) { ScaleInstant(c, engine::Vec3{scale, scale, scale}); }

void ScaleSmooth(ICustomContainer& c, bool up, Completion done) {
    const CustomContainerConfig& cfg = c.Config();
    if (up) ScaleTo(c, cfg.MaxScale, cfg.AppearTime, engine::Ease::OutQuad, std::move(done));
    else ScaleTo(c, cfg.MinScale, cfg.HideTime, engine::Ease::OutQuad, std::move(done));
}

// Growing uses OutBack, which passes MaxScale briefly before settling. Shrinking keeps OutQuad,
// which does not overshoot; going past the default MinScale of 0 would turn the scale negative.
void ScaleSmoothBounce(ICustomContainer& c, bool up, Completion done) {
    const CustomContainerConfig& cfg = c.Config();
    if (up) ScaleTo(c, cfg.MaxScale, cfg.AppearTime, engine::Ease::OutBack, std::move(done));
    else ScaleTo(c, cfg.MinScale, cfg.HideTime, engine::Ease::OutQuad, std::move(done));
}

}  // namespace HaldenTools::UI::CustomContainerExtension
