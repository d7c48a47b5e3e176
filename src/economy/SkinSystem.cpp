#include "economy/SkinSystem.h"

#include "economy/RewardsSprites.h"
#include "platform/PlayerPrefs.h"
#include "shared/Variables.h"

using platform::PlayerPrefs;

int SkinSystem::SelectedRopeId() {
    // With nothing stored the id is 0, the board's own skin.
    int stored = PlayerPrefs::GetInt("SelectedRopeId", 0);
    if (stored != _selectedRopeId) _selectedRopeId = stored;
    return _selectedRopeId;
}

void SkinSystem::SetSelectedRopeId(int id) {
    _selectedRopeId = id;
    PlayerPrefs::SetInt("SelectedRopeId", id);
}

int SkinSystem::SelectedPointId() {
    int stored = PlayerPrefs::GetInt("SelectedPointId", 0);
    if (stored != _selectedPointId) _selectedPointId = stored;
    return _selectedPointId;
}

void SkinSystem::SetSelectedPointId(int id) {
    _selectedPointId = id;
    PlayerPrefs::SetInt("SelectedPointId", id);
}

engine::MaterialPtr SkinSystem::GetRopeSkinById() {
    RewardsSprites* sprites = RewardsSprites::Instance();
    // Null while no RewardsSprites exists, so callers must check the result.
    return sprites ? sprites->GetRopeSkin(SelectedRopeId()) : nullptr;
}

engine::SpritePtr SkinSystem::GetPointSkinById() {
    RewardsSprites* sprites = RewardsSprites::Instance();
    return sprites ? sprites->GetPointSkin(SelectedPointId()) : nullptr;
}

void SkinSystem::SaveSelectedRopeId(const events::SetRopeSkin& e) { SetSelectedRopeId(e.id); }
void SkinSystem::SaveSelectedPointId(const events::SetPointSkin& e) { SetSelectedPointId(e.id); }

void SkinSystem::OnEnable() {
    _subscriptions.Listen<events::SetRopeSkin>(this, &SkinSystem::SaveSelectedRopeId);
    _subscriptions.Listen<events::SetPointSkin>(this, &SkinSystem::SaveSelectedPointId);
}

void SkinSystem::OnDisable() { _subscriptions.StopAll(); }
