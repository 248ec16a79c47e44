#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Korvane {

// Routines that run an action later. Each returns the routine without starting it;
// start it on a host (or use the InvokeDelay helpers) so it dies with that host.
namespace CoroutineHelper {

// After `delay` seconds of game time (stops while the time scale is 0).
engine::Routine CRDelayAction(float delay, std::function<void()> action);
// After `delay` seconds of real time.
engine::Routine CRDelayRealtimeAction(float delay, std::function<void()> action);
// After `frameCount` frames; 0 or less runs the action as soon as the routine starts.
engine::Routine CRDelayFrameAction(int frameCount, std::function<void()> action);

}  // namespace CoroutineHelper
}  // namespace Korvane
