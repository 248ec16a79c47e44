#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/math.h"

namespace engine {

// Small helpers on canvas rectangles (top-left corner and size, y down).
namespace rects {

constexpr Vec2 Min(const Rect& r) {
    return {r.x, r.y};
}
constexpr Vec2 Max(const Rect& r) {
    return {r.x + r.w, r.y + r.h};
}
constexpr Vec2 Size(const Rect& r) {
    return {r.w, r.h};
}
constexpr Vec2 Center(const Rect& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}
constexpr Rect FromMinMax(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}
// The overlap of two rectangles; nothing when they do not overlap.
inline std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float bottom = std::min(a.Bottom(), b.Bottom());
    if (right < left || bottom < top) {
        return std::nullopt;
    }
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace rects
}  // namespace engine
