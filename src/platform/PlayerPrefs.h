#pragma once
// The game's way to its stored preferences: PlayerPrefs::GetInt("firstLaunch", 0).
// Forwards to the store installed at start-up; using it with none installed is
// a programming fault and throws.
#include <memory>
#include <string>

#include "platform/IPreferences.h"

namespace platform {

class PlayerPrefs {
public:
    static IPreferences& Install(std::unique_ptr<IPreferences> preferences);
    // Gives the store back (closing it is then the caller's choice).
    static std::unique_ptr<IPreferences> Uninstall();
    static bool IsInstalled();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static std::map<std::string, PreferenceValue> Entries();
    static void Save();
    // The installed store itself (for what takes the preferences as a whole).
    static IPreferences& Current();
};

}  // namespace platform
