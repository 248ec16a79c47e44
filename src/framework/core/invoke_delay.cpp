/*
 * Ties the delay routines to a host component: each helper moves the action into a new routine and
 * starts it on the host, whose handle it returns for stopping the wait early. With a null host no
 * routine is made, the action is dropped without running, and the handle is empty.
 */
#include "framework/core/invoke_delay.h"

#include "framework/core/coroutine_helper.h"

namespace Korvane {

engine::RoutineHandle InvokeDelay(engine::Component* host, float delay,
                                  std::function<void()> action) {
    return host ? host->StartRoutine(CoroutineHelper::CRDelayAction(delay, std::move(action)))
                : engine::RoutineHandle{};
}

engine::RoutineHandle InvokeDelayRealtime(engine::Component* host, float delay,
                                          std::function<void()> action) {
    return host ? host->StartRoutine(
                      CoroutineHelper::CRDelayRealtimeAction(delay, std::move(action)))
                : engine::RoutineHandle{};
}

engine::RoutineHandle InvokeDelayFrame(engine::Component* host, int frameCount,
                                       std::function<void()> action) {
    return host ? host->StartRoutine(
                      CoroutineHelper::CRDelayFrameAction(frameCount, std::move(action)))
                : engine::RoutineHandle{};
}

}  // namespace Korvane
