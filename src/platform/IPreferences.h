#pragma once
// The player's small stored values: integers, floats and texts by key.
// Reading a key that is absent, or stored as another type, gives the default.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace platform {

// One stored value as it is kept: an integer, a float or a text.
using PreferenceValue = std::variant<int, float, std::string>;
// Preference writes gathered to be made together (a commit's): the last
// value per key, or its removal.
class PreferenceWrites {
public:
    struct Removed {
        bool operator==(const Removed&) const = default;
    };
    using Value = std::variant<int, float, std::string, Removed>;

    void Set(const std::string& key, Value value) { _values[key] = std::move(value); }
    const Value* Find(const std::string& key) const {
        auto it = _values.find(key);
        return it == _values.end() ? nullptr : &it->second;
    }
    void Erase(const std::string& key) { _values.erase(key); }
    // Later writes win over these.
    void TakeOlder(const PreferenceWrites& older) {
        for (const auto& [key, value] : older._values) _values.emplace(key, value);
    }
    bool empty() const { return _values.empty(); }
    void clear() { _values.clear(); }
    const std::map<std::string, Value>& values() const { return _values; }

private:
    std::map<std::string, Value> _values;
};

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
    // Makes all the writes, as one change where the store can: true when every one was stored.
    virtual bool Apply(const PreferenceWrites& writes);
    // The store's file did not read, so it started anew (what it held is lost).
    virtual bool StartedAnew() const { return false; }
    // Told (with the reason) of each write the store could not keep.
    std::function<void(const std::string&)> onWriteFailed;
};

}  // namespace platform
