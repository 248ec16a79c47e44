#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/recipe_pair_index.h"

namespace Varnel {

// The unlocked ids in unlock order, each once, as the hint search reads them. The player
// record adds to it as it unlocks, so the search never rebuilds it from strings.
//
// Against a recipe pair index it also keeps the ids as numbers: each unlock's index, each
// index's place in the unlock order, and per element how many of its combinations still
// yield a locked element. That side follows the strings lazily, a few steps per new
// unlock; another index (a table loaded or replaced) starts it over.
class UnlockedIdSet {
  public:
    // The numbers of one index, valid until the set or the index changes.
    struct Numbers {
        // Per unlock (in order): its index, -1 when the index does not know the id.
        std::span<const int> indexAt;
        // Per index: its place in the unlock order, -1 while locked.
        std::span<const int> placeOf;
        // Per index: its combinations whose result is still locked.
        std::span<const int> lockedResults;
    };

    // Appends `id`; the caller makes sure it is not in the set yet.
    void Add(std::string_view id);
    void Clear();

    std::size_t Size() const { return _ids.size(); }
    const std::vector<std::string>& Ids() const { return _ids; }
    // Some id holds a ',' or ';', which the index cannot represent.
    bool HasSeparatorId() const { return _hasSeparatorId; }

    const Numbers& NumbersFor(const RecipePairIndex& index) const;

  private:
    std::vector<std::string> _ids;
    bool _hasSeparatorId = false;

    // The numbers, for the index of serial `_boundTo`, up to the first `_indexAt.size()` ids.
    mutable uint64_t _boundTo = 0;
    mutable std::vector<int> _indexAt;
    mutable std::vector<int> _placeOf;
    mutable std::vector<int> _lockedResults;
    mutable Numbers _numbers;
};

}  // namespace Varnel
