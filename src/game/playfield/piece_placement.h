#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Varnel::PiecePlacement {

// Room on the play field for one piece's label, in reference-canvas points (y down):
// the label must lie inside `area` and overlap none of `blocked` (the screen's panel and
// buttons) nor `pieces` (the other pieces' labels).
struct FieldRoom {
    engine::Rect area;
    std::vector<engine::Rect> blocked;
    std::vector<engine::Rect> pieces;
};

// Space kept between a label and whatever it must keep clear of.
inline constexpr float GAP = 12.0f;

// Whether two rectangles share more than an edge.
bool Overlaps(const engine::Rect& a, const engine::Rect& b);

// Whether `label` lies inside the room's area, at least GAP away from everything in it.
bool IsClear(const engine::Rect& label, const FieldRoom& room);

// The shortest move that puts `label` inside `area` (centred on an axis where it is the
// larger): nothing when it lies inside already.
engine::Vec2 MoveInside(const engine::Rect& label, const engine::Rect& area);

// The shortest move (found ring by ring outwards, up to `reach` points away) that leaves
// `label` clear; none when the room has no clear spot that near.
std::optional<engine::Vec2> NearestClearMove(const engine::Rect& label, const FieldRoom& room,
                                             float reach);

}  // namespace Varnel::PiecePlacement
