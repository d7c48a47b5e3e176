#pragma once
// The named-event bus. One bus object sits in each scene that uses it; the
// static operations find it. Listeners run synchronously, in registration
// order, on a snapshot of the list taken when the trigger begins.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <stdexcept>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Render.h"
#include "engine/Routine.h"
#include "shared/Types.h"

// A window type carried on the bus (the screens' own enumeration, as its number).
struct WindowTypeValue {
    int value = 0;
    friend bool operator==(WindowTypeValue a, WindowTypeValue b) { return a.value == b.value; }
};

// An object of a part above the bus (the board's TraceStep), carried by reference
// with its type, so the bus need not know the type.
class EventObject {
public:
    template <typename T>
    explicit EventObject(std::shared_ptr<T> object) : _object(std::move(object)), _type(&typeid(T)) {}

    // The object as T; another type is a programming fault, as for any other element.
    template <typename T>
    std::shared_ptr<T> As() const {
        if (*_type != typeid(T)) throw std::bad_variant_access();
        return std::static_pointer_cast<T>(_object);
    }
    friend bool operator==(const EventObject& a, const EventObject& b) { return a._object == b._object; }

private:
    std::shared_ptr<void> _object;
    const std::type_info* _type;
};

// One element of an argument list: every type the event table carries.
using EventArg =
    std::variant<std::string, std::int32_t, bool, Vec3, WindowTypeValue, EventObject, engine::SpritePtr, engine::MaterialPtr>;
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

// Typed use of the bus. An event type (frame/Events.h) declares its `name` and,
// when it has a payload, `Params()` (what goes on the bus) and `From(args)` (what
// a listener reads; a missing element or another type throws, as `Arg` does).
namespace events {

template <typename E>
E Decode(const MessageParams& args) {
    if constexpr (requires { E::From(args); }) return E::From(args);
    else return E{};
}

template <typename E>
void Publish(const E& e = E{}) {
    if constexpr (requires { e.Params(); }) EventManager::TriggerEvent(E::name, e.Params());
    else EventManager::TriggerEvent(E::name);
}

// The owner's handler as a bus listener: the payload is decoded for each call.
// The same owner and handler make the same listener.
template <typename E, typename C, typename O>
Listener ListenerOf(O* self, void (C::*handler)(const E&)) {
    C* owner = self;
    return Listener::Adapted(owner, handler, [owner, handler](MessageParams& args) { (owner->*handler)(Decode<E>(args)); });
}

template <typename E, typename C, typename O>
void StartListening(O* owner, void (C::*handler)(const E&)) {
    EventManager::StartListening(E::name, ListenerOf(owner, handler));
}
template <typename E, typename C, typename O>
void StopListening(O* owner, void (C::*handler)(const E&)) {
    EventManager::StopListening(E::name, ListenerOf(owner, handler));
}

// Publishes E (without payload) at the end of the current frame.
template <typename E>
engine::Routine PublishAtEndOfFrame() {
    return TriggerAtEndOfFrame(E::name);
}

}  // namespace events
