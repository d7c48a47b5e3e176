#pragma once
// The pack selector and the level selector, built on the window layer's
// frame and registered under PackSelector and LevelSelector; and the pack
// panels' look (PackPanelConfigurator), which the game screen asks for titles.
#include "screens/WindowLayer.h"

class WLevelSelector;
class WPackSelector;

namespace app {

struct SelectionWindows {
    engine::Handle<WPackSelector> packSelector;
    engine::Handle<WLevelSelector> levelSelector;
};

// Builds both once per window layer; later calls give the ones already there.
SelectionWindows BuildSelectionWindows(const WindowLayer& layer);

}  // namespace app
