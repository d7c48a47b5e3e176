#pragma once
// The level tools' message card: what was saved and where, or why not, or
// the question before a level is replaced. It pops in with each message and
// stays until the next one or until it is cleared.
#include <string>

#include "authoring/LevelStore.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"

namespace app {

class ToolMessage : public engine::Component {
public:
    engine::Handle<engine::GameObject> card;
    engine::Handle<engine::Image> badge;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> detail;

    // Above and below the words, between the sentence and its small print; a card at least holds its badge.
    static constexpr float Padding = 18, Gap = 8, MinHeight = 136;

    void Show(const Scripts::Generator::SaveReport& report);
    void Clear();

    // A folder short enough for one line of the card: its last parts after "…/".
    static std::string ShortFolder(const std::string& folder, std::size_t most);

    bool shown() const { return card && card->activeSelf(); }
    std::string shownText() const { return shown() && text ? text->text : std::string(); }
};

}  // namespace app
