#include "platform/JsonLinesAnalytics.h"

#include "platform/Files.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "platform/Settings.h"

namespace platform {

namespace {

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    // The remainder keeps only the part within the current second, 0 to 999, since strftime has no
    // field for it.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Written over strftime's terminator: "2026-05-01T09:30:00" is 19 characters, and 125 ms adds
    // ".125Z" from there.
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms));
    return text;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, bool available) : _file(std::move(file)), _available(available) {}

std::filesystem::path JsonLinesAnalytics::FileIn(const std::filesystem::path& dataFolder) { return dataFolder / FileName; }

bool JsonLinesAnalytics::AvailableFromSettings(const Settings& settings) { return settings.GetBool(Settings::Analytics, true); }

void JsonLinesAnalytics::CheckAndFixDependencies(CheckCallback callback) {
    AnalyticsDependencyStatus status = _available ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableDisabled;
    // The answer goes through the scheduler instead of being called from here, so an engine must
    // be current. The status is captured by value and the lambda does not refer to this object.
    engine::Engine::Current().scheduler().PostToMainThread([callback = std::move(callback), status] {
        if (callback) callback(status);
    });
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_available) return;
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) {
        if (const auto* text = std::get_if<std::string>(&p.value)) params[p.name] = *text;
        else params[p.name] = std::get<std::int64_t>(p.value);
    }
    line["parameters"] = std::move(params);
    // Invalid UTF-8 is replaced; the default handler would throw. Line breaks inside texts are
    // escaped, so a record stays on one line.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!_available) return;
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["userProperty"] = name;
    line["value"] = value;
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonLinesAnalytics::Append(const std::string& line) {
    std::error_code ec;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    FileStatus written = AppendToFile(_file, line + "\n", kMaxLogBytes);
    if (!written && !_reportedFailure) {
        _reportedFailure = true;
        engine::Debug::LogError("Analytics: " + written.error);
    }
}

}  // namespace platform
