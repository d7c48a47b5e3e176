#pragma once
// Settings a build or a player sets: the time server's address, the
// connectivity probe, the desktop advert's length and so on. Each is a text
// under a key ("timeServer"); the code that reads one gives its default.
// Later sources win over earlier ones:
//   1. the settings file, "<data folder>/settings.ini": "key = value" lines,
//      '#' starts a comment line;
//   2. environment variables: QUENBY_ and the key in upper snake case
//      ("timeServer" -> QUENBY_TIME_SERVER);
//   3. the command line: --set key=value.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"

namespace platform {

class Settings {
public:
    // The process's settings, empty until something loads them.
    static Settings& Current();

    // Reads the file (a missing file is no error); a bad line fails the whole file.
    Status LoadFile(const std::filesystem::path& file);
    // Takes QUENBY_* variables of the keys given.
    void LoadEnvironment(const std::vector<std::string>& keys);
    void Set(const std::string& key, const std::string& value);
    // "key=value"; false for text of another shape.
    bool SetFromAssignment(const std::string& assignment);
    void Clear() { _values.clear(); }

    std::optional<std::string> Find(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    // The default when the value is missing or does not read as that type.
    double GetNumber(const std::string& key, double defaultValue) const;
    // true/false, on/off, yes/no, 1/0.
    bool GetBool(const std::string& key, bool defaultValue) const;

    // Whether the text is a value of the key: its range for a number, the
    // words of a switch; keys of free text (and unknown ones) take any.
    static Status Validate(const std::string& key, const std::string& value);

    static std::string EnvironmentName(const std::string& key);
    // Every key the platform's services read, for LoadEnvironment and the docs.
    static const std::vector<std::string>& KnownKeys();

    // Settings keys.
    static constexpr const char* TimeServer = "timeServer";
    static constexpr const char* ConnectivityProbe = "connectivityProbe";
    static constexpr const char* ConnectivityInterval = "connectivityInterval";
    static constexpr const char* AdLength = "adLength";
    static constexpr const char* AdAvailable = "adAvailable";
    static constexpr const char* AdLoadDelay = "adLoadDelay";
    static constexpr const char* AdInitDelay = "adInitDelay";
    static constexpr const char* Analytics = "analytics";
    static constexpr const char* Notifier = "notifier";
    static constexpr const char* HighContrast = "highContrast";
    // One of the game's languages, by name or code (LanguageSetting).
    static constexpr const char* Language = "language";
    // A folder of level and solution maps read before the game's own (and where the level tools write).
    static constexpr const char* Maps = "maps";
    // When given, stored as the lootbox's developer view ("LootboxDebug": the hidden prize on each box).
    static constexpr const char* LootboxDebug = "lootboxDebug";
    // The index scene names the next solution move's rope and peg for UI automation.
    static constexpr const char* AutomationNames = "automationNames";
    // The game's store page (rating) and the address feedback mail goes to.
    static constexpr const char* StorePage = "storePage";
    static constexpr const char* FeedbackMail = "feedbackMail";
    // Seeds the game's shared random source (draws, particles) for a run that repeats.
    static constexpr const char* RandomSeed = "randomSeed";
    // Where the desktop writes an exported save and looks for one to import (default: the downloads folder).
    static constexpr const char* SaveFolder = "saveFolder";
    // Off: the desktop has no games platform (no cloud copy, no sign-in), as a browser has none.
    static constexpr const char* Cloud = "cloud";

private:
    std::map<std::string, std::string> _values;
};

}  // namespace platform
