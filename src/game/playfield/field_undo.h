#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Varnel {

// What the player's last few removals took off the play field (a double tap, a drop on
// the panel, a clear), newest last, so an undo can put the pieces back where they lay.
// Only the field: the player record is never part of an undo.
class FieldUndo {
  public:
    static constexpr size_t DEFAULT_CAPACITY = 5;

    struct Piece {
        std::string id;
        engine::Vec2 position;  // world units
    };
    using Removal = std::vector<Piece>;

    explicit FieldUndo(size_t capacity = DEFAULT_CAPACITY) : _capacity(capacity) {}

    // An empty removal (a clear of an empty field) is not worth an undo and is dropped;
    // past the capacity the oldest one goes.
    void Remember(Removal removal);
    // The newest removal, taken off the history; none when there is nothing to undo.
    std::optional<Removal> TakeLast();
    void Forget() { _removals.clear(); }

    bool CanUndo() const { return !_removals.empty(); }
    size_t Count() const { return _removals.size(); }

  private:
    size_t _capacity;
    std::deque<Removal> _removals;
};

}  // namespace Varnel
