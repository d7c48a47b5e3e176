#pragma once
// The interface's high-contrast look (the board has its own): while the
// player's choice (ContrastSetting) is on, every text reads in ink, or stays
// light with an ink outline round its letters, whatever it stands on; and a
// picture that has a high-contrast variant (a padlock ringed in ink) is drawn
// as that. On a surviving object of the main scene; it is the engine's look
// while it is enabled.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/UiLook.h"

namespace platform {

class ContrastLook : public engine::Component, public engine::UiLook {
public:
    // The ink outline round light letters, in canvas units.
    static constexpr float OutlineUnits = 4;

    // The high-contrast variant of the picture named `name`: the same size and
    // layout, painted the first time it is drawn.
    static void AddVariant(const std::string& name, std::function<engine::TexturePtr()> paint);

    void Adjust(const engine::Text& text, engine::DrawCommand& command, float pixelsPerUnit) override;
    engine::TexturePtr Picture(const engine::TexturePtr& texture) override;
    void OnContrastChanged(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _on = false;
};

}  // namespace platform
