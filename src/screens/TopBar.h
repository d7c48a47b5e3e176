#pragma once
// The bar at the top of the screen. During a lesson the lesson decides
// whether the player may use it; otherwise it is always usable.
#include "engine/Component.h"
#include "engine/Object.h"

// What the lessons tell the top bar.
class ITopBarLessons {
public:
    virtual ~ITopBarLessons() = default;
    // Whether the level being played is a lesson's.
    virtual bool IsTutorialLevel() const = 0;
    // The running lesson's word on the top bar.
    virtual bool IsTopBarEnabled() const = 0;
};

class TopBar : public engine::Component {
public:
    // The lessons' manager, a component that is an ITopBarLessons; none: no lessons.
    engine::Handle<engine::Component> tutorialManager;

    bool IsNowEnabled() const;
};
