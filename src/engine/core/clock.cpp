#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

void Clock::Advance(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    unscaledTime_ += realDelta;
    time_ += deltaTime_;
    ++frameCount_;
}

void Clock::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

void Clock::Reset() {
    *this = Clock{};
}

}  // namespace engine
