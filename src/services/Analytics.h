#pragma once
// The analytics logger: one back-end event per report, with the day count
// since installation, the furthest level and the hint balance where the
// event carries them.
#include <memory>
#include <string>

#include "database/DatabaseBridge.h"
#include "services/IAnalytics.h"

namespace platform {
class IAnalyticsBackend;
}

namespace Scripts::Telemetry {

class Analytics : public IAnalytics {
public:
    static constexpr const char* InstallKey = "AppInstalled";

    explicit Analytics(std::shared_ptr<platform::IAnalyticsBackend> backend);

    // Stores the install moment once per installation.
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

    // Whole days since the install moment, as decimal text.
    std::string PlayDays();

private:
    std::string MaxLevel();
    std::shared_ptr<platform::IAnalyticsBackend> _backend;
    Scripts::Database::DatabaseBridge _database;
};

}  // namespace Scripts::Telemetry
