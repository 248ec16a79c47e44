/*
 * Checks the lookup of a recipe result, the test that tells a real combination from a marker, and
 * the two getters for raw recipe text. A table maps an id to one string, where semicolons part the
 * entries and commas part the first id, second id and result. The suite sends each row through the
 * same lookup, and the plain tests after it call the other helpers directly on tiny tables.
 */
#include "game/content/recipe_helper.h"

#include <gtest/gtest.h>

namespace Varnel {
namespace {

// In `expected`, nullopt means that no usable entry was found, while an empty string means that an
// entry matched and its result field was blank.
struct ResultCase {
    const char* name;
    RecipeDic table;
    const char* id1;
    const char* id2;
    std::optional<std::string> expected;
};

// CTest lists the case by name instead of its bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class GetRecipeResultTest : public ::testing::TestWithParam<ResultCase> {};

// Only the row stored under id1 is searched, and a pair matches in either order. With
// "B,D,G;C,B,F" and the ids B and C, the entry naming D is passed over and the reversed one gives
// F.
TEST_P(GetRecipeResultTest, FindsTheFirstEntryOfTheFirstId) {
    const ResultCase& c = GetParam();
    EXPECT_EQ(RecipeHelper::GetRecipeResult(c.id1, c.id2, c.table), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetRecipeResultTest,
    ::testing::Values(
        ResultCase{"ReverseOrderEntry", {{"B", "B,D,G;C,B,F"}}, "B", "C", "F"},
        ResultCase{"ForwardOrderEntry", {{"B", "B,D,G;C,B,F"}}, "B", "D", "G"},
        ResultCase{"WholeIdsOnly", {{"B", "B,CD,X"}}, "B", "C", std::nullopt},
        ResultCase{"LongerFirstIdDoesNotMatch", {{"B", "BB,C,X"}}, "B", "C", std::nullopt},
        ResultCase{"OnlySecondIdHasTheEntry", {{"C", "B,C,F"}}, "B", "C", std::nullopt},
        ResultCase{"NoCombinationMarkerIsReturned", {{"B", "B,C,A"}}, "B", "C", "A"},
        ResultCase{"SameElementTwice", {{"B", "B,C,F;B,B,K"}}, "B", "B", "K"},
        ResultCase{"FirstMatchWins", {{"B", "C,B,X;B,C,Y"}}, "B", "C", "X"},
        ResultCase{"EmptyPiecesAreSkipped", {{"B", ";;B,C,F;"}}, "B", "C", "F"},
        ResultCase{"EmptyResultField", {{"B", "B,C,"}}, "B", "C", ""},
        ResultCase{"PieceWithoutResultField", {{"B", "B,C"}}, "B", "C", std::nullopt},
        ResultCase{"ExtraFieldsIgnored", {{"B", "B,C,F,Z"}}, "B", "C", "F"},
        ResultCase{"MissingKey", {}, "B", "C", std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

// A lookup can succeed and still be no combination, since the text "B,C,A" yields "A", which is
// rejected here.
TEST(RecipeHelperTest, IsCombinationRejectsMissingEmptyAndA) {
    EXPECT_FALSE(RecipeHelper::IsCombination(std::nullopt));
    EXPECT_FALSE(RecipeHelper::IsCombination(std::string_view("")));
    EXPECT_FALSE(RecipeHelper::IsCombination(std::string_view("A")));
    EXPECT_TRUE(RecipeHelper::IsCombination(std::string_view("F")));
}

TEST(RecipeHelperTest, UsedInAndCreatedByReturnTheStoredString) {
    const RecipeDic table{{"F", "B,C,F"}};
    EXPECT_EQ(RecipeHelper::GetRecipeCreatedBy("F", table), "B,C,F");
    EXPECT_EQ(RecipeHelper::GetRecipeUsedIn("F", table), "B,C,F");
    EXPECT_EQ(RecipeHelper::GetRecipeUsedIn("G", table), std::nullopt);
}

}  // namespace
}  // namespace Varnel
