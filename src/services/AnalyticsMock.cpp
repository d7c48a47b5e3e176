#include "services/AnalyticsMock.h"

#include "engine/Debug.h"

namespace Scripts::Telemetry {

namespace {
void Used() { engine::Debug::LogError("Analytics mock used"); }
}  // namespace

void AnalyticsMock::Initialize() { engine::Debug::LogError("Analytics mock initialized"); }
void AnalyticsMock::LogLevelStart(const LevelData&) { Used(); }
void AnalyticsMock::LogLevelEnd(const LevelData&, NavigationType, int, int, int, int) { Used(); }
void AnalyticsMock::LogFurnaceStart() { Used(); }
void AnalyticsMock::LogFurnaceEnd(const std::string&) { Used(); }
void AnalyticsMock::LogBonusUnlock(const std::string&) { Used(); }
void AnalyticsMock::LogFreshStart(const FreshLevelData&) { Used(); }
void AnalyticsMock::LogFreshEnd(const FreshLevelData&, NavigationType, int, int, int, int) { Used(); }

}  // namespace Scripts::Telemetry
