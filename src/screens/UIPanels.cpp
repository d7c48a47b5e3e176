/*
 * Works out a shown and a hidden position for each panel once, in Awake, then moves the panels
 * between them by tween or in one jump. Each move first kills the tween running on a panel, so the
 * latest request wins.
 */
#include "screens/UIPanels.h"

#include "engine/RectTransform.h"
#include "engine/TweenShortcuts.h"

void UIPanels::Awake() {
    if (auto* t = top.get()) defaultPos1 = t->anchoredPosition;
    if (auto* b = bottom.get()) defaultPos2 = b->anchoredPosition;
    // Derived from the layout positions just read: with an offset of 150, a top panel at y -40
    // hides at 110 and a bottom one at 40 hides at -110.
    hiddenPos1 = defaultPos1 + engine::Vec2{0, YOffset};
    hiddenPos2 = defaultPos2 - engine::Vec2{0, YOffset};
    DoMoveHiddenQuick();
    StartRoutine(AppearLater());
}

engine::Routine UIPanels::AppearLater() {
    co_await engine::Wait(AppearWait);
    DoMoveDefault();
}

void UIPanels::MoveTo(engine::Vec2 topAt, engine::Vec2 bottomAt, float time, bool easeIn) {
    // Going out gathers speed; coming in overshoots a little and settles back.
    const engine::Ease ease = easeIn ? engine::Ease::InQuad : engine::Ease::OutBack;
    if (auto* t = top.get()) {
        engine::Tweens::Kill(&t->transform());
        engine::Tweens::AnchorMove(*t, topAt, time).SetEase(ease);
    }
    if (auto* b = bottom.get()) {
        engine::Tweens::Kill(&b->transform());
        engine::Tweens::AnchorMove(*b, bottomAt, time).SetEase(ease);
    }
}

void UIPanels::DoMoveDefault() { MoveTo(defaultPos1, defaultPos2, appearTime, false); }
void UIPanels::DoMoveHidden() { MoveTo(hiddenPos1, hiddenPos2, hideTime, true); }

void UIPanels::DoMoveHiddenQuick() {
    if (auto* t = top.get()) {
        engine::Tweens::Kill(&t->transform());
        t->anchoredPosition = hiddenPos1;
    }
    if (auto* b = bottom.get()) {
        engine::Tweens::Kill(&b->transform());
        b->anchoredPosition = hiddenPos2;
    }
}
