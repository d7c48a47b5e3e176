#pragma once
// Starts the outside services strictly one after another, each awaited until
// it reports ready: the game statistics, the notifications, the analytics,
// the adverts. Each step logs "<full class name> initialization START",
// starts the service, tests its readiness once a frame, and logs FINISHED at
// the end of the frame that saw it ready; the next step begins right there.
// A service that never becomes ready holds the sequence at its step; an
// exception in a step ends the sequence there (logged).
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "frame/IServiceInitializable.h"

namespace Scripts::HaldenTools {

class Bootstrapper : public engine::Component {
public:
    enum class State { Idle, Constructed, PreloaderShown, Statistics, Notifications, Analytics, Advertising, Done, Failed };
    using ServiceFactory = std::function<std::unique_ptr<IServiceInitializable>()>;

    // The scene's analytics accessor: a component that is an IServiceInitializable.
    engine::Handle<engine::Component> analyticsAccessor;
    // How the notification and statistics services are made at start (the installer says).
    ServiceFactory makePushService;
    ServiceFactory makeStatsService;

    // The installer's injection: the adverts provider and the preloader (a
    // component that is an IPreloader). Logs "Boosstrapper: Constructed <now>".
    void Construct(std::shared_ptr<IServiceInitializable> adsProvider, engine::Handle<engine::Component> preloader);

    // One service step; completes when its FINISHED line has been logged.
    engine::Routine Initialize(IServiceInitializable& initializable);

    State state() const { return _state; }
    IServiceInitializable* pushService() const { return _pushService.get(); }
    IServiceInitializable* statsService() const { return _statsService.get(); }

protected:
    void Start() override;

private:
    engine::Routine Sequence(IServiceInitializable* analytics);

    std::shared_ptr<IServiceInitializable> _adsProvider;
    std::unique_ptr<IServiceInitializable> _pushService;
    std::unique_ptr<IServiceInitializable> _statsService;
    engine::Handle<engine::Component> _preloader;
    State _state = State::Idle;
};

}  // namespace Scripts::HaldenTools
