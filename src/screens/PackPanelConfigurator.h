#pragma once
// The look of the pack panels: which candy stands for each pack and the key
// of its title, the pictures of candies, panels and states, the title's look
// per state, and where a panel of each colour puts its parts. The first one
// made is the one everybody asks.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "screens/PackLooks.h"

namespace engine {
class Text;
}

class PackPanelConfigurator : public engine::Component {
public:
    struct CandyImage {
        CandyIcon icon;
        engine::SpritePtr img;
    };
    struct PanelImage {
        BackColor panel;
        engine::SpritePtr img;
    };
    // How a title is drawn in one state.
    struct TextMaterial {
        engine::Color color = engine::Color::White();
        bool outline = false;
        engine::Color outlineColor = engine::Color::White();
        float outlineWidth = 3;
        void ApplyTo(engine::Text& text) const;
    };

    std::vector<CandyImage> candiesImages;
    std::vector<PanelImage> panelsImages;
    engine::SpritePtr Completed;
    engine::SpritePtr Running;
    engine::SpritePtr Closed;
    TextMaterial completedPackTextMaterial;
    TextMaterial currentPackTextMaterial;
    TextMaterial closedPackTextMaterial;

    // Anchored positions in a panel, canvas units.
    static constexpr engine::Vec2 leftPos{-260, 0};
    static constexpr engine::Vec2 rightPos{260, 0};
    static constexpr engine::Vec2 statusPosRight{100, -65};
    static constexpr engine::Vec2 statusPosLeft{-100, -65};
    static constexpr engine::Vec2 titleLeftPos{-125, -12.5f};
    static constexpr engine::Vec2 titleRightPos{125, -12.5f};
    static constexpr float _xLeft = -230;
    static constexpr float _xRight = 230;

    // The first one made, or null once it is gone.
    static PackPanelConfigurator* Instance();

    static const std::map<std::string, CandyIcon>& CandyIconIndexs();
    static const std::map<CandyIcon, std::string>& PackLocalizations();

    // An id the table lacks is a fault (std::out_of_range).
    static CandyIcon GetIconById(const std::string& id);
    static std::string GetTitle(const std::string& id);
    static std::string GetTitle(CandyIcon icon);
    static void GetTitle(CandyIcon icon, BackColor color, std::string& key, engine::Vec2& position);

    // The last matching entry; null when there is none.
    engine::SpritePtr GetCandySprite(CandyIcon icon) const;
    engine::SpritePtr GetPanelSprite(BackColor color) const;
    static engine::Vec2 GetIconPosition(BackColor color);
    static engine::Vec2 GetStatusPosition(BackColor color);
    engine::SpritePtr GetSprite(PackStatus status) const;
    const TextMaterial& GetTextMaterial(PackStatus status) const;
    static float GetPurchaseButtonPosition(BackColor color);

    // Blue and Pink panels put the candy on the left, Green and Red on the right.
    static bool IsCandyLeft(BackColor color) { return color == BackColor::Blue || color == BackColor::Pink; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<PackPanelConfigurator> s_instance;
};
