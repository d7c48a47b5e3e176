#pragma once
// Decides, each time a level's ropes have all landed, whether a lesson
// belongs to that level, and runs the first that does; a lesson of the menu
// (the cake collection) is chosen the same way whenever the menu shows with
// no window over it. One lesson at a time.
#include <functional>
#include <vector>

#include "board/TemplateView.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "screens/TopBar.h"
#include "tutorial/TutorialSetup.h"

class UIGame;

class TutorialManager : public engine::Component, public ITopBarLessons {
public:
    std::vector<TutorialSetup> tutorialSteps;
    // Lessons of the menu: any level rule is ignored, they run on the menu.
    std::vector<TutorialSetup> menuSteps;
    engine::Handle<UIGame> Game;
    // Shown while the menu is on screen (the menu's bottom bar).
    engine::Handle<engine::GameObject> menuShown;
    // Another lesson holds the screen (the furnace lesson).
    std::function<bool()> otherLessonShown;

    MapNumbers _selected;
    int active = -1;  // index into tutorialSteps of the running lesson
    bool isTutorialLevel = false;

    // The level's ropes have landed: choose its lesson.
    void Init();
    void Run();
    // The menu shows: choose a menu lesson, if nothing covers the menu.
    void RunMenu();

    bool IsTutorialLevel() const override { return isTutorialLevel; }
    bool IsTopBarEnabled() const override;
    // A lesson of either list is running now.
    bool IsAnyLessonRunning() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first setup of `steps` that may run on `level` (null `level`: anywhere), or -1.
    int Choose(std::vector<TutorialSetup>& steps, const MapNumbers* level);
    void OnMenuSwitch(const events::MenuUiSetActive& e);
    void OnWindowClosed(const events::UnblockWindow& e);
    void RunMenuSoon();

    SubscriptionList _subscriptions;
};
