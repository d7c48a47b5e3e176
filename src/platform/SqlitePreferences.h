#pragma once
// Preferences in one SQLite file. Every Set is its own transaction and is on
// disk when the call returns, so a crash right after it loses nothing.
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/IPreferences.h"

namespace platform {

class SqlitePreferences : public IPreferences {
public:
    // A file that is not a readable database is set aside (renamed, not deleted)
    // and a new one started; a file that can only be read is read, and its
    // writes fail; if no file can be used at all, the values are kept in
    // memory for this run. All are logged.
    explicit SqlitePreferences(std::filesystem::path file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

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

    bool Apply(const PreferenceWrites& writes) override;
    bool StartedAnew() const override { return _setAside; }

    // False when the values live only in memory.
    bool IsPersistent() const { return _persistent; }
    // The file reads but cannot be written (a read-only folder or file).
    bool IsReadOnly() const { return _readOnly; }
    // The file was damaged; it was set aside and new preferences started.
    bool WasSetAside() const { return _setAside; }
    const std::filesystem::path& path() const { return _file; }

private:
    struct Database;
    enum class Type { Int = 1, Float = 2, Text = 3 };

    bool Open(const std::filesystem::path& name);
    bool OpenReadOnly(const std::filesystem::path& name);
    void SetAside();
    void Failed(const std::string& why);
    template <typename Bind>
    void Write(const std::string& key, Type type, Bind bind);
    template <typename Read, typename T>
    T ReadValue(const std::string& key, Type type, T defaultValue, Read read);

    std::filesystem::path _file;
    std::unique_ptr<Database> _db;
    bool _persistent = false;
    bool _readOnly = false;
    bool _setAside = false;
    std::mutex _mutex;
};

}  // namespace platform
