#pragma once
// Starts the analytics back-end and holds the logger the game reports
// through: AnalyticsAccessor::Instance()->AnalyticsLogger(). The logger is
// empty until the back-end has answered its check; then it is the real one,
// or the stand-by mock when the back-end is unavailable.
#include <memory>

#include "database/LevelData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/IServiceInitializable.h"

namespace platform {
class IAnalyticsBackend;
}
namespace Scripts::Telemetry {
class IAnalytics;
}

class AnalyticsAccessor : public engine::Component, public Scripts::HaldenTools::IServiceInitializable {
public:
    using LevelData = Scripts::Database::LevelData;
    // The names are sent as values.
    enum class NavigationType { lobby = 0, pack = 1, win = 2, leave = 3 };
    static const char* NameOf(NavigationType type);

    AnalyticsAccessor();
    ~AnalyticsAccessor() override;

    // The first accessor that was initialised, while it lives.
    static AnalyticsAccessor* Instance() { return s_instance.get(); }

    // Set by the scene's builder; none counts as unavailable.
    std::shared_ptr<platform::IAnalyticsBackend> backend;

    Scripts::Telemetry::IAnalytics* AnalyticsLogger() const { return _logger.get(); }
    bool Initialized() const override { return _initialized; }
    void Initialize() override;

protected:
    void OnDestroy() override;

private:
    void OnChecked(bool available, const char* status);

    std::unique_ptr<Scripts::Telemetry::IAnalytics> _logger;
    bool _initialized = false;
    static inline engine::Handle<AnalyticsAccessor> s_instance;
};
