#include "tutorial/TutorialManager.h"

#include "board/RopeField.h"
#include "board/UIGame.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "screens/UIMenu.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"
#include "tutorial/TutorialEntity.h"

void TutorialManager::OnEnable() {
    _subscriptions.Connect(RopeField::lastRopeSpawned, this, &TutorialManager::Init);
    _subscriptions.Connect(UIMenu::logoFinished, this, &TutorialManager::RunMenu);
    _subscriptions.Listen<events::MenuUiSetActive>(this, &TutorialManager::OnMenuSwitch);
    _subscriptions.Listen<events::UnblockWindow>(this, &TutorialManager::OnWindowClosed);
}

void TutorialManager::OnDisable() { _subscriptions.StopAll(); }

void TutorialManager::Init() {
    _selected = Game ? Game->LevelData() : MapNumbers{};
    engine::Debug::Log(engine::Format("Tutorial see level {0}", _selected.ToString()));
    Run();
}

// CanbeRunedAnywhere lifts the LevelData match alone: the additional check, completion and, on a
// level, IsValidLevel can still turn the entry down.
int TutorialManager::Choose(std::vector<TutorialSetup>& steps, const MapNumbers* level) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        TutorialEntity* entity = steps[i].TutorialEntity.get();
        if (!entity) continue;
        const bool selected = !level || steps[i].LevelData == *level;
        engine::Debug::Log(engine::Format("[TUTORIAL{0}] is selected {1}", i, selected));
        engine::Debug::Log(engine::Format("[TUTORIAL{0}] is can run anywhere {1}", i, entity->CanbeRunedAnywhere));
        if (!selected && !entity->CanbeRunedAnywhere) continue;
        const bool check = entity->AdditionalCheck();
        engine::Debug::Log(engine::Format("[TUTORIAL{0}] is additional check {1}", i, check));
        if (!check) continue;
        const bool completed = entity->IsCompleted();
        engine::Debug::Log(engine::Format("[TUTORIAL{0}] is not completed  {1}", i, !completed));
        if (completed) continue;
        if (level && !entity->IsValidLevel(*level)) continue;
        entity->MarkAsCompleted();
        entity->Init();
        engine::Debug::Log(engine::Format("Just run tutorial step {0}", i));
        return static_cast<int>(i);
    }
    return -1;
}

void TutorialManager::Run() {
    // A result of -1 also clears what the previous level left in both fields.
    active = Choose(tutorialSteps, &_selected);
    isTutorialLevel = active >= 0;
}

void TutorialManager::RunMenu() {
    if (!menuShown || !menuShown->activeInHierarchy()) return;
    if (IsAnyLessonRunning() || (otherLessonShown && otherLessonShown())) return;
    // With no UIWindow instance, nothing counts as covering the menu.
    if (UIWindow* w = UIWindow::Instance(); w && (w->IsWindowAnyOpened() || w->IsBackBlockShown())) return;
    // The index is dropped because `active` refers to tutorialSteps, not to this list.
    Choose(menuSteps, nullptr);
}

bool TutorialManager::IsTopBarEnabled() const {
    // The list is public and may shrink after the choice, so the index is checked again before
    // use.
    if (!isTutorialLevel || active < 0 || active >= static_cast<int>(tutorialSteps.size())) return true;
    return tutorialSteps[static_cast<std::size_t>(active)].isTopBarEnabled;
}

bool TutorialManager::IsAnyLessonRunning() const {
    for (const auto* steps : {&tutorialSteps, &menuSteps})
        for (const auto& setup : *steps)
            if (setup.TutorialEntity && setup.TutorialEntity->isActive()) return true;
    return false;
}

void TutorialManager::RunMenuSoon() {
    // After the frame's other listeners: a window asked for with the menu opens first.
    engine::Engine::Current().scheduler().AfterFrames(2, [self = engine::Handle<TutorialManager>(this)] {
        // The handle is tested because the manager may be destroyed during the two frames.
        if (self) self->RunMenu();
    }, this);
}

void TutorialManager::OnMenuSwitch(const events::MenuUiSetActive& e) {
    if (e.menu) RunMenuSoon();
}

void TutorialManager::OnWindowClosed(const events::UnblockWindow&) { RunMenuSoon(); }
