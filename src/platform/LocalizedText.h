#pragma once
// Shows the text of a key in the current language in the Text on its object,
// hidden or not. It reads the key again when the key is set, whenever the
// language changes (Localization::SetLanguage, LocalizeAll), and when enabled
// if it has not yet shown that language; what the game writes into the label
// in between (a level number after the word) stays until then.
#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace platform {

class LocalizedText : public engine::Component {
public:
    ~LocalizedText() override;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    // Shows words that have no key (already in the player's language, or none
    // to have) as they are, until a key is set again.
    void SetLiteral(std::string text);
    // Writes the key's text into the label now.
    void Localize();

protected:
    void OnAttached() override;
    void OnEnable() override;

private:
    std::string _key;
    std::string _literal;
    bool _isLiteral = false;
    std::string _localizedIn;  // the language of the last text written
    bool _bound = false;
};

}  // namespace platform
