#pragma once

#include <cstddef>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/runtime_registry.h"

namespace engine {

void ReportSubscribeWithoutRuntime();

// An event that belongs to a class rather than to an object ("a new element was
// unlocked", "the music volume changed"), declared as a static member:
//
//   static inline engine::ClassEvent<int> OnUpdateScore;
//
// It holds nothing itself: the listeners live in the current runtime's registry, so
// they end with that runtime and the next one starts with none. Without a runtime
// there is nobody to tell: raising does nothing, and subscribing is refused with an
// error line (the listener could never be called).
template <class... Args>
class ClassEvent {
  public:
    using Token = typename Event<Args...>::Token;
    using Listener = typename Event<Args...>::Listener;

    constexpr ClassEvent() = default;
    ClassEvent(const ClassEvent&) = delete;
    ClassEvent& operator=(const ClassEvent&) = delete;

    Token Subscribe(Listener listener) {
        RuntimeRegistry* registry = CurrentRegistry();
        if (!registry) {
            ReportSubscribeWithoutRuntime();
            return 0;
        }
        return registry->At<Event<Args...>>(this).Subscribe(std::move(listener));
    }

    void Unsubscribe(Token token) {
        if (Event<Args...>* event = Existing()) {
            event->Unsubscribe(token);
        }
    }

    void Clear() {
        if (Event<Args...>* event = Existing()) {
            event->Clear();
        }
    }

    size_t Count() const {
        const Event<Args...>* event = Existing();
        return event ? event->Count() : 0;
    }

    void Invoke(Args... args) const {
        if (const Event<Args...>* event = Existing()) {
            event->Invoke(args...);
        }
    }

  private:
    Event<Args...>* Existing() const {
        RuntimeRegistry* registry = CurrentRegistry();
        return registry ? registry->FindAt<Event<Args...>>(this) : nullptr;
    }
};

}  // namespace engine
