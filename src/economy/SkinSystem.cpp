/*
 * Keeps the ids of the chosen rope and peg skins and turns them into a material or a picture
 * through RewardsSprites. Setters write the field and the preference together, while getters read
 * the preference again on each call, so a value stored elsewhere replaces the field. Between
 * OnEnable and OnDisable two events also lead to the setters.
 */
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

// The event must carry the id as an int at index 1.
void SkinSystem::SaveSelectedRopeId(MessageParams& args) { SetSelectedRopeId(Arg<int>(args, 1)); }
void SkinSystem::SaveSelectedPointId(MessageParams& args) { SetSelectedPointId(Arg<int>(args, 1)); }

void SkinSystem::OnEnable() {
    _subscriptions.Listen(Variables::E_SetRopeSkin, this, &SkinSystem::SaveSelectedRopeId);
    _subscriptions.Listen(Variables::E_SetPointSkin, this, &SkinSystem::SaveSelectedPointId);
}

void SkinSystem::OnDisable() { _subscriptions.StopAll(); }
