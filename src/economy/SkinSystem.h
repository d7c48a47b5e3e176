#pragma once
// The selected rope and peg skins, mirrored in the stored preferences.
#include "engine/Render.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "shared/MonoSingleton.h"

class SkinSystem : public MonoSingleton<SkinSystem> {
public:
    int SelectedRopeId();
    void SetSelectedRopeId(int id);
    int SelectedPointId();
    void SetSelectedPointId(int id);

    // Material of the selected rope skin; picture of the selected peg skin.
    engine::MaterialPtr GetRopeSkinById();
    engine::SpritePtr GetPointSkinById();

    void SaveSelectedRopeId(const events::SetRopeSkin& e);
    void SaveSelectedPointId(const events::SetPointSkin& e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionList _subscriptions;
    int _selectedRopeId = 0;
    int _selectedPointId = 0;
};
