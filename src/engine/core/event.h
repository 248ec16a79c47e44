#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast event. Subscribing returns a token to unsubscribe with. Listeners may
// subscribe or unsubscribe (themselves included) while the event is being raised:
// the raise walks a snapshot, and a listener removed meanwhile is not called.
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
