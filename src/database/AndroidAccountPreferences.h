#pragma once
// Whether the player has ever signed in to the games platform on this installation.
#include <string>

namespace Scripts::Tools::CloudSave {

class AndroidAccountPreferences {
public:
    static constexpr const char* PrefsKey = "isUserLogged";
    static void SetUserLogged(bool isLogged);
    static bool IsUserLogged();
};

}  // namespace Scripts::Tools::CloudSave
