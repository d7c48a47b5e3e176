#include "platform/PlayerPrefs.h"

#include <stdexcept>

namespace platform {

namespace {
std::unique_ptr<IPreferences> g_installed;
}

IPreferences& PlayerPrefs::Install(std::unique_ptr<IPreferences> preferences) {
    if (!preferences) throw std::invalid_argument("PlayerPrefs::Install: no preferences given");
    g_installed = std::move(preferences);
    return *g_installed;
}

std::unique_ptr<IPreferences> PlayerPrefs::Uninstall() { return std::move(g_installed); }

bool PlayerPrefs::IsInstalled() { return g_installed != nullptr; }

IPreferences& PlayerPrefs::Current() {
    if (!g_installed) throw std::logic_error("PlayerPrefs: no preferences installed");
    return *g_installed;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Current().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Current().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Current().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Current().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current().DeleteAll(); }
std::map<std::string, PreferenceValue> PlayerPrefs::Entries() { return Current().Entries(); }
void PlayerPrefs::Save() { Current().Save(); }

}  // namespace platform
