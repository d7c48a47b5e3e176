#pragma once
// The game's way to its stored preferences: PlayerPrefs::GetInt("firstLaunch", 0).
// Forwards to the store installed at start-up; using it with none installed is
// a programming fault and throws.
#include <functional>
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

    // While writes are held (null: no longer), every write goes into them
    // instead of the store. Reads see held writes first, and then the writes
    // the store could not keep, so the game sees its own changes whether or
    // not they are stored yet.
    static void Hold(PreferenceWrites* writes);
    // Writes these and every earlier write the store could not keep, as one
    // change; true when all were stored (otherwise they are kept for the next try).
    static bool Apply(const PreferenceWrites& writes);
    static bool HasUnsaved();
    // The installed store's file did not read and started anew.
    static bool StartedAnew();
    // The writes the store could not keep yet.
    static const PreferenceWrites& Unsaved();
    // Keeps these as not yet stored (their commit could not be written).
    static void Defer(const PreferenceWrites& writes);
    // Told of every write the store could not keep.
    static void OnWriteFailed(std::function<void(const std::string&)> listener);

    // The installed store itself (for what takes the preferences as a whole).
    static IPreferences& Current();
};

}  // namespace platform
