/*
 * Maps linear progress to eased progress with closed formulas and no stored state. Evaluate clamps
 * t and picks the formula; the bounce, elastic and flash families go through helpers because their
 * curves are made of pieces or need parameters prepared. Out curves are the In curves turned
 * around, 1 - In(1 - t), and InOut curves join a half-size In to a half-size Out at t = 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;

// Four parabolas of equal steepness, 7.5625 being 2.75 squared, that meet at height 1. The second
// is centred on 1.5 / 2.75 with its low point at 0.75; half a width of 0.5 / 2.75 away it has
// risen by 0.25, back to 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine wave under an exponential envelope, growing towards the end for `in` and dying away
// otherwise.
float Elastic(float t, float amplitude, float period, bool in) {
    // The ends are returned exactly, because the envelope is still 1/1024 of its full size at the
    // quiet end and would leave a small offset.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    if (period == 0.0f) {
        period = 0.3f;
    }
    float s;
    // An amplitude below 1 could not reach the target and would put 1 / amplitude outside the
    // range of asin. The phase shift s makes the wave start or end exactly on the target; at
    // amplitude 1 it is a quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        s = period / 4.0f;
    } else {
        s = period / (2.0f * kPi) * std::asin(1.0f / amplitude);
    }
    if (in) {
        t -= 1.0f;
        return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) +
           1.0f;
}

// A blink curve: `count` steps that go up and down; with period > 0 each step reaches
// a bit less far (fading flashes), with period < 0 a bit further.
float FlashCurve(float t, float count, float period) {
    // Below one step there is nothing to blink, and a count of 0 would divide by zero below.
    if (count < 1.0f) {
        count = 1.0f;
    }
    const int steps = static_cast<int>(std::ceil(count));
    const float stepLength = 1.0f / count;
    // Steps are numbered from 1. At t = 0 the ceiling gives 0, and rounding may give one too many
    // at the end, hence both clamps.
    int stepIndex = static_cast<int>(std::ceil(t / stepLength));
    if (stepIndex < 1) {
        stepIndex = 1;
    }
    if (stepIndex > steps) {
        stepIndex = steps;
    }
    const float local = (t - stepLength * (stepIndex - 1)) / stepLength;  // 0..1 in the step
    // Odd steps climb and even ones fall, so with no fade a count of 4 ends at 0 and a count of 3
    // at 1.
    const bool rising = stepIndex % 2 == 1;
    float value = rising ? local : 1.0f - local;
    if (period != 0.0f) {
        // With count 4, period 1 and t = 0.625, step 3 is half done and gives 0.5; its weight is 1
        // * 2 / 4 = 0.5, so the result is 0.25.
        const float weight = std::fabs(period) * (stepIndex - 1) / count;
        value *= period > 0.0f ? (1.0f - weight) : 1.0f;
    }
    if (value > 1.0f) {
        value = 1.0f;
    }
    return value < 0.0f ? 0.0f : value;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // Keeps the square roots below defined and makes the ends exactly 0 and 1, which the
    // comparisons in the Expo cases depend on.
    if (t <= 0.0f) {
        t = 0.0f;
    } else if (t >= 1.0f) {
        t = 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * std::pow(t - 1.0f, 3.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(t - 1.0f, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - 8.0f * std::pow(t - 1.0f, 4.0f);
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f + std::pow(t - 1.0f, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f + 16.0f * std::pow(t - 1.0f, 5.0f);
        case Ease::InExpo:
            // The bare power would give 2^-10, about 0.001, at t = 0, so a tween would start with
            // a small jump. OutExpo has the same remainder at t = 1.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f
                       ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                       : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic:
            // Here `overshoot` is the amplitude, so a caller who leaves the default gets 1.70158,
            // not 1.
            return Elastic(t, overshoot, period, true);
        case Ease::OutElastic:
            return Elastic(t, overshoot, period, false);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * Elastic(2.0f * t, overshoot, period, true)
                            : 0.5f * Elastic(2.0f * t - 1.0f, overshoot, period, false) + 0.5f;
        case Ease::InBack:
            // Negative while t < overshoot / (overshoot + 1), about 0.63 for the default, with a
            // low point near -0.1 at t = 0.42. An overshoot of 0 leaves a plain cubic.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would shrink the swing. The larger factor
            // makes up for it: 1.70158 becomes about 2.59 and the dip stays near -0.1.
            const float s = overshoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
            return FlashCurve(t, overshoot, period);
        case Ease::InFlash:
            // Time is bent before the blink curve, not the result after it: squaring t makes the
            // flashes start slow and speed up, and the Out form does the reverse.
            return FlashCurve(t * t, overshoot, period);
        case Ease::OutFlash:
            return FlashCurve(1.0f - (1.0f - t) * (1.0f - t), overshoot, period);
        case Ease::InOutFlash:
            return FlashCurve(t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t),
                              overshoot, period);
    }
    // Reached only with a value outside the enum, which then behaves as linear.
    return t;
}

}  // namespace engine
