#pragma once
// Preferences that live only as long as the object: for tests and for a
// session whose preference file cannot be opened.
#include <map>
#include <mutex>
#include <variant>

#include "platform/IPreferences.h"

namespace platform {

class MemoryPreferences : public IPreferences {
public:
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::map<std::string, PreferenceValue> Entries() override;

    std::size_t Count() const;

private:
    template <typename T>
    T Get(const std::string& key, const T& defaultValue) const;

    using Value = std::variant<int, float, std::string>;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
};

}  // namespace platform
