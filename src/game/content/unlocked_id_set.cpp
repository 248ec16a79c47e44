/*
 * Keeps unlocked ids as strings and brings their numeric side up to date on request. Add only
 * appends; NumbersFor does the deferred work and leaves its progress in the mutable members, so a
 * repeated call against the same index handles just the ids added since.
 */
#include "game/content/unlocked_id_set.h"

namespace Varnel {

void UnlockedIdSet::Add(std::string_view id) {
    _hasSeparatorId = _hasSeparatorId || id.find_first_of(",;") != std::string_view::npos;
    _ids.emplace_back(id);
}

void UnlockedIdSet::Clear() {
    _ids.clear();
    _hasSeparatorId = false;
    _boundTo = 0;
    _indexAt.clear();
}

const UnlockedIdSet::Numbers& UnlockedIdSet::NumbersFor(const RecipePairIndex& index) const {
    const auto idCount = static_cast<std::size_t>(index.IdCount());
    if (_boundTo != index.Serial() || _placeOf.size() != idCount) {
        _boundTo = index.Serial();
        _indexAt.clear();
        _placeOf.assign(idCount, -1);
        // Counts start as if everything were locked; the loop below takes off what each unlock
        // yields.
        _lockedResults.assign(idCount, 0);
        for (std::size_t element = 0; element < idCount; ++element) {
            _lockedResults[element] =
                static_cast<int>(index.CombinationsOf(static_cast<int>(element)).size());
        }
    }
    // `_indexAt.size()` is the number of ids already handled: with 5 ids and 3 done, ids 3 and 4
    // follow. Unknown ids are pushed as -1 too, which keeps positions aligned with `_ids`.
    while (_indexAt.size() < _ids.size()) {
        const std::optional<int> at = index.IndexOf(_ids[_indexAt.size()]);
        const int found = at.value_or(-1);
        // A repeated id (the caller's mistake) keeps its first place and counts once.
        if (found >= 0 && _placeOf[static_cast<std::size_t>(found)] < 0) {
            _placeOf[static_cast<std::size_t>(found)] = static_cast<int>(_indexAt.size());
            for (const int maker : index.MakersOf(found)) {
                --_lockedResults[static_cast<std::size_t>(maker)];
            }
        }
        _indexAt.push_back(found);
    }
    // Rebuilt on every call because push_back may have moved the vector's storage.
    _numbers = Numbers{_indexAt, _placeOf, _lockedResults};
    return _numbers;
}

}  // namespace Varnel
