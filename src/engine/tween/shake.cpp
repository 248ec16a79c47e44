/*
 * Shakes a Vec3 by moving it along straight lines between random offsets from where it began.
 * Startup reads the origin and builds the list of offsets; Apply finds the current segment from
 * the progress and writes origin plus offset.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

ShakeTween::ShakeTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       const ShakeSettings& settings)
    : Tween(settings.duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      settings_(settings) {
    SetEase(Ease::Linear);
}

void ShakeTween::Startup() {
    origin_ = getter_();
    // A seed of 0 asks for a different shake each time; other seeds repeat theirs.
    std::mt19937 rng(settings_.seed ? settings_.seed : std::random_device{}());
    std::uniform_real_distribution<float> spread(-settings_.randomness, settings_.randomness);
    // With vibrato 10 over 0.5 s there are 5 segments: four random offsets, fading by 1, 0.8, 0.6
    // and 0.4, then the zero one.
    const int shakes = std::max(2, static_cast<int>(std::lround(settings_.vibrato * Duration())));
    waypoints_.clear();
    float angle = std::uniform_real_distribution<float>(0.0f, 360.0f)(rng);
    for (int i = 0; i < shakes - 1; ++i) {
        const float fade = settings_.fadeOut ? 1.0f - static_cast<float>(i) / shakes : 1.0f;
        const float r = angle * kDegToRad;
        waypoints_.push_back({settings_.strength.x * fade * std::cos(r),
                              settings_.strength.y * fade * std::sin(r),
                              settings_.strength.z * fade * std::sin(r + 1.0f)});
        angle += 180.0f + spread(rng);  // roughly back the way it came
    }
    // The last offset is zero, so the value ends back on the origin.
    waypoints_.push_back({});
}

void ShakeTween::Apply(float e) {
    if (waypoints_.empty()) {
        return;
    }
    const float scaled = e * waypoints_.size();
    // With 5 waypoints and e = 0.5, scaled is 2.5: halfway from waypoint 1 to waypoint 2. At e = 1
    // the index would run past the end, hence the limit.
    const size_t segment = std::min(static_cast<size_t>(scaled), waypoints_.size() - 1);
    const Vec3 from = segment == 0 ? Vec3{} : waypoints_[segment - 1];
    const Vec3 to = waypoints_[segment];
    const float local = e >= 1.0f ? 1.0f : scaled - segment;
    // Offsets are added to the stored origin, not the current value, so errors don't pile up.
    setter_(origin_ + Vec3::Lerp(from, to, local));
}

}  // namespace engine
