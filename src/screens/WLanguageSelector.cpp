/*
 * Marks the chosen language's panel, first from the current localization each time the window is
 * enabled, then again whenever a LanguagePanel signals a choice, until the window is disabled.
 */
#include "screens/WLanguageSelector.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/Localization.h"
#include "screens/LanguagePanel.h"

void WLanguageSelector::OnEnable() {
    Window::OnEnable();
    _subscriptions.Connect(LanguagePanel::OnLanguageSelected, this, &WLanguageSelector::OnLanguageSelected);
    Mark(platform::Localization::Instance().CurrentLanguage());
}

void WLanguageSelector::OnDisable() {
    _subscriptions.StopAll();
    Window::OnDisable();
}

void WLanguageSelector::OnLanguageSelected(std::string language) { Mark(language); }

void WLanguageSelector::Mark(const std::string& language) {
    for (const auto& handle : panels) {
        LanguagePanel* panel = handle.get();
        if (!panel) continue;
        // An exact text match, so "en" and "EN" differ. When no panel matches, they all take the
        // default look.
        const bool chosen = panel->language == language;
        if (engine::Image* image = panel->panelImg.get()) image->sprite = chosen ? selectedSprite : defaultSprite;
        if (engine::GameObject* mark = panel->selectedMark.get()) mark->SetActive(chosen);
    }
}
