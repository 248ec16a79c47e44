#include "game/playfield/collider_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/playfield/physics_2d.h"

namespace Varnel {

int32_t ColliderGrid::CellOf(float coordinate) {
    // Far-away or broken positions share the edge cells instead of overflowing.
    constexpr float LIMIT = 1.0e6f;
    const float clamped = std::isfinite(coordinate) ? std::clamp(coordinate, -LIMIT, LIMIT) : 0.0f;
    return static_cast<int32_t>(std::floor(clamped / CELL_SIZE));
}

int64_t ColliderGrid::Key(int32_t x, int32_t y) {
    return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y);
}

void ColliderGrid::Build(const std::vector<BoxCollider2D*>& colliders) {
    _entries.clear();
    _entries.reserve(colliders.size());
    for (size_t i = 0; i < colliders.size(); ++i) {
        const engine::Vec2 at = colliders[i]->Position();
        _entries.push_back({Key(CellOf(at.x), CellOf(at.y)), static_cast<int>(i)});
    }
    std::sort(_entries.begin(), _entries.end());
}

void ColliderGrid::Near(engine::Vec2 center, float radius, std::vector<int>& indices) const {
    indices.clear();
    const int32_t x0 = CellOf(center.x - radius);
    const int32_t x1 = CellOf(center.x + radius);
    const int32_t y0 = CellOf(center.y - radius);
    const int32_t y1 = CellOf(center.y + radius);
    for (int32_t x = x0; x <= x1; ++x) {
        for (int32_t y = y0; y <= y1; ++y) {
            const int64_t key = Key(x, y);
            auto it = std::lower_bound(_entries.begin(), _entries.end(),
                                       Entry{key, std::numeric_limits<int>::min()});
            for (; it != _entries.end() && it->cell == key; ++it) {
                indices.push_back(it->index);
            }
        }
    }
}

}  // namespace Varnel
