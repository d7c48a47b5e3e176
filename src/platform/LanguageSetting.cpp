/*
 * Matches the given text against the languages of the loaded tables, by name or through the code
 * table here, and applies the match in two places: the localization's choice and the system
 * language override. Localization must have its tables before this runs.
 */
#include "platform/LanguageSetting.h"

#include <array>
#include <utility>

#include "engine/Debug.h"
#include "platform/Application.h"
#include "platform/Localization.h"
#include "platform/Settings.h"

namespace platform {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 5> kCodes = {
    {{"English", "en"}, {"Russian", "ru"}, {"Spanish", "es"}, {"French", "fr"}, {"German", "de"}}};

// Changes ASCII letters only, so the bytes of accented UTF-8 letters stay as they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string LanguageSetting::CodeOf(const std::string& language) {
    for (const auto& [name, code] : kCodes)
        if (language == name) return code;
    return {};
}

std::string LanguageSetting::Resolve(const std::string& given) {
    const std::string wanted = Lower(given);
    // CodeOf gives "" for a language outside the table, so without the emptiness test an empty
    // setting would match such a language.
    for (const std::string& language : Localization::Instance().Languages())
        if (Lower(language) == wanted || (!wanted.empty() && CodeOf(language) == wanted)) return language;
    return {};
}

void LanguageSetting::ApplySetting(const Settings& settings) {
    auto given = settings.Find(Settings::Language);
    if (!given) return;
    const std::string language = Resolve(*given);
    if (language.empty()) {
        engine::Debug::LogWarning("language: the tables have no '" + *given + "'; the stored choice stays");
        return;
    }
    Localization::Instance().SetLanguage(language);
    // A language without a code still becomes the choice, but the system language is left alone.
    if (std::string code = CodeOf(language); !code.empty()) Application::OverrideSystemLanguage(code);
}

}  // namespace platform
