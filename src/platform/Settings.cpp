#include "platform/Settings.h"

#include <sstream>

#include "platform/Files.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace platform {

namespace {

// The casts to unsigned char here and in the helpers below matter: a negative char passed to the
// character functions is undefined behaviour.
std::string Trim(const std::string& text) {
    std::size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    return text.substr(a, b - a);
}

// A letter, then letters or digits: "timeServer" passes, while "time_server" and "2x" do not.
bool IsKey(const std::string& key) {
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key[0]))) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

Status Settings::LoadFile(const std::filesystem::path& file) {
    FileBytes bytes = ReadFile(file, kMaxSettingsBytes);
    if (bytes.fault == FileBytes::Fault::Missing) return Ok{};
    if (!bytes) return Status::Fail(bytes.error);
    std::istringstream in(std::string(bytes.bytes.begin(), bytes.bytes.end()));
    std::map<std::string, std::string> read;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string text = Trim(line);
        if (text.empty() || text[0] == '#') continue;
        auto eq = text.find('=');
        std::string key = eq == std::string::npos ? std::string() : Trim(text.substr(0, eq));
        if (!IsKey(key))
            return Status::Fail(file.string() + " line " + std::to_string(number) + ": expected key = value, not '" + text + "'");
        read[key] = Trim(text.substr(eq + 1));
    }
    for (auto& [k, v] : read) _values[k] = v;
    return Ok{};
}

std::string Settings::EnvironmentName(const std::string& key) {
    std::string name = "QUENBY_";
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        // Each capital after the first character starts a new word, so "adURL" would become
        // QUENBY_AD_U_R_L.
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0) name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

void Settings::LoadEnvironment(const std::vector<std::string>& keys) {
    // The value is stored untrimmed, and a variable set to empty text still replaces an earlier
    // value.
    for (const auto& key : keys)
        if (const char* value = std::getenv(EnvironmentName(key).c_str())) _values[key] = value;
}

// Stores both as given, without the key check and trimming of SetFromAssignment.
void Settings::Set(const std::string& key, const std::string& value) { _values[key] = value; }

bool Settings::SetFromAssignment(const std::string& assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string::npos) return false;
    std::string key = Trim(assignment.substr(0, eq));
    if (!IsKey(key)) return false;
    _values[key] = Trim(assignment.substr(eq + 1));
    return true;
}

std::optional<std::string> Settings::Find(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto value = Find(key);
    // An empty value counts as missing here, although Find returns it.
    return value && !value->empty() ? *value : defaultValue;
}

double Settings::GetNumber(const std::string& key, double defaultValue) const {
    auto value = Find(key);
    if (!value) return defaultValue;
    double number = 0;
    // from_chars ignores the locale, so the decimal point is '.' everywhere. The whole text has to
    // be used up: "5s" gives the default, and so do "inf" and "nan".
    auto [p, ec] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (ec != std::errc() || p != value->data() + value->size() || !std::isfinite(number)) return defaultValue;
    return number;
}

bool Settings::GetBool(const std::string& key, bool defaultValue) const {
    auto value = Find(key);
    if (!value) return defaultValue;
    std::string v = Lower(*value);
    if (v == "true" || v == "on" || v == "yes" || v == "1") return true;
    if (v == "false" || v == "off" || v == "no" || v == "0") return false;
    return defaultValue;
}

Status Settings::Validate(const std::string& key, const std::string& value) {
    struct Range {
        const char* key;
        double least, most;
    };
    // The ranges the services hold each value to.
    static const Range numbers[] = {
        {ConnectivityInterval, 0.5, 3600}, {AdLength, 0, 600}, {AdLoadDelay, 0, 3600}, {AdInitDelay, 0, 3600}};
    for (const Range& r : numbers) {
        if (key != r.key) continue;
        double number = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (ec != std::errc() || p != value.data() + value.size() || !std::isfinite(number) || number < r.least || number > r.most) {
            std::ostringstream range;
            range << key << " takes a number of seconds from " << r.least << " to " << r.most << ", not '" << value << "'";
            return Status::Fail(range.str());
        }
        return Ok{};
    }
    for (const char* b : {AdAvailable, Analytics, HighContrast, LootboxDebug, AutomationNames}) {
        if (key != b) continue;
        const std::string v = Lower(value);
        for (const char* word : {"true", "false", "on", "off", "yes", "no", "1", "0"})
            if (v == word) return Ok{};
        return Status::Fail(key + " takes true or false (on/off, yes/no, 1/0), not '" + value + "'");
    }
    return Ok{};
}

const std::vector<std::string>& Settings::KnownKeys() {
    static const std::vector<std::string> keys = {TimeServer, ConnectivityProbe, ConnectivityInterval, AdLength, AdAvailable,
                                                  AdLoadDelay, AdInitDelay, Analytics, Notifier, HighContrast, Language,
                                                  Maps, AutomationNames, LootboxDebug, StorePage, FeedbackMail,
                                                  RandomSeed, SaveFolder, Cloud};
    return keys;
}

}  // namespace platform
