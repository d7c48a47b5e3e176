#pragma once
// Process-wide registry of long-lived services, one object per type.
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/Object.h"

namespace Scripts::Tools::Services {

class ServiceLocator {
public:
    // Stores the instance under T, replacing an earlier one.
    template <typename T>
    static void Register(T* instance) {
        Entry e;
        e.object = instance;
        if constexpr (std::is_base_of_v<engine::Object, T>) e.life = instance ? instance->life() : nullptr;
        Map()[std::type_index(typeid(T))] = e;
    }

    // A type that was never registered is a programming fault.
    template <typename T>
    static T* Resolve() {
        auto& map = Map();
        auto it = map.find(std::type_index(typeid(T)));
        if (it == map.end()) throw std::out_of_range(MissingKey(typeid(T)));
        // A scene service whose scene has gone would be a dangling pointer here.
        if (it->second.life && !it->second.life->alive) throw std::logic_error(Destroyed(typeid(T)));
        return static_cast<T*>(it->second.object);
    }

    template <typename T>
    static bool IsRegistered() {
        auto& map = Map();
        auto it = map.find(std::type_index(typeid(T)));
        return it != map.end() && !(it->second.life && !it->second.life->alive);
    }

    // Only for tests: forget every registration.
    static void Clear() { Map().clear(); }

private:
    struct Entry {
        void* object = nullptr;
        std::shared_ptr<engine::LifeToken> life;
    };
    static std::unordered_map<std::type_index, Entry>& Map();
    static std::string MissingKey(const std::type_info& type);
    static std::string Destroyed(const std::type_info& type);
};

// A service registers itself under its own class from its creation callback.
class IService {
public:
    virtual ~IService() = default;
    virtual void Register() = 0;
};

}  // namespace Scripts::Tools::Services
