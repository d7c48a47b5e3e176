#pragma once
// The language window: one panel per language of the tables, the current one marked.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Render.h"
#include "frame/SubscriptionList.h"
#include "screens/Window.h"

class LanguagePanel;

class WLanguageSelector : public Window {
public:
    engine::SpritePtr selectedSprite;
    engine::SpritePtr defaultSprite;
    std::vector<engine::Handle<LanguagePanel>> panels;

    // The panel of that language takes the selected look, every other the default one.
    void Mark(const std::string& language);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguageSelected(std::string language);
    SubscriptionList _subscriptions;
};
