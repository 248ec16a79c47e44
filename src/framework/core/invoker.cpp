/*
 * Forwards delayed actions to the free helpers with the singleton as host, so I() may create the
 * invoker here.
 */
#include "framework/core/invoker.h"

#include "framework/core/invoke_delay.h"

namespace Korvane {

engine::RoutineHandle Invoker::InvokeDelay(float delay, std::function<void()> action) {
    // The Korvane:: prefix is needed, since the member of the same name would hide the free
    // function.
    return Korvane::InvokeDelay(I(), delay, std::move(action));
}

engine::RoutineHandle Invoker::InvokeDelayRealtime(float delay, std::function<void()> action) {
    return Korvane::InvokeDelayRealtime(I(), delay, std::move(action));
}

engine::RoutineHandle Invoker::InvokeDelayFrame(int frameCount, std::function<void()> action) {
    return Korvane::InvokeDelayFrame(I(), frameCount, std::move(action));
}

void Invoker::StopInvoke(engine::RoutineHandle handle) {
    // Checked first because I() would create an invoker just to stop nothing.
    if (IsSingletonAlive()) {
        I()->StopRoutine(handle);
    }
}

void Invoker::StopAllInvoke() {
    if (IsSingletonAlive()) {
        I()->StopAllRoutines();
    }
}

}  // namespace Korvane
