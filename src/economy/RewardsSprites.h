#pragma once
// The pictures of prizes and skins, set by the scene.
#include <vector>

#include "engine/Render.h"
#include "shared/MonoSingleton.h"

class RewardsSprites : public MonoSingleton<RewardsSprites> {
public:
    std::vector<engine::MaterialPtr> ropeSkins;  // by rope skin id
    std::vector<engine::SpritePtr> pointSkins;   // by peg skin id

    // An id without a picture falls back to skin 0 (and logs), so a board always draws.
    engine::MaterialPtr GetRopeSkin(int id) const;
    engine::SpritePtr GetPointSkin(int id) const;
};
