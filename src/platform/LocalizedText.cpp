/*
 * Ties a label to the Localization service: attaching binds the component, the destructor unbinds
 * it, and in between the service calls Localize when the language changes.
 */
#include "platform/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/Localization.h"

namespace platform {

LocalizedText::~LocalizedText() {
    if (_bound) Localization::Instance().Unbind(this);
}

void LocalizedText::OnAttached() {
    Localization::Instance().Bind(this);
    _bound = true;
}

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    _isLiteral = false;
    _literal.clear();
    Localize();
}

void LocalizedText::SetLiteral(std::string text) {
    _key.clear();
    _literal = std::move(text);
    _isLiteral = true;
    Localize();
}

void LocalizedText::Localize() {
    auto* label = gameObject() ? gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    Localization& l = Localization::Instance();
    // Without a label this point is not reached and _localizedIn stays as it was, so a later
    // OnEnable can try again.
    label->text = _isLiteral ? _literal : l.Get(_key);
    _localizedIn = l.CurrentLanguage();
}

void LocalizedText::OnEnable() {
    if (_localizedIn != Localization::Instance().CurrentLanguage()) Localize();
}

}  // namespace platform
