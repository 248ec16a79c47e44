/*
 * Turns the pair index into a flat list of distinct recipes, then builds two lookups from element
 * to recipe ordinals: those that use it and those that make it. Each lookup is one array of start
 * offsets and one of ordinals, filled by counting, summing and placing, in that order. Slice cuts
 * an element's part out of them.
 */
#include "game/progress/family_tree_catalogue.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace Varnel {
namespace {

// Packs three indices into 21 bits each, so each must be from 0 to 2097151; a larger one would
// spill into its neighbour and make different recipes look equal.
uint64_t Key(int low, int high, int result) {
    return (static_cast<uint64_t>(low) << 42) | (static_cast<uint64_t>(high) << 21) |
           static_cast<uint64_t>(result);
}

}  // namespace

FamilyTreeCatalogue::FamilyTreeCatalogue(const RecipePairIndex& index) : _index(&index) {
    // An upper bound for the reserves, as a recipe listed under both ingredients counts twice.
    size_t listed = 0;
    for (int element = 0; element < index.IdCount(); ++element) {
        listed += index.CombinationsOf(element).size();
    }
    std::unordered_set<uint64_t> seen;
    seen.reserve(listed);
    _recipes.reserve(listed);
    for (int element = 0; element < index.IdCount(); ++element) {
        for (const RecipePairIndex::Pair& pair : index.CombinationsOf(element)) {
            // Ordering the pair makes both listings give the same key: 7 with 3 and 3 with 7 both
            // become 3, 7.
            const auto [low, high] = std::minmax(element, pair.partner);
            if (seen.insert(Key(low, high, pair.result)).second) {
                _recipes.push_back({low, high, pair.result});
            }
        }
    }

    // Counted first, then filled: two flat arrays instead of a vector per element.
    const size_t count = static_cast<size_t>(index.IdCount());
    // Counts go one slot to the right so that the running sum turns them into starts: counts 2, 0,
    // 1 are stored as 0, 2, 0, 1 and become 0, 2, 2, 3.
    _usedBy.starts.assign(count + 1, 0);
    _making.starts.assign(count + 1, 0);
    for (const Recipe& recipe : _recipes) {
        ++_usedBy.starts[static_cast<size_t>(recipe.first) + 1];
        // An element combined with itself is listed once; the filling loop below must make the
        // same test or its positions overrun the counts.
        if (recipe.second != recipe.first) {
            ++_usedBy.starts[static_cast<size_t>(recipe.second) + 1];
        }
        ++_making.starts[static_cast<size_t>(recipe.result) + 1];
    }
    for (size_t e = 0; e < count; ++e) {
        _usedBy.starts[e + 1] += _usedBy.starts[e];
        _making.starts[e + 1] += _making.starts[e];
    }
    _usedBy.ordinals.resize(static_cast<size_t>(_usedBy.starts[count]));
    _making.ordinals.resize(static_cast<size_t>(_making.starts[count]));
    // The next free position of each element, copied so that filling leaves the starts intact.
    std::vector<int> usedAt(_usedBy.starts.begin(), _usedBy.starts.end() - 1);
    std::vector<int> makingAt(_making.starts.begin(), _making.starts.end() - 1);
    for (size_t r = 0; r < _recipes.size(); ++r) {
        const Recipe& recipe = _recipes[r];
        _usedBy.ordinals[static_cast<size_t>(usedAt[static_cast<size_t>(recipe.first)]++)] =
            static_cast<int>(r);
        if (recipe.second != recipe.first) {
            _usedBy.ordinals[static_cast<size_t>(usedAt[static_cast<size_t>(recipe.second)]++)] =
                static_cast<int>(r);
        }
        _making.ordinals[static_cast<size_t>(makingAt[static_cast<size_t>(recipe.result)]++)] =
            static_cast<int>(r);
    }
}

std::span<const int> FamilyTreeCatalogue::Slice(const Groups& groups, int element) {
    // Also covers a default-made catalogue, whose starts are empty, so any element gets an empty
    // span.
    if (element < 0 || static_cast<size_t>(element) + 1 >= groups.starts.size()) {
        return {};
    }
    const auto begin = static_cast<size_t>(groups.starts[static_cast<size_t>(element)]);
    const auto end = static_cast<size_t>(groups.starts[static_cast<size_t>(element) + 1]);
    return {groups.ordinals.data() + begin, end - begin};
}

}  // namespace Varnel
