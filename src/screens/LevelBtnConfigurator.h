#pragma once
// The level buttons' pictures by state. It sits in the level grid's scroll
// view and puts the view back at the top-left whenever it is shown.
#include <vector>

#include "engine/Render.h"
#include "screens/PackLooks.h"
#include "shared/MonoSingleton.h"

class LevelBtnConfigurator : public MonoSingleton<LevelBtnConfigurator> {
public:
    struct LevelButtonStatusSprite {
        LevelButtonStatusState status;
        engine::SpritePtr sprite;
    };
    std::vector<LevelButtonStatusSprite> statusSprites;

    // The one made first; the buttons ask for it while its window is still
    // being shown, before the usual search could find it.
    static LevelBtnConfigurator* Instance();

    // The last entry of that state; none logs "Cant find status image".
    engine::SpritePtr GetStatusSprite(LevelButtonStatusState status) const;

protected:
    void OnAttached() override;
    void OnEnable() override;

private:
    static inline engine::Handle<LevelBtnConfigurator> s_first;
};
