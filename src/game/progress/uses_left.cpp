/*
 * Counts, for each element, the recipes whose result is still to find. The constructor counts
 * every recipe as open, then passes the unlocked ids through Unlock, the same path later finds
 * take. All three vectors use the pair index's element numbers, which Slot looks up and checks.
 */
#include "game/progress/uses_left.h"

namespace Varnel {

UsesLeft::UsesLeft(const RecipePairIndex& index, const std::vector<std::string_view>& unlockedIds)
    : _index(&index) {
    const auto count = static_cast<size_t>(index.IdCount());
    _left.assign(count, 0);
    _found.assign(count, false);
    _makers.assign(count, {});
    for (int element = 0; element < index.IdCount(); ++element) {
        for (const RecipePairIndex::Pair& pair : index.CombinationsOf(element)) {
            // Added once per recipe: an element with two recipes for one result is listed twice,
            // and Unlock lowers its count by two.
            _makers[static_cast<size_t>(pair.result)].push_back(element);
            ++_left[static_cast<size_t>(element)];
        }
    }
    for (std::string_view id : unlockedIds) {
        Unlock(id);
    }
}

void UsesLeft::Unlock(std::string_view id) {
    const std::optional<int> result = Slot(id);
    // Without the _found check a repeated unlock would subtract the same recipes twice.
    if (!result || _found[static_cast<size_t>(*result)]) {
        return;
    }
    _found[static_cast<size_t>(*result)] = true;
    for (const int element : _makers[static_cast<size_t>(*result)]) {
        --_left[static_cast<size_t>(element)];
    }
}

int UsesLeft::CountFor(std::string_view id) const {
    const std::optional<int> element = Slot(id);
    return element ? _left[static_cast<size_t>(*element)] : 0;
}

std::optional<int> UsesLeft::Slot(std::string_view id) const {
    const std::optional<int> at = _index ? _index->IndexOf(id) : std::nullopt;
    // An index rebuilt after this counter was made may know more ids than it has room for.
    if (!at || *at < 0 || static_cast<size_t>(*at) >= _left.size()) {
        return std::nullopt;
    }
    return at;
}

}  // namespace Varnel
