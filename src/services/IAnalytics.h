#pragma once
// What the game reports to analytics.
#include <optional>
#include <string>

#include "services/AnalyticsAccessor.h"

namespace Scripts::Telemetry {

// A level beyond the packs, as its own events name it (never a pack's level).
struct FreshLevelData {
    std::string kind;  // "daily", "endless" or "code"
    std::string level;  // the date "2026-12-22", the difficulty and running number "easy_12", or the code
    std::optional<int> streak;  // a daily puzzle's: the streak now
    std::optional<bool> late;   // a daily puzzle's: a day before today
};

class IAnalytics {
public:
    using LevelData = AnalyticsAccessor::LevelData;
    using NavigationType = AnalyticsAccessor::NavigationType;

    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void LogLevelStart(const LevelData& data) = 0;
    virtual void LogLevelEnd(const LevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                             int spedSeconds) = 0;
    virtual void LogFurnaceStart() = 0;
    virtual void LogFurnaceEnd(const std::string& time) = 0;
    virtual void LogBonusUnlock(const std::string& packId) = 0;
    virtual void LogFreshStart(const FreshLevelData& data) = 0;
    virtual void LogFreshEnd(const FreshLevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                             int spedSeconds) = 0;
};

}  // namespace Scripts::Telemetry
