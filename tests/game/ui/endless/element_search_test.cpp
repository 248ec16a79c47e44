/*
 * Checks the two functions that turn the player's collection into a list of ids, one keeping the
 * names that contain a text and the other keeping everything. Both get the same five elements, and
 * whole lists are compared, so a wrong order fails as surely as a wrong match.
 */
#include "game/ui/endless/element_search.h"

#include <gtest/gtest.h>

namespace Varnel {
namespace {

ElementSaveDataDic Collection() {
    ElementSaveDataDic unlocked;
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
             {"B", "water"}, {"C", "fire"}, {"S", "shower water"}, {"W", "wave"}, {"X", "swamp"}}) {
        unlocked.insert_or_assign(id, ElementSaveData{name, ""});
    }
    return unlocked;
}

struct SearchCase {
    const char* text;
    std::vector<std::string> ids;
};

class ElementSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ElementSearchTest, FindsNamesContainingTheTextIgnoringCaseInCollectionOrder) {
    EXPECT_EQ(SearchUnlockedIds(Collection(), GetParam().text), GetParam().ids);
}

// "r w" bridges the two words of "shower water". "water " finds nothing, although two names
// contain "water", because both end there without a space.
INSTANTIATE_TEST_SUITE_P(
    Texts, ElementSearchTest,
    ::testing::Values(SearchCase{"", {"B", "C", "S", "W", "X"}},  // every id, as collected
                      SearchCase{"wa", {"B", "S", "W", "X"}},     // start and middle of words
                      SearchCase{"WA", {"B", "S", "W", "X"}},     // capitals match lower case
                      SearchCase{"r w", {"S"}},                   // spaces are characters
                      SearchCase{"water ", {}}, SearchCase{"lava", {}}));

TEST(ElementSearch, AllUnlockedIdsKeepsTheCollectionOrder) {
    EXPECT_EQ(AllUnlockedIds(Collection()), (std::vector<std::string>{"B", "C", "S", "W", "X"}));
    EXPECT_TRUE(AllUnlockedIds({}).empty());
}

}  // namespace
}  // namespace Varnel
