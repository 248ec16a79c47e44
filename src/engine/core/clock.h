#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// The one clock of the game, sampled once per frame. Three streams:
//  - game time: scaled by TimeScale (0 pauses it) and stopped while anyone holds it;
//    gameplay, routines and tweens run on it unless they ask for real time;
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

    // Holds stop game time whatever the time scale, for as long as any is held: each
    // holder names its reason ("a rewarded video covers the game") and releases it when
    // that is over. Holding a held reason again, or releasing one not held, changes
    // nothing. The time scale stays as set and applies again once the last hold goes.
    void Hold(std::string_view reason);
    void Release(std::string_view reason);
    bool IsHeld() const { return !holds_.empty(); }
    bool IsHeldFor(std::string_view reason) const;

    void Reset();

  private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    std::set<std::string, std::less<>> holds_;
};

}  // namespace engine
