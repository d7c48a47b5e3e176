#include "platform/MemoryPreferences.h"

namespace platform {

// The type asked for must be the type stored, with no conversion: after SetInt("a", 3),
// GetFloat("a", 1.5f) gives 1.5, although HasKey("a") is true. The value is copied out while the
// lock is still held.
template <typename T>
T MemoryPreferences::Get(const std::string& key, const T& defaultValue) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int MemoryPreferences::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float MemoryPreferences::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void MemoryPreferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
}

bool MemoryPreferences::HasKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    return _values.count(key) != 0;
}

void MemoryPreferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

void MemoryPreferences::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
}

std::map<std::string, PreferenceValue> MemoryPreferences::Entries() {
    std::lock_guard lock(_mutex);
    return {_values.begin(), _values.end()};
}

std::size_t MemoryPreferences::Count() const {
    std::lock_guard lock(_mutex);
    return _values.size();
}

}  // namespace platform
