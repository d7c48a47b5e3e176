#pragma once
// One language of the language window: a press chooses it.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class LanguagePanel : public engine::Component {
public:
    std::string language;  // as the localization names it ("English", "Russian", ...)
    engine::Handle<engine::Image> panelImg;
    engine::Handle<engine::Button> clickZone;
    // Shown on the chosen panel beside its picture, so the choice is not told by colour alone.
    engine::Handle<engine::GameObject> selectedMark;

    // Raised by a press before the language is set.
    static inline engine::Signal<std::string> OnLanguageSelected;

    void Press();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
