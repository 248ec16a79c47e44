#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast event. Subscribing returns a token to unsubscribe with (or keep the
// listener in an EventSubscriptions, which removes it when it goes).
//
// While the event is being raised, listeners may subscribe, unsubscribe (themselves
// included) and Clear: the raise walks a snapshot, a listener removed meanwhile is not
// called and one added meanwhile waits for the next raise. A listener may raise the event
// again. It must not destroy the event itself. A listener that throws ends the raise and
// the exception goes on to the code that raised it.
template <class... Args>
class Event {
  public:
    using Token = uint64_t;
    using Listener = std::function<void(Args...)>;

    Token Subscribe(Listener listener) {
        const Token token = ++lastToken_;
        listeners_.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }

    void Unsubscribe(Token token) {
        std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
    }

    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (IsSubscribed(e.token)) {
                (*e.listener)(args...);
            }
        }
    }

  private:
    struct Entry {
        Token token;
        std::shared_ptr<Listener> listener;
    };

    bool IsSubscribed(Token token) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [token](const Entry& e) { return e.token == token; });
    }

    std::vector<Entry> listeners_;
    Token lastToken_ = 0;
};

}  // namespace engine
