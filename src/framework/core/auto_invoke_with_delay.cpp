/*
 * Every enable starts a new delay on this component, and OnInvoke is looked up only when it ends.
 */
#include "framework/core/auto_invoke_with_delay.h"

#include "framework/core/invoke_delay.h"

namespace Korvane {

void AutoInvokeWithDelay::OnEnable() {
    auto fire = [this] {
        if (OnInvoke) {
            OnInvoke();
        }
    };
    if (_useRealtime) {
        InvokeDelayRealtime(this, _delay, fire);
    } else {
        InvokeDelay(this, _delay, fire);
    }
}

}  // namespace Korvane
