#pragma once
// The frame every level tool's screen shares: a title and a line telling the
// author what to do now at the top, the pack and level to save as on a card,
// the message card under it, and a row of buttons at the bottom. The board
// (or drawing grid) is the world between them.
#include <string>
#include <vector>

#include "app/tools/ToolLooks.h"
#include "app/tools/ToolMessage.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Object.h"

namespace app {

struct ToolButtonSpec {
    std::string name;   // object name ("Start")
    std::string label;  // what it reads
    bool primary = false;
};

struct ToolScreen {
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> hint;
    engine::Handle<engine::InputField> pack;
    engine::Handle<engine::InputField> level;
    engine::Handle<ToolMessage> message;
    std::vector<engine::Handle<engine::Button>> buttons;  // in the order given
    std::vector<engine::Handle<ToolButtonLook>> looks;    // the same order
};

// The pack and level fields start with the last ones saved (kept in the preferences).
ToolScreen BuildToolScreen(const std::string& title, const std::vector<ToolButtonSpec>& buttons);

// Keeps the pack and level typed for the next tool session.
void RememberLevel(const std::string& pack, const std::string& level);

}  // namespace app
