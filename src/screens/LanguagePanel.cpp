/*
 * Listens for clicks only while enabled; a press first announces the language, then sets it, so
 * listeners run before the switch is made.
 */
#include "screens/LanguagePanel.h"

#include "engine/Button.h"
#include "platform/Localization.h"

void LanguagePanel::OnEnable() {
    if (auto* b = clickZone.get()) b->onClick.Connect(this, &LanguagePanel::Press);
}

void LanguagePanel::OnDisable() {
    if (auto* b = clickZone.get()) b->onClick.Disconnect(this, &LanguagePanel::Press);
}

void LanguagePanel::Press() {
    OnLanguageSelected(language);
    platform::Localization::Instance().SetLanguage(language);
}
