#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "framework/core/singleton.h"

namespace Korvane {

// Runs delayed actions that belong to no screen: the invoker is made on first use and
// lives across scene loads.
class Invoker : public LazyPersistentSingletonMono<Invoker> {
  public:
    static engine::RoutineHandle InvokeDelay(float delay, std::function<void()> action);
    static engine::RoutineHandle InvokeDelayRealtime(float delay, std::function<void()> action);
    static engine::RoutineHandle InvokeDelayFrame(int frameCount, std::function<void()> action);
    // Both stop only work of a living invoker; they never create one.
    static void StopInvoke(engine::RoutineHandle handle);
    static void StopAllInvoke();
};

}  // namespace Korvane
