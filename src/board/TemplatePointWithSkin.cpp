#include "board/TemplatePointWithSkin.h"

#include "economy/SkinSystem.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"

void TemplatePointWithSkin::OnEnable() {
    if (!sprite) sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (SkinSystem* skins = SkinSystem::Instance(); skins && sprite)
        if (auto skin = skins->GetPointSkinById()) sprite->sprite = skin;
    _subscriptions.Listen<events::SetPointSkin>(this, &TemplatePointWithSkin::SetSkin);
}

void TemplatePointWithSkin::OnDisable() { _subscriptions.StopAll(); }

void TemplatePointWithSkin::SetSkin(const events::SetPointSkin& e) {
    if (sprite) sprite->sprite = e.sprite;
}
