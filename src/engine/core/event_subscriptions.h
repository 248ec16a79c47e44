#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/event.h"

namespace engine {

// The listeners a screen or manager keeps on events that outlive it (static events, an ad
// network's events): added while it needs them, all removed at once when it hides
// or goes away.
class EventSubscriptions {
  public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    // `event` is an Event or a ClassEvent; it must outlive this list.
    template <class AnyEvent, class Listener>
    void Add(AnyEvent& event, Listener&& listener) {
        const auto token = event.Subscribe(std::forward<Listener>(listener));
        unsubscribes_.emplace_back([&event, token] { event.Unsubscribe(token); });
    }

    void Clear() {
        std::vector<std::function<void()>> unsubscribes;
        unsubscribes.swap(unsubscribes_);
        for (const auto& unsubscribe : unsubscribes) {
            unsubscribe();
        }
    }

    // Drops the listeners without touching their events: for when the events' owner is
    // already gone.
    void Forget() { unsubscribes_.clear(); }

    bool Empty() const { return unsubscribes_.empty(); }

  private:
    std::vector<std::function<void()>> unsubscribes_;
};

}  // namespace engine
