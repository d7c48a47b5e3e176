#pragma once
// Keeps a rectangle as wide as its text is long: mult x lengthPerLetter x the
// number of letters, when made and on every language change (the height
// stays). Russian words run longer, so in Russian the factor is 1.1; English
// sets it back to 1; other languages keep the last one.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class TextAutoLength : public engine::Component {
public:
    static constexpr float RussianFactor = 1.1f;

    float lengthPerLetter = 30;  // canvas units
    engine::Handle<engine::Text> tmp;
    engine::Handle<engine::RectTransform> rt;
    float mult = 1;
    std::string localization;  // the language last seen

    // Letters, not bytes: "Русский" is seven.
    static std::size_t Letters(const std::string& utf8);
    void Fit();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();
};
