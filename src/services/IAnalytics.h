/*
 * Callers report through this interface without knowing which logger is behind it. It borrows its
 * types from AnalyticsAccessor, whose header only forward-declares this class, so the include runs
 * one way.
 */
#pragma once
// What the game reports to analytics.
#include <string>

#include "services/AnalyticsAccessor.h"

namespace Scripts::Telemetry {

class IAnalytics {
public:
    using LevelData = AnalyticsAccessor::LevelData;
    using NavigationType = AnalyticsAccessor::NavigationType;

    // AnalyticsAccessor deletes its logger through this base.
    virtual ~IAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void LogLevelStart(const LevelData& data) = 0;
    virtual void LogLevelEnd(const LevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                             int spedSeconds) = 0;
    virtual void LogFurnaceStart() = 0;
    virtual void LogFurnaceEnd(const std::string& time) = 0;
    virtual void LogBonusUnlock(const std::string& packId) = 0;
};

}  // namespace Scripts::Telemetry
