/*
 * Keeps one cached set of counts and repairs it on demand: Counts() checks the cache against the
 * current tables and record, restarts it on a mismatch, then applies the unapplied tail of the
 * unlock list.
 */
#include "game/progress/uses_left_tracker.h"

#include "game/content/all_config.h"
#include "game/progress/user_data.h"

namespace Varnel {

const UsesLeft* UsesLeftTracker::Counts() {
    const AllConfig* config = AllConfig::I();
    const UserData* user = UserData::I();
    if (!config || !user) {
        return nullptr;
    }
    const RecipePairIndex& index = config->RecipeUsedInConfig().PairIndex();
    const ElementSaveDataDic& unlocked = user->ElementsUnlocked();
    if (user != _user || &index != _index || index.IdCount() != _idCount ||
        unlocked.size() < _applied) {
        _counts = UsesLeft(index, {});
        _user = user;
        _index = &index;
        _idCount = index.IdCount();
        _applied = 0;
    }
    // With 5 entries applied and 7 unlocked, only entries 5 and 6 are fed in here.
    for (auto it = unlocked.begin() + static_cast<std::ptrdiff_t>(_applied); it != unlocked.end();
         ++it) {
        _counts.Unlock(it->first);
    }
    _applied = unlocked.size();
    return &_counts;
}

int UsesLeftTracker::CountFor(std::string_view id) {
    const UsesLeft* counts = Counts();
    return counts ? counts->CountFor(id) : 0;
}

}  // namespace Varnel
