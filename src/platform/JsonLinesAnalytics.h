#pragma once
// The desktop's analytics back-end: every event is appended, with its typed
// parameters in order, as one JSON line to a file in the data folder:
//   {"time":"2026-05-01T09:30:00.125Z","event":"QUENBY_START",
//    "parameters":{"QUENBY_lvl":"1_0","QUENBY_days":"0"}}
// (texts as JSON strings, integers as JSON numbers). User properties get a line
// of their own: {"time":...,"userProperty":"name","value":"text"}.
// Set unavailable, its check answers UnavailableDisabled and it writes nothing.
#include <filesystem>
#include <string>

#include "platform/IAnalyticsBackend.h"

namespace platform {

class Settings;

class JsonLinesAnalytics : public IAnalyticsBackend {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    JsonLinesAnalytics(std::filesystem::path file, bool available = true);
    // "<data folder>/analytics.jsonl"; the "analytics" setting (on/off) says whether it is available.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);
    static bool AvailableFromSettings(const Settings& settings);

    void CheckAndFixDependencies(CheckCallback callback) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    const std::filesystem::path& file() const { return _file; }

private:
    void Append(const std::string& line);

    std::filesystem::path _file;
    bool _available;
    bool _reportedFailure = false;
};

}  // namespace platform
