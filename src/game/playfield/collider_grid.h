#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Varnel {

class BoxCollider2D;

// The colliders in play bucketed by position into square cells, so that a circle query
// looks at the few cells it touches instead of at every collider. Built from a snapshot of
// the positions; the field rebuilds it once per frame and whenever colliders come or go.
class ColliderGrid {
  public:
    // Larger than the field's link radii, so a query touches at most a 3x3 block.
    static constexpr float CELL_SIZE = 2.0f;

    void Build(const std::vector<BoxCollider2D*>& colliders);
    // Indices into the built list of the colliders whose snapshot position lies in a cell
    // the circle touches (a superset of those inside it), ascending within each cell.
    void Near(engine::Vec2 center, float radius, std::vector<int>& indices) const;

  private:
    struct Entry {
        int64_t cell;
        int index;
        bool operator<(const Entry& other) const {
            return cell != other.cell ? cell < other.cell : index < other.index;
        }
    };
    static int32_t CellOf(float coordinate);
    static int64_t Key(int32_t x, int32_t y);

    std::vector<Entry> _entries;  // sorted by cell, then index
};

}  // namespace Varnel
