// The recipes of a pair index as the family tree walks them: each once, found from both
// ingredients and from the result.

#include "game/progress/family_tree_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/family_tree_fixture.h"

namespace Varnel {
namespace {

// Checks the catalogue built from the fixture's small pair index, looking recipes up by result and
// by ingredient. Lookups hand back ordinals into the recipe list, which Named turns into sorted
// text, so the expectations depend neither on the catalogue's order nor on its numbering.
class FamilyTreeCatalogueTest : public ::testing::Test, protected testing::FamilyTreeFixture {
  protected:
    // "first+second=result" for each of `ordinals`, sorted.
    std::vector<std::string> Named(std::span<const int> ordinals) const {
        std::vector<std::string> named;
        for (const int r : ordinals) {
            const FamilyTreeCatalogue::Recipe& recipe = catalogue.Recipes()[static_cast<size_t>(r)];
            std::string first = IdOf(recipe.first);
            std::string second = IdOf(recipe.second);
            // Within a recipe the ingredients are ordered by element index, which need not follow
            // the ids, so they are put in text order here: X and B read as "B+X".
            if (second < first) {
                std::swap(first, second);
            }
            named.push_back(first + "+" + second + "=" + IdOf(recipe.result));
        }
        std::sort(named.begin(), named.end());
        return named;
    }
};

TEST_F(FamilyTreeCatalogueTest, ListsEachRecipeOnceUnderItsIngredientsAndItsResult) {
    // The index is built from a table naming each recipe under both ingredients, so the 12 recipes
    // are entered 24 times and must still come out as 12.
    EXPECT_EQ(catalogue.Recipes().size(), testing::TinyRecipes().size());
    for (const FamilyTreeCatalogue::Recipe& recipe : catalogue.Recipes()) {
        EXPECT_LE(recipe.first, recipe.second);
    }
    EXPECT_EQ(Named(catalogue.Making(At("S"))),
              (std::vector<std::string>{"B+C=S", "B+X=S", "D+E=S"}));
    EXPECT_EQ(Named(catalogue.UsedBy(At("U"))), (std::vector<std::string>{"B+U=U", "C+U=W"}));
    EXPECT_EQ(Named(catalogue.UsedBy(At("Q"))), std::vector<std::string>{}) << "used in nothing";
    // Elements out of range, one below the first and one past the last, give an empty list.
    EXPECT_TRUE(catalogue.Making(-1).empty());
    EXPECT_TRUE(catalogue.Making(catalogue.ElementCount()).empty());
    EXPECT_EQ(FamilyTreeCatalogue().ElementCount(), 0);
}

}  // namespace
}  // namespace Varnel
