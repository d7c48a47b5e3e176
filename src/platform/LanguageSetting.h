#pragma once
// The setting "language" (settings file, QUENBY_LANGUAGE, --set language=German)
// runs the game as on a device in that language: the language becomes the
// player's stored choice and the system language reads as its code, so a first
// launch picks the same one. It takes a language of the tables by name or by its
// two-letter code, in any case ("French", "fr").
#include <string>

namespace platform {

class Settings;

class LanguageSetting {
public:
    // The table's name for a name or code ("" when the tables have no such language).
    static std::string Resolve(const std::string& given);
    // The two-letter code of one of the game's languages ("" for another).
    static std::string CodeOf(const std::string& language);
    // The setting, when given and known, becomes the stored choice; an unknown one is logged and ignored.
    static void ApplySetting(const Settings& settings);
};

}  // namespace platform
