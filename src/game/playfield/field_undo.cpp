/*
 * Keeps a bounded history of removals: new ones enter at the back, the oldest leave from the
 * front, and an undo takes the newest from the back.
 */
#include "game/playfield/field_undo.h"

#include <utility>

namespace Varnel {

void FieldUndo::Remember(Removal removal) {
    if (removal.empty() || _capacity == 0) {
        return;
    }
    _removals.push_back(std::move(removal));
    while (_removals.size() > _capacity) {
        _removals.pop_front();
    }
}

std::optional<FieldUndo::Removal> FieldUndo::TakeLast() {
    if (_removals.empty()) {
        return std::nullopt;
    }
    Removal last = std::move(_removals.back());
    _removals.pop_back();
    return last;
}

}  // namespace Varnel
