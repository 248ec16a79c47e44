#include "framework/core/timer.h"

#include "engine/core/runtime.h"

namespace Korvane {

double Timer::Now() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->clock().Time() : 0.0;
}

void Timer::SetCooldownTime(float cooldown) {
    cooldownTime = cooldown;
    timer = Now() + cooldown;
}

void Timer::StartTimer() {
    timer = Now() + cooldownTime;
}

bool Timer::CheckTimer() const {
    if (isStoppingTime) {
        return false;
    }
    // Summed frame times run a hair short (ten 0.1 s frames make 0.9999...): within a
    // microsecond of the deadline counts as reached, like the routine waits.
    constexpr double kEpsilon = 1e-6;
    return Now() + kEpsilon >= timer;
}

}  // namespace Korvane
