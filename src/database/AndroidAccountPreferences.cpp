/*
 * Keeps a single sign-in flag in the player preferences as 1 or 0; an absent key reads as not
 * signed in.
 */
#include "database/AndroidAccountPreferences.h"

#include "platform/PlayerPrefs.h"

namespace Scripts::Tools::CloudSave {

void AndroidAccountPreferences::SetUserLogged(bool isLogged) { platform::PlayerPrefs::SetInt(PrefsKey, isLogged ? 1 : 0); }

bool AndroidAccountPreferences::IsUserLogged() { return platform::PlayerPrefs::GetInt(PrefsKey, 0) == 1; }

}  // namespace Scripts::Tools::CloudSave
