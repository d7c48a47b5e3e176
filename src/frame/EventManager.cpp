#include "frame/EventManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Find.h"

engine::Handle<EventManager> EventManager::eventManager;

void CustomEvent::RemoveListener(const Listener& l) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), l), _listeners.end());
}

EventManager* EventManager::instance() {
    if (EventManager* live = eventManager.get()) return live;
    if (EventManager* found = engine::FindObjectOfType<EventManager>()) {
        eventManager = found;
        found->Init();
        return found;
    }
    engine::Debug::LogError("There needs to be one active EventManager on an object in the scene.");
    return nullptr;
}

void EventManager::StartListening(const std::string& eventName, const Listener& listener) {
    EventManager* bus = instance();
    if (!bus) return;
    bus->eventDictionary[eventName].AddListener(listener);
}

void EventManager::StopListening(const std::string& eventName, const Listener& listener) {
    // Objects torn down with their scene must neither look for the bus nor log.
    EventManager* bus = eventManager.get();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    if (it == bus->eventDictionary.end()) return;
    it->second.RemoveListener(listener);
}

void EventManager::TriggerEvent(const std::string& eventName, MessageParams& messageParams) {
    EventManager* bus = instance();
    if (!bus) return;
    auto it = bus->eventDictionary.find(eventName);
    if (it == bus->eventDictionary.end()) return;
    // Registrations made during the dispatch count from the next trigger on.
    std::vector<Listener> snapshot = it->second.listeners();
    for (const Listener& l : snapshot) {
        if (l.OwnerDestroyed()) continue;
        l(messageParams);
    }
}

void EventManager::TriggerEvent(const std::string& eventName, MessageParams&& messageParams) {
    TriggerEvent(eventName, messageParams);
}

engine::Routine TriggerAtEndOfFrame(std::string eventName) {
    co_await engine::EndOfFrame();
    EventManager::TriggerEvent(eventName);
}

void EventManager::TriggerEvent(const std::string& eventName) {
    // One empty list for all listeners of this dispatch; made anew for each,
    // so what a listener adds to it cannot reach the next trigger.
    MessageParams empty;
    TriggerEvent(eventName, empty);
}
