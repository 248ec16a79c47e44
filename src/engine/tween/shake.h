#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

// Shaking settings. `vibrato` is the number of shakes per second; `randomness` (0..180
// degrees) how far each shake's direction may stray from the opposite of the last;
// with `fadeOut` the shakes shrink to nothing by the end.
struct ShakeSettings {
    double duration = 0.5;
    Vec3 strength{1.0f, 1.0f, 0.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    unsigned seed = 0;  // 0: a fresh random seed per shake
};

// Offsets a value around where it was when the shake started, and puts it back exactly
// at the end.
class ShakeTween : public Tween {
  public:
    ShakeTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
               const ShakeSettings& settings);

    // The offsets visited, one per shake, ending at zero (for tests).
    const std::vector<Vec3>& Waypoints() const { return waypoints_; }

  protected:
    void Startup() override;
    void Apply(float e) override;

  private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    ShakeSettings settings_;
    Vec3 origin_{};
    std::vector<Vec3> waypoints_;
};

}  // namespace engine
