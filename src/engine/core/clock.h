#pragma once

#include <cstdint>

namespace engine {

// The one clock of the game, sampled once per frame. Three streams:
//  - game time: scaled by TimeScale (0 pauses it); gameplay, routines and tweens
//    run on it unless they ask for real time;
//  - real time: unscaled, keeps running while the game is paused;
//  - frames: counts every frame, paused or not.
// Nothing reads the wall clock: the app loop (or a test) passes each frame's real
// delta to Advance, so every timing is reproducible.
class Clock {
  public:
    void Advance(double realDelta);

    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Negative scales are treated as 0.
    void SetTimeScale(float scale);

    void Reset();

  private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace engine
