#pragma once
// The named-event bus. One bus object sits in each scene that uses it; the
// static operations find it. Listeners run synchronously, in registration
// order, on a snapshot of the list taken when the trigger begins.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Routine.h"
#include "shared/Types.h"

class TraceStep;

// A window type carried on the bus (the screens' own enumeration, as its number).
struct WindowTypeValue {
    int value = 0;
    friend bool operator==(WindowTypeValue a, WindowTypeValue b) { return a.value == b.value; }
};

// One element of an argument list: every type the event table carries.
using EventArg = std::variant<std::string, std::int32_t, bool, Vec3, WindowTypeValue, std::shared_ptr<TraceStep>,
                              engine::SpritePtr, engine::MaterialPtr>;
using MessageParams = std::vector<EventArg>;

// Reads element `index` as T; a missing element or another type is a programming fault.
template <typename T>
const T& Arg(const MessageParams& args, std::size_t index) {
    if (index >= args.size()) throw std::out_of_range("Index was outside the bounds of the array.");
    if (const T* v = std::get_if<T>(&args[index])) return *v;
    throw std::bad_variant_access();
}

// A handler bound to its owner; the same owner and method make the same listener.
using Listener = engine::Delegate<void(MessageParams&)>;

// The listener list of one event name.
class CustomEvent {
public:
    void AddListener(const Listener& l) { _listeners.push_back(l); }
    void RemoveListener(const Listener& l);
    const std::vector<Listener>& listeners() const { return _listeners; }

private:
    std::vector<Listener> _listeners;
};

class EventManager : public engine::Component {
public:
    std::map<std::string, CustomEvent> eventDictionary;

    static void StartListening(const std::string& eventName, const Listener& listener);
    template <typename C>
    static void StartListening(const std::string& eventName, C* owner, void (C::*handler)(MessageParams&)) {
        StartListening(eventName, Listener(owner, handler));
    }
    static void StopListening(const std::string& eventName, const Listener& listener);
    template <typename C>
    static void StopListening(const std::string& eventName, C* owner, void (C::*handler)(MessageParams&)) {
        StopListening(eventName, Listener(owner, handler));
    }
    static void TriggerEvent(const std::string& eventName, MessageParams& messageParams);
    static void TriggerEvent(const std::string& eventName, MessageParams&& messageParams);
    // Events without arguments pass one shared empty list.
    static void TriggerEvent(const std::string& eventName);

    // The bus in use, found in the loaded scenes; null (and an error logged) when there is none.
    static EventManager* instance();
    void Init() {}

    static engine::Handle<EventManager> eventManager;
};

// Triggers an event without arguments at the end of the current frame; start it
// on the component whose life it belongs to.
engine::Routine TriggerAtEndOfFrame(std::string eventName);
