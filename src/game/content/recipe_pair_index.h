#pragma once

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
class RecipePairIndex {
  public:
    struct Pair {
        int partner = 0;
        int result = 0;
    };

    RecipePairIndex() = default;
    explicit RecipePairIndex(const RecipeDic& recipeUsedIn);

    int IdCount() const { return static_cast<int>(_ids.size()); }
    std::optional<int> IndexOf(std::string_view id) const;
    const std::string& IdAt(int index) const { return _ids[static_cast<std::size_t>(index)]; }
    // Partners of an element in the order their entries first appear in its recipe string.
    std::span<const Pair> CombinationsOf(int index) const;

  private:
    int Intern(std::string_view id);

    std::vector<std::string> _ids;
    OrderedStringMap<int> _indexOf;
    std::vector<std::vector<Pair>> _combinations;  // by element index
    IdLookup _lookup;                              // over _ids, for IndexOf
};

}  // namespace Varnel
