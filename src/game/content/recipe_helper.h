#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/content/string_keyed.h"

namespace Varnel {

using RecipeDic = OrderedStringMap<std::string>;

// The id a recipe yields when its two ingredients do not combine.
inline constexpr std::string_view NO_COMBINATION_ID = "A";

// One "ingredient,ingredient,result" entry of a recipe string.
struct RecipeEntry {
    std::string_view first;
    std::string_view second;
    std::string_view result;
};

// Lookups on the recipe tables. A missing value (std::nullopt) is "no entry".
namespace RecipeHelper {

// The recipe string stored under `elementId`; the view lives as long as the table.
std::optional<std::string_view> GetRecipeUsedIn(std::string_view elementId,
                                                const RecipeDic& recipeDic);
std::optional<std::string_view> GetRecipeCreatedBy(std::string_view elementId,
                                                   const RecipeDic& recipeDic);

// The result of dropping id1 on id2 (or the reverse), read from id1's used-in entry only:
// the first entry that starts with "id1,id2," or "id2,id1," gives its third field.
std::optional<std::string> GetRecipeResult(std::string_view id1, std::string_view id2,
                                           const RecipeDic& recipeDic);

// A lookup result only combines when it names a real element: not missing, not empty and
// not NO_COMBINATION_ID.
bool IsCombination(std::optional<std::string_view> result);

// Calls `visit` for every entry of a recipe string that has at least three fields, in
// string order. Shorter pieces can never match a lookup and are skipped.
void ForEachRecipeEntry(std::string_view recipes,
                        const std::function<void(const RecipeEntry&)>& visit);

}  // namespace RecipeHelper

}  // namespace Varnel
