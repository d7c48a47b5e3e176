#include "economy/RewardsSprites.h"

#include "engine/Debug.h"
#include "engine/Format.h"

engine::MaterialPtr RewardsSprites::GetRopeSkin(int id) const {
    if (id >= 0 && id < static_cast<int>(ropeSkins.size())) return ropeSkins[static_cast<std::size_t>(id)];
    engine::Debug::LogWarning(engine::Format("No rope skin {0}", id));
    return ropeSkins.empty() ? nullptr : ropeSkins.front();
}

engine::SpritePtr RewardsSprites::GetPointSkin(int id) const {
    if (id >= 0 && id < static_cast<int>(pointSkins.size())) return pointSkins[static_cast<std::size_t>(id)];
    engine::Debug::LogWarning(engine::Format("No point skin {0}", id));
    return pointSkins.empty() ? nullptr : pointSkins.front();
}
