#pragma once
// Class-wide events and hooks: handlers join and leave directly and are called
// in subscription order. Joining twice calls twice; leaving removes every
// registration of that owner and method.
#include <algorithm>
#include <vector>

#include "engine/Delegate.h"

namespace engine {

template <typename... Args>
class Signal {
public:
    using Handler = Delegate<void(Args...)>;

    void Connect(Handler handler) { _handlers.push_back(std::move(handler)); }
    template <typename C, typename M>
    void Connect(C* owner, M method) {
        Connect(Handler(owner, method));
    }

    void Disconnect(const Handler& handler) {
        _handlers.erase(std::remove(_handlers.begin(), _handlers.end(), handler), _handlers.end());
    }
    template <typename C, typename M>
    void Disconnect(C* owner, M method) {
        Disconnect(Handler(owner, method));
    }

    // Handlers added or removed while raising take effect for the next raise.
    void operator()(Args... args) const {
        if (_handlers.empty()) return;
        auto snapshot = _handlers;
        for (const auto& h : snapshot) {
            if (h.OwnerDestroyed()) continue;
            h(args...);
        }
    }
    void Invoke(Args... args) const { (*this)(args...); }

    void Clear() { _handlers.clear(); }
    std::size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }

private:
    std::vector<Handler> _handlers;
};

}  // namespace engine
