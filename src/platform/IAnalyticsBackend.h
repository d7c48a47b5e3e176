#pragma once
// An analytics back-end: named events with text and integer parameters, and
// user properties. It must be checked before use; the answer comes on the
// main thread in a later frame.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class AnalyticsDependencyStatus { Available, UnavailableDisabled, UnavailableOther };

const char* ToString(AnalyticsDependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsBackend {
public:
    using CheckCallback = std::function<void(AnalyticsDependencyStatus)>;

    virtual ~IAnalyticsBackend() = default;

    virtual void CheckAndFixDependencies(CheckCallback callback) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
