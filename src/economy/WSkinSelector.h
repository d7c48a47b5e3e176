#pragma once
// The skin window: a tab of rope skins and a tab of peg skins, each a grid of
// tiles. A tile of a skin the player does not own closes the window and opens
// the lootbox, where skins are won.
#include <vector>

#include "economy/SkinTab.h"
#include "engine/Object.h"
#include "screens/Window.h"

class Skin;

class WSkinSelector : public Window {
public:
    RopeSkinTab ropeTab;
    PointSkinTab pointTab;
    std::vector<SkinTab*> Tabs() { return {&ropeTab, &pointTab}; }

    // Shows the rope tab; ClickPoints the peg tab.
    void ClickQuenby();
    void ClickPoints();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(SkinTab* shown);
    void ToLootbox();
    std::vector<engine::Handle<Skin>> _connected;
};
