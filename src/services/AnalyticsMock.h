#pragma once
// The stand-by logger while the back-end is unavailable: it sends nothing and
// says so in the log.
#include "services/IAnalytics.h"

namespace Scripts::Telemetry {

class AnalyticsMock : public IAnalytics {
public:
    void Initialize() override;
    void LogLevelStart(const LevelData& data) override;
    void LogLevelEnd(const LevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                     int spedSeconds) override;
    void LogFurnaceStart() override;
    void LogFurnaceEnd(const std::string& time) override;
    void LogBonusUnlock(const std::string& packId) override;
    void LogFreshStart(const FreshLevelData& data) override;
    void LogFreshEnd(const FreshLevelData& data, NavigationType type, int usedHints, int restartBtnClick, int candyChange,
                     int spedSeconds) override;
};

}  // namespace Scripts::Telemetry
