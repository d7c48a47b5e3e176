#pragma once
// Base of everything the engine destroys (objects and components), and the
// weak handle that reads as empty once its target is gone.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and its handles; outlives the object.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& life() const { return _life; }
    std::uint64_t instanceId() const { return _instanceId; }

private:
    std::shared_ptr<LifeToken> _life;
    std::uint64_t _instanceId;
};

// A weak reference to an engine object. Reads as empty after the object was
// destroyed (at the end of the frame in which Destroy was called).
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: reads like assigning null
    Handle(T* target) : _ptr(target), _life(target ? target->life() : nullptr) {}  // NOLINT
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _ptr(other.get()), _life(other.get() ? other.get()->life() : nullptr) {}  // NOLINT

    T* get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { _ptr = nullptr; _life.reset(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
