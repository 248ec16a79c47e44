#pragma once

#include <string>
#include <utility>

#include "game/content/recipe_pair_index.h"
#include "game/content/string_keyed.h"

namespace Varnel {

// Element id -> recipe string: entries "ingredient,ingredient,result" joined by ';'.
using RecipeDic = OrderedStringMap<std::string>;

struct RecipeUsedInInfo {
    RecipeDic recipeDic;  // key: one of the two ingredients of each of its entries
};

struct RecipeCreatedByInfo {
    RecipeDic recipeDic;  // key: the result of each of its entries
};

// What every element combines into. Keeps a pair index of its own table, rebuilt whenever
// the table is replaced, so the hint search does not parse recipe strings.
class RecipeUsedInDataSO {
  public:
    static constexpr char SEMICOLON = ';';
    static constexpr char COMMA = ',';

    RecipeUsedInDataSO() = default;
    explicit RecipeUsedInDataSO(RecipeUsedInInfo recipeData) {
        SetRecipeData(std::move(recipeData));
    }

    const RecipeUsedInInfo& RecipeData() const { return _recipeData; }
    void SetRecipeData(RecipeUsedInInfo recipeData) {
        _recipeData = std::move(recipeData);
        _pairIndex = RecipePairIndex(_recipeData.recipeDic);
    }
    const RecipePairIndex& PairIndex() const { return _pairIndex; }

  private:
    RecipeUsedInInfo _recipeData;
    RecipePairIndex _pairIndex;
};

// How every element is made.
class RecipeCreatedByDataSO {
  public:
    static constexpr char SEMICOLON = ';';
    static constexpr char COMMA = ',';

    RecipeCreatedByDataSO() = default;
    RecipeCreatedByDataSO(int recipeCount, RecipeCreatedByInfo recipeData)
        : _recipeCount(recipeCount), _recipeData(std::move(recipeData)) {}

    // As authored; not recounted from the table.
    int RecipeCount() const { return _recipeCount; }
    const RecipeCreatedByInfo& RecipeData() const { return _recipeData; }

  private:
    int _recipeCount = 0;
    RecipeCreatedByInfo _recipeData;
};

}  // namespace Varnel
