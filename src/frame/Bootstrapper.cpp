/*
 * Starts the game's services one after another behind a preloader. Construct must run before
 * Start, which creates two of the services, runs the preloader and launches Sequence; that
 * coroutine waits for each service to report itself ready before the next begins. _state records
 * the step reached, ending in Done or Failed.
 */
#include "frame/Bootstrapper.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "frame/IPreloader.h"
#include "platform/LocalTime.h"
#include "shared/TypeName.h"

namespace Scripts::HaldenTools {

void Bootstrapper::Construct(std::shared_ptr<IServiceInitializable> adsProvider, engine::Handle<engine::Component> preloader) {
    // An empty preloader is accepted and Start skips it; one of the wrong type throws before any
    // field changes.
    if (preloader && !dynamic_cast<Tools::IPreloader*>(preloader.get()))
        throw std::logic_error("Bootstrapper: the preloader binding is no IPreloader");
    _adsProvider = std::move(adsProvider);
    _preloader = preloader;
    _state = State::Constructed;
    engine::Debug::Log(engine::Format("Boosstrapper: Constructed {0}",
                                      platform::LocalTime::ToDeviceText(std::chrono::system_clock::now())));
}

void Bootstrapper::Start() {
    // An empty factory creates nothing, and Sequence fails when it reaches a step whose service is
    // null.
    if (makePushService) _pushService = makePushService();
    if (makeStatsService) _statsService = makeStatsService();
    if (auto* p = dynamic_cast<Tools::IPreloader*>(_preloader.get())) p->Run();
    _state = State::PreloaderShown;
    StartRoutine(Sequence(dynamic_cast<IServiceInitializable*>(analyticsAccessor.get())));
}

engine::Routine Bootstrapper::Sequence(IServiceInitializable* analytics) {
    struct Step {
        State state;
        IServiceInitializable* service;
    };
    const Step steps[] = {{State::Statistics, _statsService.get()},
                          {State::Notifications, _pushService.get()},
                          {State::Analytics, analytics},
                          {State::Advertising, _adsProvider.get()}};
    // The analytics component may be destroyed while earlier services are still starting, which
    // would leave the raw pointer dangling; this handle is checked before that pointer is used.
    engine::Handle<engine::Component> analyticsAlive = analyticsAccessor;
    try {
        for (const Step& step : steps) {
            _state = step.state;
            // A missing service is a wiring fault: nothing after it could start.
            if (!step.service || (step.state == State::Analytics && !analyticsAlive))
                throw std::logic_error("Bootstrapper: a service to start is missing");
            co_await Initialize(*step.service);
        }
        _state = State::Done;
    } catch (const std::exception& e) {
        _state = State::Failed;
        engine::Debug::LogError(std::string("Bootstrapper: ") + e.what());
    }
}

engine::Routine Bootstrapper::Initialize(IServiceInitializable& initializable) {
    const std::string name = shared::FullTypeName(typeid(initializable));
    engine::Debug::Log(engine::Format("{0} initialization START", name));
    initializable.Initialize();
    // There is no time limit: a service that never reports ready holds the sequence at its step.
    // The service is captured by reference, so it must outlive this wait.
    co_await engine::Until([&initializable] { return initializable.Initialized(); });
    co_await engine::EndOfFrame();
    engine::Debug::Log(engine::Format("{0} initialization FINISHED", name));
}

}  // namespace Scripts::HaldenTools
