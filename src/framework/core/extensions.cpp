/*
 * Holds a recursive walk over an object tree and a full-circle angle between two vectors.
 */
#include "framework/core/extensions.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

void SetLayerRecursively(engine::GameObject* obj, int newLayer) {
    if (!obj) {
        return;
    }
    obj->SetLayer(newLayer);
    for (const auto& child : obj->Children()) {
        SetLayerRecursively(child.get(), newLayer);
    }
}

float MathUtils::AngleBetween2D(engine::Vec2 a, engine::Vec2 b) {
    const double d = std::sqrt(static_cast<double>(a.SqrLength()) * b.SqrLength());
    double base = 0.0;
    // A zero-length vector skips the division and leaves the angle 0.
    if (d >= 1e-15) {
        base = std::acos(std::clamp(engine::Vec2::Dot(a, b) / d, -1.0, 1.0)) * 57.29578;
    }
    // A positive cross product takes the reflex angle: (1,0) to (0,1) has base 90, giving 270.
    const float cross = a.x * b.y - a.y * b.x;
    return static_cast<float>(cross > 0.0f ? 360.0 - base : base);
}

}  // namespace Korvane
