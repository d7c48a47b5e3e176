#pragma once
// What a component hears while it is enabled. Every bus event and hook it
// starts through the list is stopped by one StopAll (in OnDisable), with the
// same owner and handler it was started with.
#include <functional>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "frame/EventManager.h"

class SubscriptionList {
public:
    SubscriptionList() = default;
    SubscriptionList(const SubscriptionList&) = delete;
    SubscriptionList& operator=(const SubscriptionList&) = delete;
    ~SubscriptionList() { StopAll(); }

    template <typename C>
    void Listen(const std::string& eventName, C* owner, void (C::*handler)(MessageParams&)) {
        Listener listener(owner, handler);
        EventManager::StartListening(eventName, listener);
        _stops.emplace_back([eventName, listener] { EventManager::StopListening(eventName, listener); });
    }

    // A declared event (frame/Events.h), heard by a handler of its payload.
    template <typename E, typename C, typename O>
    void Listen(O* owner, void (C::*handler)(const E&)) {
        Listener listener = events::ListenerOf(owner, handler);
        EventManager::StartListening(E::name, listener);
        _stops.emplace_back([listener] { EventManager::StopListening(E::name, listener); });
    }

    template <typename C, typename... Args>
    void Connect(engine::Signal<Args...>& hook, C* owner, void (C::*handler)(Args...)) {
        typename engine::Signal<Args...>::Handler h(owner, handler);
        hook.Connect(h);
        _stops.emplace_back([&hook, h] { hook.Disconnect(h); });
    }

    void StopAll();
    bool Empty() const { return _stops.empty(); }

private:
    std::vector<std::function<void()>> _stops;
};
