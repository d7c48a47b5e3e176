#pragma once
// A callable bound to an owner and a member function, comparable by that pair:
// a freshly made delegate of the same owner and method equals the first one,
// which is what removing a registration needs.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"

namespace engine {

struct MethodKey {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    const std::type_info* type = nullptr;

    template <typename M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes), "unexpected member pointer size");
        MethodKey k;
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        k.type = &typeid(M);
        return k;
    }
    friend bool operator==(const MethodKey& a, const MethodKey& b) {
        return a.type && b.type && *a.type == *b.type && a.bytes == b.bytes;
    }
};

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <typename C, typename M>
    Delegate(C* owner, M method)
        : _owner(owner), _key(MethodKey::Of(method)), _fn([owner, method](Args... args) -> R {
              return std::invoke(method, owner, std::forward<Args>(args)...);
          }) {
        if constexpr (std::is_base_of_v<Object, C>) _life = owner ? owner->life() : nullptr;
    }

    // Bound to an owner and a member function, as above, but called through `fn`
    // (which may adapt the arguments before it calls the method).
    template <typename C, typename M>
    static Delegate Adapted(C* owner, M method, std::function<R(Args...)> fn) {
        Delegate d;
        d._owner = owner;
        d._key = MethodKey::Of(method);
        d._fn = std::move(fn);
        if constexpr (std::is_base_of_v<Object, C>) d._life = owner ? owner->life() : nullptr;
        return d;
    }

    // An anonymous delegate: equal only to its copies (same id).
    static Delegate Anonymous(std::function<R(Args...)> fn, const void* owner = nullptr) {
        static unsigned long long next = 1;
        Delegate d;
        d._owner = owner;
        d._anonymousId = next++;
        d._fn = std::move(fn);
        return d;
    }
    // An anonymous delegate whose owner is an engine object: skipped once it is destroyed.
    static Delegate Owned(const Object* owner, std::function<R(Args...)> fn) {
        Delegate d = Anonymous(std::move(fn), owner);
        d._life = owner ? owner->life() : nullptr;
        return d;
    }

    R operator()(Args... args) const { return _fn(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(_fn); }

    // The owner is an engine object that has been destroyed.
    bool OwnerDestroyed() const { return _life && !_life->alive; }
    const void* owner() const { return _owner; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._anonymousId || b._anonymousId) return a._anonymousId == b._anonymousId;
        return a._owner == b._owner && a._key == b._key;
    }

private:
    const void* _owner = nullptr;
    MethodKey _key;
    unsigned long long _anonymousId = 0;
    std::function<R(Args...)> _fn;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
