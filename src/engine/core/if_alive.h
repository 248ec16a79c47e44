#pragma once

#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// A callback that reaches an object only while it lives: called later (an event, a
// delay, an ad's completion), it resolves `handle` and runs `action` on the object with
// the arguments it was called with, or does nothing once the object is destroyed. The
// handle carries a generation, so a new object in the old one's slot is never reached.
// `action` is a member function of T (`&Popup::Close`) or a callable taking `T&` first.
template <class T, class Action>
auto IfAlive(Handle<T> handle, Action action) {
    return [handle, action = std::move(action)](auto&&... args) {
        if (T* object = handle.Get()) {
            std::invoke(action, *object, std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace engine
