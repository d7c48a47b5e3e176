/*
 * Answers the pack panels' questions about looks. Fixed tables lead from a pack id to its candy
 * and from the candy to its title key, and both are built on first use. Sprites and title styles
 * come from the instance's own fields, so callers reach them through Instance() and must allow for
 * null. Positions are static and depend only on which side the panel's colour puts the candy.
 */
#include "screens/PackPanelConfigurator.h"

#include "engine/Graphic.h"

PackPanelConfigurator* PackPanelConfigurator::Instance() { return s_instance.get(); }

// A later configurator leaves the first in place, so its own pictures are not used through
// Instance().
void PackPanelConfigurator::Awake() {
    if (!s_instance) s_instance = this;
}

// Only the registered one clears the handle; destroying a spare must not take away the one in use.
// Afterwards Instance() stays null until another Awake runs.
void PackPanelConfigurator::OnDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

void PackPanelConfigurator::TextMaterial::ApplyTo(engine::Text& text) const {
    text.color = color;
    text.outline = outline;
    text.outlineColor = outlineColor;
    text.outlineWidth = outlineWidth;
}

// Each of the 27 candies appears once: 19 under "1" to "19" and 8 under "b1" to "b8". Keys sort as
// text, "10" before "2", so don't walk the map for pack order.
const std::map<std::string, CandyIcon>& PackPanelConfigurator::CandyIconIndexs() {
    static const std::map<std::string, CandyIcon> table = {
        {"1", CandyIcon::LicoriceValley},     {"2", CandyIcon::MarshmallowHighlands}, {"3", CandyIcon::CaramelKingdom},
        {"4", CandyIcon::SugarMountains},     {"5", CandyIcon::CupcakeCity},          {"6", CandyIcon::VanillaLowlands},
        {"7", CandyIcon::CoconutBeach},       {"8", CandyIcon::MentholVillage},       {"9", CandyIcon::PurpleMacaroon},
        {"10", CandyIcon::GreenDottedCandie}, {"11", CandyIcon::MandMs},              {"12", CandyIcon::StarCandie},
        {"13", CandyIcon::MilkDonut},         {"14", CandyIcon::SpiralPinkBlue},      {"15", CandyIcon::RedBear},
        {"16", CandyIcon::MilkChocolate},     {"17", CandyIcon::PinkStripedCandie},   {"18", CandyIcon::StrawberryDonut},
        {"19", CandyIcon::StrawberryMacaroon}, {"b1", CandyIcon::MilkyWay},           {"b2", CandyIcon::ChocolateShores},
        {"b3", CandyIcon::CaramelCaneForest}, {"b4", CandyIcon::HoneyWaterfall},      {"b5", CandyIcon::MintGardens},
        {"b6", CandyIcon::GrassIsland},       {"b7", CandyIcon::CreamCave},           {"b8", CandyIcon::CherryPeak},
    };
    return table;
}

const std::map<CandyIcon, std::string>& PackPanelConfigurator::PackLocalizations() {
    static const std::map<CandyIcon, std::string> table = [] {
        std::map<CandyIcon, std::string> t;
        // Relies on the icon values running from 0 without gaps, in the same order as the names in
        // CandyIconName; 7 gives "Pack_LicoriceValley".
        for (int i = 0; i < CandyIconCount; ++i) {
            auto icon = static_cast<CandyIcon>(i);
            t[icon] = "Pack_" + std::string(CandyIconName(icon));
        }
        return t;
    }();
    return table;
}

CandyIcon PackPanelConfigurator::GetIconById(const std::string& id) {
    const auto& table = CandyIconIndexs();
    auto it = table.find(id);
    if (it == table.end()) throw std::out_of_range("The given key '" + id + "' was not present in the dictionary.");
    return it->second;
}

// Goes by way of the candy: "b1" gives MilkyWay, then "Pack_MilkyWay". An unknown id throws in the
// first step.
std::string PackPanelConfigurator::GetTitle(const std::string& id) { return GetTitle(GetIconById(id)); }

std::string PackPanelConfigurator::GetTitle(CandyIcon icon) {
    const auto& table = PackLocalizations();
    auto it = table.find(icon);
    if (it == table.end()) throw std::out_of_range("The given key was not present in the dictionary.");
    return it->second;
}

// The title goes opposite the candy: on a Blue panel the candy sits at x -260 and the title at
// 125.
void PackPanelConfigurator::GetTitle(CandyIcon icon, BackColor color, std::string& key, engine::Vec2& position) {
    key = GetTitle(icon);
    position = IsCandyLeft(color) ? titleRightPos : titleLeftPos;
}

engine::SpritePtr PackPanelConfigurator::GetCandySprite(CandyIcon icon) const {
    engine::SpritePtr found;
    // No early exit, so that a later entry for the same candy overrides an earlier one.
    for (const auto& c : candiesImages)
        if (c.icon == icon) found = c.img;
    return found;
}

engine::SpritePtr PackPanelConfigurator::GetPanelSprite(BackColor color) const {
    engine::SpritePtr found;
    for (const auto& p : panelsImages)
        if (p.panel == color) found = p.img;
    return found;
}

engine::Vec2 PackPanelConfigurator::GetIconPosition(BackColor color) { return IsCandyLeft(color) ? leftPos : rightPos; }

// The badge stays on the candy's side, nearer the middle: x -100 for Blue, 100 for Green.
engine::Vec2 PackPanelConfigurator::GetStatusPosition(BackColor color) {
    return IsCandyLeft(color) ? statusPosLeft : statusPosRight;
}

engine::SpritePtr PackPanelConfigurator::GetSprite(PackStatus status) const {
    switch (status) {
        case PackStatus::Completed: return Completed;
        case PackStatus::Running: return Running;
        case PackStatus::Closed: return Closed;
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

// Returns a reference, so there has to be a style for every value; anything but Completed or
// Running gets the closed look.
const PackPanelConfigurator::TextMaterial& PackPanelConfigurator::GetTextMaterial(PackStatus status) const {
    switch (status) {
        case PackStatus::Completed: return completedPackTextMaterial;
        case PackStatus::Running: return currentPackTextMaterial;
        case PackStatus::Closed: break;
    }
    return closedPackTextMaterial;
}

// An x only, on the side away from the candy: Green has its candy at 260 and the button at -230.
float PackPanelConfigurator::GetPurchaseButtonPosition(BackColor color) { return IsCandyLeft(color) ? _xRight : _xLeft; }
