/*
 * Finds an id's index in a string list through a flat hash table with linear probing; slots hold
 * just hash and index, so Build and Find need the same list.
 */
#include "game/content/id_lookup.h"

#include "engine/core/fnv1a.h"

namespace Varnel {

uint32_t IdLookup::Hash(std::string_view id) {
    return engine::Fnv1a32(id);
}

void IdLookup::Build(const std::vector<std::string>& ids) {
    // Five ids get 16 slots: at least half stay empty, so both probe loops reach an empty slot and
    // end.
    size_t capacity = 8;
    while (capacity < ids.size() * 2) {
        capacity *= 2;
    }
    _slots.assign(capacity, Slot{});
    const size_t mask = capacity - 1;
    for (size_t i = 0; i < ids.size(); ++i) {
        const uint32_t hash = Hash(ids[i]);
        size_t at = hash & mask;
        while (_slots[at].index >= 0) {
            at = (at + 1) & mask;
        }
        _slots[at] = Slot{hash, static_cast<int>(i)};
    }
}

int IdLookup::Find(std::string_view id, const std::vector<std::string>& ids) const {
    if (_slots.empty()) {
        return -1;
    }
    const uint32_t hash = Hash(id);
    const size_t mask = _slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = _slots[at];
        if (slot.index < 0) {
            return -1;
        }
        // Unequal hashes skip the string comparison.
        if (slot.hash == hash && slot.index < static_cast<int>(ids.size()) &&
            ids[static_cast<size_t>(slot.index)] == id) {
            return slot.index;
        }
    }
}

}  // namespace Varnel
