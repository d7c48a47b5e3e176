#include "platform/PlayerPrefs.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {
std::unique_ptr<IPreferences> g_installed;
// A commit's writes, while it gathers them.
PreferenceWrites* g_holding = nullptr;
// Writes the store could not keep: still what the game reads, and tried again.
PreferenceWrites g_unsaved;
bool g_failed = false;
std::function<void(const std::string&)> g_failureListener;

const PreferenceWrites::Value* HeldValue(const std::string& key) {
    if (g_holding)
        if (const auto* v = g_holding->Find(key)) return v;
    return g_unsaved.Find(key);
}

// A held value of another type reads as the default, as the store's would.
template <typename T, typename Read>
T Get(const std::string& key, T defaultValue, Read read) {
    if (const PreferenceWrites::Value* v = HeldValue(key)) {
        const T* value = std::get_if<T>(v);
        return value ? *value : defaultValue;
    }
    return read();
}

template <typename Store>
void Write(const std::string& key, PreferenceWrites::Value value, Store store) {
    if (g_holding) {
        g_holding->Set(key, std::move(value));
        return;
    }
    g_failed = false;
    store();
    if (g_failed) g_unsaved.Set(key, std::move(value));
    else g_unsaved.Erase(key);
}

void StoreFailed(const std::string& why) {
    g_failed = true;
    if (g_failureListener) g_failureListener(why);
}
}  // namespace

bool IPreferences::Apply(const PreferenceWrites& writes) {
    bool all = true;
    auto previous = std::exchange(onWriteFailed, [&all](const std::string&) { all = false; });
    for (const auto& [key, value] : writes.values()) {
        if (const int* i = std::get_if<int>(&value)) SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) SetFloat(key, *f);
        else if (const std::string* s = std::get_if<std::string>(&value)) SetString(key, *s);
        else DeleteKey(key);
    }
    onWriteFailed = std::move(previous);
    if (!all && onWriteFailed) onWriteFailed("some preferences were not stored");
    return all;
}

IPreferences& PlayerPrefs::Install(std::unique_ptr<IPreferences> preferences) {
    if (!preferences) throw std::invalid_argument("PlayerPrefs::Install: no preferences given");
    g_installed = std::move(preferences);
    g_installed->onWriteFailed = StoreFailed;
    g_unsaved.clear();
    g_holding = nullptr;
    return *g_installed;
}

std::unique_ptr<IPreferences> PlayerPrefs::Uninstall() {
    if (g_installed) g_installed->onWriteFailed = nullptr;
    g_unsaved.clear();
    g_holding = nullptr;
    return std::move(g_installed);
}

bool PlayerPrefs::IsInstalled() { return g_installed != nullptr; }

IPreferences& PlayerPrefs::Current() {
    if (!g_installed) throw std::logic_error("PlayerPrefs: no preferences installed");
    return *g_installed;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue, [&] { return Current().GetInt(key, defaultValue); });
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Write(key, value, [&] { Current().SetInt(key, value); });
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue, [&] { return Current().GetFloat(key, defaultValue); });
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Write(key, value, [&] { Current().SetFloat(key, value); });
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue, [&] { return Current().GetString(key, defaultValue); });
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Write(key, value, [&] { Current().SetString(key, value); });
}
bool PlayerPrefs::HasKey(const std::string& key) {
    if (const PreferenceWrites::Value* v = HeldValue(key)) return !std::holds_alternative<PreferenceWrites::Removed>(*v);
    return Current().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Write(key, PreferenceWrites::Removed{}, [&] { Current().DeleteKey(key); });
}
void PlayerPrefs::DeleteAll() {
    if (g_holding) g_holding->clear();
    g_unsaved.clear();
    Current().DeleteAll();
}
std::map<std::string, PreferenceValue> PlayerPrefs::Entries() {
    std::map<std::string, PreferenceValue> all = Current().Entries();
    // What a commit holds or the store could not keep yet is the game's state too.
    auto overlay = [&](const PreferenceWrites& writes) {
        for (const auto& [key, value] : writes.values()) {
            if (const int* i = std::get_if<int>(&value)) all[key] = *i;
            else if (const float* f = std::get_if<float>(&value)) all[key] = *f;
            else if (const std::string* t = std::get_if<std::string>(&value)) all[key] = *t;
            else all.erase(key);
        }
    };
    overlay(g_unsaved);
    if (g_holding) overlay(*g_holding);
    return all;
}
void PlayerPrefs::Save() { Current().Save(); }

void PlayerPrefs::Hold(PreferenceWrites* writes) { g_holding = writes; }

bool PlayerPrefs::Apply(const PreferenceWrites& writes) {
    PreferenceWrites all = writes;
    all.TakeOlder(g_unsaved);
    if (all.empty()) return true;
    g_failed = false;
    const bool stored = Current().Apply(all) && !g_failed;
    if (stored) {
        g_unsaved.clear();
    } else {
        g_unsaved = std::move(all);
    }
    return stored;
}

bool PlayerPrefs::HasUnsaved() { return !g_unsaved.empty(); }

bool PlayerPrefs::StartedAnew() { return g_installed && g_installed->StartedAnew(); }

const PreferenceWrites& PlayerPrefs::Unsaved() { return g_unsaved; }

void PlayerPrefs::Defer(const PreferenceWrites& writes) {
    PreferenceWrites all = writes;
    all.TakeOlder(g_unsaved);
    g_unsaved = std::move(all);
}

void PlayerPrefs::OnWriteFailed(std::function<void(const std::string&)> listener) { g_failureListener = std::move(listener); }

}  // namespace platform
