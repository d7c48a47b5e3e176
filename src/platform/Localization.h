#pragma once
// Texts by key in the current language. The tables are one tab-separated file,
// assets/Localization/Texts.tsv: a header row "key", then one column per
// language named as the game names its languages ("English", "Russian", ...),
// then one row per key. Lines starting with '#' and blank lines are skipped;
// in a cell "\n" is a line break, "\t" a tab and "\\" a backslash. One table
// keeps every language of a key on one line, so a missing translation shows.
//
// A key that is not in the table reads as "[ERROR KEY <key>]"; the empty key,
// or a key whose text in the current language is empty, reads as "[EMPTY]".
// Setting a language re-localizes every LocalizedText and then raises
// LanguageChanged; the choice is kept in the stored preferences when there are any.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Signal.h"
#include "base/Result.h"

namespace platform {

class LocalizedText;

class Localization {
public:
    static constexpr const char* DefaultLanguage = "English";
    static constexpr const char* TablePath = "Localization/Texts.tsv";  // under the assets folder
    static constexpr const char* LanguageKey = "Localization.Language";  // stored preference

    // The game's service; it reads the shipped table when first asked for a text.
    static Localization& Instance();

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Replaces the tables; on failure the old ones stay and the reason says where.
    Status LoadText(std::string_view table, const std::string& sourceName = "table");
    Status LoadFile(const std::filesystem::path& file);

    const std::vector<std::string>& Languages() const;
    const std::string& CurrentLanguage() const;
    // False (and a warning) for a language the tables do not have; nothing changes then.
    bool SetLanguage(const std::string& language);

    std::string Get(const std::string& key) const;
    // The text in a given language (a language the tables lack reads as empty).
    std::string Get(const std::string& key, const std::string& language) const;
    bool HasKey(const std::string& key) const;
    // Every key of the tables, sorted.
    std::vector<std::string> Keys() const;
    // Every LocalizedText reads its key again.
    void LocalizeAll();

    engine::Signal<> LanguageChanged;

    static std::string MissingKeyText(const std::string& key) { return "[ERROR KEY " + key + "]"; }
    static constexpr const char* EmptyText = "[EMPTY]";

private:
    friend class LocalizedText;
    void Bind(LocalizedText* text);
    void Unbind(LocalizedText* text);
    void EnsureLoaded() const;
    int LanguageColumn() const;

    mutable bool _loaded = false;
    std::vector<std::string> _languages;
    std::unordered_map<std::string, std::vector<std::string>> _texts;  // key -> one text per language
    mutable std::string _current;
    std::vector<LocalizedText*> _bound;
};

}  // namespace platform
