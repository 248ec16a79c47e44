/*
 * Turns each frame's real delta into the game and real time totals, which every reader then shares
 * until the next Advance.
 */
#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

void Clock::Advance(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    unscaledDeltaTime_ = realDelta;
    // With a delta of 0.02 and scale 0.5, game time moves 0.01; while held it moves 0.
    deltaTime_ = IsHeld() ? 0.0 : realDelta * timeScale_;
    unscaledTime_ += realDelta;
    time_ += deltaTime_;
    ++frameCount_;
}

void Clock::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
}

void Clock::Hold(std::string_view reason) {
    holds_.emplace(reason);
}

void Clock::Release(std::string_view reason) {
    if (const auto held = holds_.find(reason); held != holds_.end()) {
        holds_.erase(held);
    }
}

bool Clock::IsHeldFor(std::string_view reason) const {
    return holds_.find(reason) != holds_.end();
}

void Clock::Reset() {
    *this = Clock{};
}

}  // namespace engine
