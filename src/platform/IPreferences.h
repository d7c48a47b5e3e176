#pragma once
// The player's small stored values: integers, floats and texts by key.
// Reading a key that is absent, or stored as another type, gives the default.
#include <map>
#include <string>
#include <variant>

namespace platform {

// One stored value as it is kept: an integer, a float or a text.
using PreferenceValue = std::variant<int, float, std::string>;

class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every stored value by key (what a save moved to another device takes).
    virtual std::map<std::string, PreferenceValue> Entries() = 0;
    // Makes every change durable; stores that write through have nothing left to do.
    virtual void Save() {}
};

}  // namespace platform
