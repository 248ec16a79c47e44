#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Blinks: `overshoot` is the number of flashes, `period` fades them (-1..1).
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Pure easing curves: t in 0..1 -> eased progress (0 at t=0, 1 at t=1 for every curve
// but the flashes with an even count, which end where they started).
// `overshoot` is the back amount / elastic amplitude / flash count; `period` the elastic
// period or the flash fade (0 picks each curve's default).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace engine
