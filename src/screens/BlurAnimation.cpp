/*
 * Restarts a window's entrance each time the object is enabled and fades its picture out when it
 * is disabled. Either part is skipped when its picture or window is absent.
 */
#include "screens/BlurAnimation.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/TweenShortcuts.h"

void BlurAnimation::OnEnable() {
    if (auto* image = GetComponent<engine::Graphic>()) {
        engine::Tweens::Kill(image);
        image->color = defaultGrayTransparent;
        engine::Tweens::ColorTo(*image, defaultGray, appearTime).SetEase(engine::Ease::OutQuad);
    }
    if (auto* w = window.get()) {
        engine::Tweens::Kill(&w->transform());
        w->transform().SetLocalScale(smallSize);
        engine::Tweens::Scale(w->transform(), normalSize, appearTime).SetEase(engine::Ease::OutBack);
    }
}

void BlurAnimation::OnDisable() {
    // The fade starts from the colour the picture has now, so hiding midway causes no jump.
    if (auto* image = GetComponent<engine::Graphic>()) {
        engine::Tweens::Kill(image);
        engine::Tweens::ColorTo(*image, defaultGrayTransparent, disappearTime);
    }
}
