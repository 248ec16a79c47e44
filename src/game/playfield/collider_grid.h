#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace Varnel {

class BoxCollider2D;

// The colliders in play bucketed by position into square cells, so that a circle query
// looks at the few cells it touches instead of at every collider. Built from a snapshot of
// the positions; the field rebuilds it once per frame and whenever colliders come or go.
// Cells hash into about one bucket per collider, laid out in one array, so a cell is found
// by arithmetic instead of a search; a bucket may hold a few cells.
class ColliderGrid {
  public:
    // About half the field's link radius: a query looks at a 4x4 or 5x5 block, whose area
    // is not much more than its circle's, which matters on a crowded field.
    static constexpr float CELL_SIZE = 1.0f;

    void Build(const std::vector<BoxCollider2D*>& colliders);
    // Indices into the built list of the colliders whose snapshot position lies within
    // `radius` of `center` (closed circle) and whose snapshot layer is in `layerMask`, in no
    // particular order; one may appear twice (cells sharing a bucket).
    void Near(engine::Vec2 center, float radius, uint32_t layerMask,
              std::vector<int>& indices) const;

  private:
    struct Entry {
        engine::Vec2 at;  // the snapshot position
        int index;
        uint32_t layerBit;  // the snapshot layer's bit, 0 for a layer no mask can name
    };
    static int32_t CellOf(float coordinate);
    static int64_t Key(int32_t x, int32_t y);
    size_t BucketOf(int64_t cell) const;

    std::vector<Entry> _entries;   // by bucket
    std::vector<uint32_t> _start;  // bucket -> its first entry; one more at the end
    // Scratch of Build, kept for its room: the snapshot in collider order with each
    // one's bucket, and the bucket cursors.
    std::vector<std::pair<size_t, Entry>> _unsorted;
    std::vector<uint32_t> _cursor;
    int _bucketBits = 0;
};

}  // namespace Varnel
