#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace Varnel {

// The listeners a screen keeps on events that outlive it (the static events of records,
// modes and widgets): added while the screen is shown, all removed at once when it hides
// or goes away.
class EventSubscriptions {
  public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    template <class... Args, class Listener>
    void Add(engine::Event<Args...>& event, Listener&& listener) {
        const auto token = event.Subscribe(std::forward<Listener>(listener));
        _unsubscribes.emplace_back([&event, token] { event.Unsubscribe(token); });
    }

    void Clear() {
        std::vector<std::function<void()>> unsubscribes;
        unsubscribes.swap(_unsubscribes);
        for (const auto& unsubscribe : unsubscribes) {
            unsubscribe();
        }
    }

    bool Empty() const { return _unsubscribes.empty(); }

  private:
    std::vector<std::function<void()>> _unsubscribes;
};

}  // namespace Varnel
