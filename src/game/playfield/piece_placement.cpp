/*
 * Finds where a label can go by testing rectangles, without moving anything itself: the results
 * are offsets for the caller to apply. MoveInside solves each axis directly, while
 * NearestClearMove samples points on growing rings and accepts the first that IsClear allows. The
 * nearest move is therefore the nearest among the sampled ones.
 */
#include "game/playfield/piece_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Varnel::PiecePlacement {
namespace {

// The search steps outwards this far per ring, trying this many directions on each.
constexpr float RING_STEP = 24.0f;
// Sixteen directions lie 22.5 degrees apart, so neighbouring samples spread further from each
// other as the rings grow.
constexpr int DIRECTIONS = 16;

engine::Rect Grown(const engine::Rect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2.0f * by, r.h + 2.0f * by};
}

engine::Rect Moved(const engine::Rect& r, engine::Vec2 by) {
    return {r.x + by.x, r.y + by.y, r.w, r.h};
}

// The move along one axis that puts [start, start + size) inside [low, high).
float MoveInsideSpan(float start, float size, float low, float high) {
    // A label too large for the span is centred and sticks out equally at both ends: size 100 in a
    // span from 0 to 60 ends up starting at -20.
    if (size >= high - low) {
        return (low + high - size) * 0.5f - start;
    }
    if (start < low) {
        return low - start;
    }
    if (start + size > high) {
        return high - (start + size);
    }
    return 0.0f;
}

}  // namespace

engine::Vec2 MoveInside(const engine::Rect& label, const engine::Rect& area) {
    return {MoveInsideSpan(label.x, label.w, area.x, area.Right()),
            MoveInsideSpan(label.y, label.h, area.y, area.Bottom())};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool IsClear(const engine::Rect& label, const FieldRoom& room) {
    const engine::Rect& area = room.area;
    if (label.x < area.x || label.y < area.y || label.Right() > area.Right() ||
        label.Bottom() > area.Bottom()) {
        return false;
    }
    // Growing the label once by the gap saves growing every obstacle. The area test above uses the
    // label's own size, so it may touch the area's edge.
    const engine::Rect padded = Grown(label, GAP);
    auto hits = [&padded](const engine::Rect& other) { return Overlaps(padded, other); };
    return std::none_of(room.blocked.begin(), room.blocked.end(), hits) &&
           std::none_of(room.pieces.begin(), room.pieces.end(), hits);
}

std::optional<engine::Vec2> NearestClearMove(const engine::Rect& label, const FieldRoom& room,
                                             float reach) {
    if (IsClear(label, room)) {
        return engine::Vec2{0.0f, 0.0f};
    }
    // A reach below one ring step tries no ring at all; a reach of 1200 allows 50 rings, up to 800
    // tests.
    for (float radius = RING_STEP; radius <= reach; radius += RING_STEP) {
        for (int i = 0; i < DIRECTIONS; ++i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / DIRECTIONS;
            // With y down, the samples on a ring start at the right and turn downwards first,
            // which settles ties between equally distant spots.
            const engine::Vec2 move{radius * std::cos(angle), radius * std::sin(angle)};
            if (IsClear(Moved(label, move), room)) {
                return move;
            }
        }
    }
    return std::nullopt;
}

}  // namespace Varnel::PiecePlacement
