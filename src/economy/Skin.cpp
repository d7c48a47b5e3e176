#include "economy/Skin.h"

#include "database/DatabaseBridge.h"
#include "database/LocalDatabase.h"
#include "economy/RewardsSprites.h"
#include "economy/SkinSystem.h"
#include "engine/Button.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/Events.h"
#include "shared/Variables.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

bool Skin::IsOpened(Reward::Prize kind) const {
    Scripts::Database::DatabaseBridge database;
    auto* local = database.LocalDatabase();
    // Records are looked up by the id as text. Without a local database the tile counts as locked.
    return local && local->SkinsContainer().IsOpened(kind, std::to_string(id));
}

void Skin::OnEnable() {
    const bool owned = IsOpened(ToPrize(type));
    SetActive(lockIcon, !owned);
    SetActive(disabledDisplay, !owned);
    if (display) display->SetEnabled(owned);
    ListenDisableAll(_subscriptions);
    if (activator) {
        activator->onClick.Connect(this, &Skin::Press);
        _listened = activator;
    }
    SetActive(checkIcon, id == SelectedId());
    if (animation) animation->ShowFirstFrame(ClipName());
}

void Skin::OnDisable() {
    _subscriptions.StopAll();
    if (_listened) _listened->onClick.Disconnect(this, &Skin::Press);
    _listened.reset();
}

void Skin::DisableCheck() { SetActive(checkIcon, false); }

void Skin::Press() {
    if (!IsOpened(ToPrize(type))) {
        lockedPressed();
        return;
    }
    PublishDisableAll();
    SetActive(checkIcon, true);
    Apply();
    if (animation) {
        if (animation->IsPlaying()) animation->Stop();
        animation->Play(ClipName());
    }
}

// Without a SkinSystem the tile with id 0 is the one marked.
int RopeSkin::SelectedId() const { return SkinSystem::Instance() ? SkinSystem::Instance()->SelectedRopeId() : 0; }

void RopeSkin::Apply() {
    // Painted when first chosen, not when the window is built.
    if (!ropeMaterial)
        if (auto* sprites = RewardsSprites::Instance()) ropeMaterial = sprites->GetRopeSkin(id);
    events::Publish(events::SetRopeSkin{ropeMaterial, id});
}

int PointSkin::SelectedId() const { return SkinSystem::Instance() ? SkinSystem::Instance()->SelectedPointId() : 0; }

void PointSkin::Apply() {
    if (!pointSprite)
        if (auto* sprites = RewardsSprites::Instance()) pointSprite = sprites->GetPointSkin(id);
    events::Publish(events::SetPointSkin{pointSprite, id});
}
