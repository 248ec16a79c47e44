#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/id_lookup.h"
#include "game/content/string_keyed.h"

namespace Varnel {

using RecipeDic = OrderedStringMap<std::string>;

// A used-in table turned into numbers once, at load time: every id gets a small index and
// every element the list of partners it combines with. Each partner appears once, with the
// result that RecipeHelper::GetRecipeResult(element, partner) gives (the first matching
// entry of the element's own recipe string), and only when that result really combines.
// Answers equal the string lookups as long as the ids hold no ',' or ';'.
//
// The pairs sit in one flat array (each element's a run of it), as do the makers of every
// result, so a search over them walks memory in order.
class RecipePairIndex {
  public:
    struct Pair {
        int partner = 0;
        int result = 0;
    };

    RecipePairIndex();
    explicit RecipePairIndex(const RecipeDic& recipeUsedIn);

    // Tells indexes apart: a copy keeps its original's, every other index gets its own.
    // Whatever caches numbers of one index compares this to see that it is still that one.
    uint64_t Serial() const { return _serial; }

    int IdCount() const { return static_cast<int>(_ids.size()); }
    std::optional<int> IndexOf(std::string_view id) const;
    const std::string& IdAt(int index) const { return _ids[static_cast<std::size_t>(index)]; }
    // Partners of an element in the order their entries first appear in its recipe string.
    std::span<const Pair> CombinationsOf(int index) const;
    // The elements whose combinations yield `result`, once per such combination.
    std::span<const int> MakersOf(int result) const;

  private:
    int Intern(std::string_view id);
    static uint64_t NextSerial();

    uint64_t _serial = 0;
    std::vector<std::string> _ids;
    OrderedStringMap<int> _indexOf;
    std::vector<Pair> _pairs;            // every element's combinations, element by element
    std::vector<uint32_t> _pairsStart;   // element -> its first pair; one more at the end
    std::vector<int> _makers;            // every result's makers, result by result
    std::vector<uint32_t> _makersStart;  // result -> its first maker; one more at the end
    IdLookup _lookup;                    // over _ids, for IndexOf
};

}  // namespace Varnel
