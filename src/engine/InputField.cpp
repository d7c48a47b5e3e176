/*
 * Edits one string per field from the text typed each frame, while a single shared handle records
 * which field has focus. A click sets that handle; from then on Update cuts the typed text into
 * runs, filters each through Accept and raises the signals, and LateUpdate blinks and places the
 * caret. SetText uses the same filter, so typed and assigned text obey the same rules. Losing
 * focus goes through DeactivateInputField, which also drops the request for typing.
 */
#include "engine/InputField.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
Handle<InputField> g_focused;

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Pops UTF-8 continuation bytes (10xxxxxx) until a lead byte has gone too, so a two-byte letter
// such as C3 A9 disappears whole. Does nothing on an empty string.
void EraseLastCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

bool InputField::isFocused() const { return g_focused.get() == this; }

std::string InputField::Accept(const std::string& current, const std::string& typed) const {
    std::string out;
    // Counting starts from the letters already there, so the limit covers old and new text
    // together.
    std::size_t count = CodePoints(current);
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t len = 1;
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        std::string letter = typed.substr(i, len);
        i += len;
        if (c < 0x20 || c == 0x7F) continue;  // control keys are not letters
        if (contentType == ContentType::IntegerNumber) {
            bool digit = c >= '0' && c <= '9';
            // A minus counts only as the very first letter: "-5" typed into an empty field stays,
            // "5-" becomes "5".
            bool sign = c == '-' && current.empty() && out.empty();
            if (!digit && !sign) continue;
        }
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        out += letter;
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& text) {
    std::string accepted = Accept({}, text);
    if (accepted == _text) return;
    _text = std::move(accepted);
    Refresh();
    onValueChanged(_text);
}

void InputField::ActivateInputField() {
    if (!interactable || !isActiveAndEnabled() || isFocused()) return;
    // The old field must let go first: it acts only while it is still the focused one, and it
    // clears textInput, which is set again below.
    if (InputField* other = g_focused.get()) other->DeactivateInputField();
    g_focused = this;
    _focusedAt = Engine::Current().unscaledTime();
    Engine::Current().pointer().textInput = true;
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before Refresh and onEndEdit, so the placeholder can return over an empty text and
    // listeners already find the field unfocused.
    g_focused.reset();
    Engine::Current().pointer().textInput = false;
    Refresh();
    onEndEdit(_text);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!isFocused()) return;
    // A press that does not land on this field lets it go.
    if (Input::GetMouseButtonDown()) {
        GameObject* hit = Engine::Current().pointer().UiTargetAt(Input::mousePosition());
        if (!hit || !hit->transform().IsChildOf(&transform())) {
            DeactivateInputField();
            return;
        }
    }
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    std::string next = _text;
    bool submit = false;
    std::size_t start = 0;
    // Runs one step past the end so that the last run of letters is added too. "ab\bc\n" gives
    // "ab", then "a", then "ac" and submits; whatever follows Return is dropped.
    for (std::size_t i = 0; i <= typed.size(); ++i) {
        if (i < typed.size() && typed[i] != '\b' && typed[i] != '\n' && typed[i] != '\r') continue;
        next += Accept(next, typed.substr(start, i - start));
        if (i < typed.size()) {
            if (typed[i] == '\b') EraseLastCodePoint(next);
            else submit = true;
        }
        start = i + 1;
        if (submit) break;
    }
    // Compared once after all the typing, so a letter typed and erased in the same frame raises
    // nothing. On Return the order is onValueChanged, onSubmit, onEndEdit.
    if (next != _text) {
        _text = std::move(next);
        Refresh();
        onValueChanged(_text);
    }
    if (submit) {
        onSubmit(_text);
        DeactivateInputField();
    }
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) t->text = _text;
    if (Text* p = placeholder.get()) p->gameObject()->SetActive(_text.empty() && !isFocused());
}

void InputField::LateUpdate() {
    Graphic* bar = caret.get();
    if (!bar) return;
    Engine& engine = Engine::Current();
    double phase = std::fmod(engine.unscaledTime() - _focusedAt, 1.0);
    bool visible = isFocused() && phase < 0.55;
    if (bar->enabled() != visible) bar->SetEnabled(visible);
    // The caret blinks by itself: a frame when it next turns on or off.
    if (isFocused()) engine.RequestFrameIn(visible ? 0.55 - phase : 1.0 - phase);
    Text* t = textComponent.get();
    RectTransform* rt = bar->rectTransform();
    if (!t || !rt) return;
    // Just after the last letter, at the height of the text's middle, in the text's own space.
    int column = static_cast<int>(t->alignment) % 3;
    float ax = static_cast<float>(column) / 2;
    float width = _text.empty() ? 0 : t->PreferredSize().x;
    if (rt->transform().parent() == &t->transform()) {
        rt->anchorMin = rt->anchorMax = {ax, 0.5f};
        // ax is 0, 0.5 or 1 for left, centre or right. With a text 80 wide the caret lies 84, 44
        // or 4 from that anchor.
        rt->anchoredPosition = {width * (1 - ax) + 4, 0};
    }
}

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace engine
