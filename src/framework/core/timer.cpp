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
    return Now() >= timer;
}

}  // namespace Korvane
