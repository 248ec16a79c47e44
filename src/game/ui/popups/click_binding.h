#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace Varnel {

// Wires a button's click to a handler of the view that owns it. The view is held weakly:
// a click that arrives after the view is gone does nothing.
template <class View>
void BindClick(engine::Button& button, View* view, void (View::*handler)()) {
    engine::Handle<View> self(view);
    button.onClick.Subscribe([self, handler] {
        if (View* owner = self.Get()) {
            (owner->*handler)();
        }
    });
}

}  // namespace Varnel
