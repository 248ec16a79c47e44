/*
 * Answers circle queries over collider positions with a hashed grid. Build takes a snapshot and
 * sorts it by bucket into one flat array; Near hashes each cell the circle's bounding square
 * touches and tests that bucket's entries. Results are indices into the list given to Build, so
 * they mean something only while that list keeps its order.
 */
#include "game/playfield/collider_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "game/playfield/physics_2d.h"

namespace Varnel {

int32_t ColliderGrid::CellOf(float coordinate) {
    // Far-away or broken positions share the edge cells instead of overflowing.
    constexpr float LIMIT = 1.0e6f;
    const float clamped = std::isfinite(coordinate) ? std::clamp(coordinate, -LIMIT, LIMIT) : 0.0f;
    // Floor, not truncation: -0.5 belongs to cell -1, while truncating would put it in cell 0
    // together with 0.5.
    return static_cast<int32_t>(std::floor(clamped / CELL_SIZE));
}

int64_t ColliderGrid::Key(int32_t x, int32_t y) {
    // The unsigned cast stops a negative y from spreading its sign bits over x: (0, -1) gives
    // 0x00000000FFFFFFFF.
    return (static_cast<int64_t>(x) << 32) | static_cast<uint32_t>(y);
}

size_t ColliderGrid::BucketOf(int64_t cell) const {
    // Fibonacci hashing: neighbouring cells land in unrelated buckets.
    return _bucketBits == 0
               ? 0
               : static_cast<size_t>((static_cast<uint64_t>(cell) * 0x9E3779B97F4A7C15ull) >>
                                     (64 - _bucketBits));
}

void ColliderGrid::Build(const std::vector<BoxCollider2D*>& colliders) {
    // At least 16 buckets, doubled until they match the collider count: 20 colliders give 5 bits
    // and 32 buckets.
    _bucketBits = 4;
    while ((size_t{1} << _bucketBits) < colliders.size()) {
        ++_bucketBits;
    }
    const size_t buckets = size_t{1} << _bucketBits;
    _start.assign(buckets + 1, 0);
    _unsorted.clear();
    for (size_t i = 0; i < colliders.size(); ++i) {
        const engine::Vec2 at = colliders[i]->Position();
        const int64_t cell = Key(CellOf(at.x), CellOf(at.y));
        const int layer = colliders[i]->gameObject()->layer();
        const uint32_t layerBit = layer >= 0 && layer < 32 ? PhysicsLayer::Mask(layer) : 0u;
        const size_t bucket = BucketOf(cell);
        _unsorted.push_back({bucket, Entry{at, static_cast<int>(i), layerBit}});
        // Counted one slot up, so the running sum below turns counts into first positions: counts
        // 2, 0, 3 become 0, 2, 2, 5.
        ++_start[bucket + 1];
    }
    for (size_t b = 0; b < buckets; ++b) {
        _start[b + 1] += _start[b];
    }
    // A counting sort by bucket.
    _entries.resize(_unsorted.size());
    // The cursors advance while filling, so they are a copy; Near still needs _start unchanged.
    _cursor.assign(_start.begin(), _start.end() - 1);
    for (const auto& [bucket, entry] : _unsorted) {
        _entries[_cursor[bucket]++] = entry;
    }
}

void ColliderGrid::Near(engine::Vec2 center, float radius, uint32_t layerMask,
                        std::vector<int>& indices) const {
    indices.clear();
    // Also covers a query before the first Build, when _start has no elements to read.
    if (_entries.empty()) {
        return;
    }
    const float radiusSquared = radius * radius;
    // Example: centre 0.5 with radius 2 spans -1.5 to 2.5, which is cells -2 to 2, five per axis.
    const int32_t x0 = CellOf(center.x - radius);
    const int32_t x1 = CellOf(center.x + radius);
    const int32_t y0 = CellOf(center.y - radius);
    const int32_t y1 = CellOf(center.y + radius);
    for (int32_t x = x0; x <= x1; ++x) {
        for (int32_t y = y0; y <= y1; ++y) {
            const size_t bucket = BucketOf(Key(x, y));
            for (uint32_t at = _start[bucket]; at < _start[bucket + 1]; ++at) {
                const Entry& entry = _entries[at];
                // The exact distance test also drops entries from distant cells that merely share
                // the bucket.
                if ((entry.layerBit & layerMask) != 0 &&
                    (entry.at - center).SqrLength() <= radiusSquared) {
                    indices.push_back(entry.index);
                }
            }
        }
    }
}

}  // namespace Varnel
