/*
 * Walks the unlocked elements of the player record and turns the recipe entries stored under them
 * into FoundRecipe values, with the element's own id as the result.
 */
#include "game/progress/found_recipes.h"

#include "game/content/recipe_helper.h"

namespace Varnel {

std::vector<FoundRecipe> FoundRecipesOf(const UserData& user) {
    std::vector<FoundRecipe> found;
    // Held by reference, because `result` views the key and would dangle if the pair were copied.
    for (const auto& unlocked : user.ElementsUnlocked()) {
        const std::string& id = unlocked.first;
        RecipeHelper::ForEachRecipeEntry(unlocked.second.combinationRecipe,
                                         [&](const RecipeEntry& entry) {
                                             found.push_back({id, entry.first, entry.second});
                                         });
    }
    return found;
}

}  // namespace Varnel
