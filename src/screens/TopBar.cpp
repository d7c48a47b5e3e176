/*
 * Answers, and logs, whether the top bar may be used.
 */
#include "screens/TopBar.h"

#include "engine/Debug.h"

bool TopBar::IsNowEnabled() const {
    bool enabled = true;
    // An empty handle or a component without the interface casts to null, leaving the answer true.
    if (const auto* lessons = dynamic_cast<const ITopBarLessons*>(tutorialManager.get()); lessons && lessons->IsTutorialLevel())
        enabled = lessons->IsTopBarEnabled();
    engine::Debug::Log(std::string("IS TOP BAR ENABLED ") + (enabled ? "True" : "False"));
    return enabled;
}
