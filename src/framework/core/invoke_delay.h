#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Korvane {

// Runs `action` later as a routine of `host`: hiding or destroying the host cancels it.
// An inactive host starts nothing and returns an empty handle.
engine::RoutineHandle InvokeDelay(engine::Component* host, float delay,
                                  std::function<void()> action);
engine::RoutineHandle InvokeDelayRealtime(engine::Component* host, float delay,
                                          std::function<void()> action);
engine::RoutineHandle InvokeDelayFrame(engine::Component* host, int frameCount,
                                       std::function<void()> action);

}  // namespace Korvane
