/*
 * Maps a level status to its sprite and remembers the first configurator attached, so buttons can
 * reach it early. The remembered handle is asked before the base singleton's search.
 */
#include "screens/LevelBtnConfigurator.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ScrollRect.h"

LevelBtnConfigurator* LevelBtnConfigurator::Instance() {
    if (LevelBtnConfigurator* first = s_first.get()) return first;
    return MonoSingleton<LevelBtnConfigurator>::Instance();
}

void LevelBtnConfigurator::OnAttached() {
    // A later configurator takes the place only once the handle has become empty.
    if (!s_first) s_first = this;
}

engine::SpritePtr LevelBtnConfigurator::GetStatusSprite(LevelButtonStatusState status) const {
    engine::SpritePtr found;
    for (const auto& entry : statusSprites)
        if (entry.status == status) found = entry.sprite;
    if (!found) engine::Debug::LogError("Cant find status image");
    return found;
}

void LevelBtnConfigurator::OnEnable() {
    engine::Transform* parent = gameObject()->transform().parent();
    if (!parent) return;
    if (auto* scroll = parent->gameObject()->GetComponent<engine::ScrollRect>()) scroll->SetNormalizedPosition({0, 1});
}
