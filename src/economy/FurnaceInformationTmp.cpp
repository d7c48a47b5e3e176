/*
 * Switches the texts to the kind that suits the status, fading only those whose visibility has to
 * change.
 */
#include "economy/FurnaceInformationTmp.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/TweenShortcuts.h"

void FurnaceInformationTmp::Show(FurnaceStatus status) {
    const FurnaceInformationType wanted = InformationTypeOf(status);
    for (auto& entity : tmps) {
        if (!entity.tmp) continue;
        engine::Text& text = *entity.tmp;
        const bool show = entity.furnaceInformationType == wanted;
        // A text that is fading out is still active but counts as hidden, so a repeated call
        // doesn't restart its fade and a returning status can bring it back.
        if ((text.gameObject()->activeSelf() && !*entity.hiding) == show) continue;
        engine::Tweens::Kill(&text);
        *entity.hiding = !show;
        if (show) {
            text.color.a = FurnaceInformationEntity::AlphaMin;
            text.gameObject()->SetActive(true);
            engine::Tweens::Fade(text, FurnaceInformationEntity::AlphaMax, FurnaceInformationEntity::AppearTime);
        } else {
            // The callback holds the shared flag and a handle, not the entity, so it doesn't
            // depend on the vector staying unchanged.
            engine::Tweens::Fade(text, FurnaceInformationEntity::AlphaMin, FurnaceInformationEntity::HideTime).OnComplete([hiding = entity.hiding, handle = entity.tmp] {
                *hiding = false;
                if (handle) handle->gameObject()->SetActive(false);
            });
        }
    }
}
