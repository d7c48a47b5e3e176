/*
 * Sets a rectangle's width from a count of letters, without measuring glyphs. Start and each
 * language change both go through OnLanguageChanged, which picks the factor before Fit uses it.
 */
#include "screens/TextAutoLength.h"

#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "platform/Localization.h"

std::size_t TextAutoLength::Letters(const std::string& utf8) {
    std::size_t n = 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so only the first byte of a character is
    // counted.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// It follows the language while it lives, hidden or not, as the texts do.
void TextAutoLength::Awake() { platform::Localization::Instance().LanguageChanged.Connect(this, &TextAutoLength::OnLanguageChanged); }

void TextAutoLength::OnDestroy() {
    platform::Localization::Instance().LanguageChanged.Disconnect(this, &TextAutoLength::OnLanguageChanged);
}

void TextAutoLength::Start() { OnLanguageChanged(); }

void TextAutoLength::OnLanguageChanged() {
    localization = platform::Localization::Instance().CurrentLanguage();
    if (localization == "Russian") mult = RussianFactor;
    else if (localization == "English") mult = 1;
    Fit();
}

void TextAutoLength::Fit() {
    engine::Text* text = tmp.get();
    engine::RectTransform* rect = rt.get();
    if (!text || !rect) return;
    // Seven letters in Russian at the default length give 1.1 x 30 x 7 = 231 units.
    rect->sizeDelta.x = mult * lengthPerLetter * static_cast<float>(Letters(text->text));
}
