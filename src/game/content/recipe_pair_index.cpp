/*
 * Turns a used-in table into integer lists at construction, so later queries need no string
 * parsing. Each recipe string is reduced to its first entry per partner, the combining ones are
 * kept as pairs, and the makers of each result are derived from those pairs. Both sets of lists
 * are then flattened into single arrays with start offsets, from which queries return spans. Those
 * spans are valid only while the index lives and is not assigned to.
 */
#include "game/content/recipe_pair_index.h"

#include <atomic>
#include <unordered_set>

#include "game/content/recipe_helper.h"

namespace Varnel {
namespace {

// Lays per-element lists out one after the other: `start[e]` to `start[e + 1]` is e's.
template <class T>
void Flatten(const std::vector<std::vector<T>>& lists, std::vector<T>& flat,
             std::vector<uint32_t>& start) {
    // Lists of 2, 0 and 3 items give start {0, 2, 2, 5}: the middle one is an empty run, and the
    // closing 5 ends the last.
    flat.clear();
    start.assign(1, 0);
    for (const std::vector<T>& list : lists) {
        flat.insert(flat.end(), list.begin(), list.end());
        start.push_back(static_cast<uint32_t>(flat.size()));
    }
}

template <class T>
std::span<const T> RunOf(int index, const std::vector<T>& flat,
                         const std::vector<uint32_t>& start) {
    // Since start has one entry more than there are elements, the last valid index is start.size()
    // - 2; others get an empty span.
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= start.size()) {
        return {};
    }
    const auto at = static_cast<std::size_t>(index);
    return std::span<const T>(flat).subspan(start[at], start[at + 1] - start[at]);
}

}  // namespace

uint64_t RecipePairIndex::NextSerial() {
    // Atomic, so indexes built on different threads get different numbers; the first is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

// The single 0 in each start array stands for no elements, so every query returns an empty span.
RecipePairIndex::RecipePairIndex() : _serial(NextSerial()), _pairsStart{0}, _makersStart{0} {}

RecipePairIndex::RecipePairIndex(const RecipeDic& recipeUsedIn) : _serial(NextSerial()) {
    std::vector<std::vector<Pair>> combinations;  // by element index
    for (const auto& [elementId, recipes] : recipeUsedIn) {
        const std::string& id = elementId;  // a lambda below takes it (not a binding)
        const int self = Intern(id);
        // Only the first entry naming a partner is ever found by a lookup; later ones,
        // and partners whose first entry does not combine, are shadowed.
        std::unordered_set<int> seenPartners;
        std::vector<Pair> pairs;
        auto addFirst = [&](std::string_view partner, std::string_view result) {
            const int partnerIndex = Intern(partner);
            // The partner is recorded before its result is tested, so a first entry that does not
            // combine still blocks later ones.
            if (!seenPartners.insert(partnerIndex).second) {
                return;
            }
            if (RecipeHelper::IsCombination(result)) {
                pairs.push_back(Pair{partnerIndex, Intern(result)});
            }
        };
        RecipeHelper::ForEachRecipeEntry(recipes, [&](const RecipeEntry& entry) {
            if (entry.first == id) {
                addFirst(entry.second, entry.result);
            } else if (entry.second == id) {
                addFirst(entry.first, entry.result);
            }
        });
        // Intern may have added partners and results as new ids, so the outer list has to grow
        // before self is used as an index.
        combinations.resize(_ids.size());
        combinations[static_cast<std::size_t>(self)] = std::move(pairs);
    }
    combinations.resize(_ids.size());
    std::vector<std::vector<int>> makers(_ids.size());
    for (std::size_t element = 0; element < combinations.size(); ++element) {
        for (const Pair& pair : combinations[element]) {
            // If x and y both list "x,y,z", z gets both x and y as makers.
            makers[static_cast<std::size_t>(pair.result)].push_back(static_cast<int>(element));
        }
    }
    Flatten(combinations, _pairs, _pairsStart);
    Flatten(makers, _makers, _makersStart);
    // Built last, because the lookup must cover the finished id list.
    _lookup.Build(_ids);
}

std::optional<int> RecipePairIndex::IndexOf(std::string_view id) const {
    const int index = _lookup.Find(id, _ids);
    if (index < 0) {
        return std::nullopt;
    }
    return index;
}

std::span<const RecipePairIndex::Pair> RecipePairIndex::CombinationsOf(int index) const {
    return RunOf(index, _pairs, _pairsStart);
}

std::span<const int> RecipePairIndex::MakersOf(int result) const {
    return RunOf(result, _makers, _makersStart);
}

int RecipePairIndex::Intern(std::string_view id) {
    const auto found = _indexOf.find(id);
    if (found != _indexOf.end()) {
        return found->second;
    }
    const int index = static_cast<int>(_ids.size());
    _ids.emplace_back(id);
    _indexOf.emplace(std::string(id), index);
    return index;
}

}  // namespace Varnel
