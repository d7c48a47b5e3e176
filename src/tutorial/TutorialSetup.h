#pragma once
// One entry of the lessons' list: the level it belongs to, the lesson, and
// whether the game screen's top bar may be used meanwhile.
#include "board/TemplateView.h"
#include "engine/Object.h"

class TutorialEntity;

struct TutorialSetup {
    MapNumbers LevelData;
    engine::Handle<::TutorialEntity> TutorialEntity;
    bool isTopBarEnabled = true;
};
