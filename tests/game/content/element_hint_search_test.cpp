#include "game/content/element_hint_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/content/content_builder.h"

namespace Varnel {
namespace {

RecipeUsedInDataSO Table(RecipeDic dic) {
    return RecipeUsedInDataSO(RecipeUsedInInfo{std::move(dic)});
}

struct HintCase {
    const char* name;
    RecipeDic table;
    std::vector<std::string> unlocked;
    std::optional<HintPair> expected;
};

// CTest lists the case by name instead of its bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class HintSearchTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintSearchTest, FastAndPlainGiveTheSpecifiedPair) {
    const HintCase& c = GetParam();
    EXPECT_EQ(FindHintPairPlain(c.unlocked, c.table), c.expected);
    EXPECT_EQ(FindHintPair(c.unlocked, Table(c.table)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintSearchTest,
    ::testing::Values(
        HintCase{"OneUnlockedElementGetsNoHint", {{"B", "B,B,F"}}, {"B"}, std::nullopt},
        HintCase{"EarliestElementThenEarliestPartner",
                 {{"B", "B,E,G;B,D,F"}, {"C", "C,D,H"}},
                 {"B", "C", "D", "E"},
                 HintPair{"B", "D", "F"}},
        HintCase{"ElementWithItself", {{"B", "B,C,G;B,B,F"}}, {"B", "C"}, HintPair{"B", "B", "F"}},
        HintCase{"LastElementIsNotTriedWithItself", {{"C", "C,C,F"}}, {"B", "C"}, std::nullopt},
        HintCase{"OnlyTheFirstIdsEntryIsRead", {{"C", "B,C,F"}}, {"B", "C"}, std::nullopt},
        HintCase{
            "ReverseEntryUnderTheFirstId", {{"C", "B,C,F"}}, {"C", "B"}, HintPair{"C", "B", "F"}},
        HintCase{"NoCombinationIsNeverAHint", {{"B", "B,C,A;B,D,"}}, {"B", "C", "D"}, std::nullopt},
        HintCase{"ShadowedEntryStaysShadowed", {{"B", "B,C,A;C,B,F"}}, {"B", "C"}, std::nullopt},
        HintCase{"UnlockedResultsAreSkipped",
                 {{"B", "B,C,D;B,E,F"}},
                 {"B", "C", "D", "E"},
                 HintPair{"B", "E", "F"}},
        HintCase{"AllResultsUnlocked", {{"B", "B,C,D"}}, {"B", "C", "D"}, std::nullopt},
        // The literal rule splits "D,B,C,F" into four fields and answers the third.
        HintCase{"IdsWithSeparatorsFollowThePlainRule",
                 {{"B,C", "D,B,C,F"}},
                 {"B,C", "D"},
                 HintPair{"B,C", "D", "C"}}),
    [](const auto& param) { return std::string(param.param.name); });

// Random small tables, junk pieces included, against random unlock orders.
TEST(HintSearchTest, FastSearchMatchesThePlainSearchOnRandomTables) {
    std::mt19937 random(7);
    const std::vector<std::string> ids{"B", "C", "D", "E", "F", "G", "H", "I", "A", ""};
    auto pick = [&](std::size_t n) { return ids[random() % n]; };
    for (int round = 0; round < 2000; ++round) {
        RecipeDic dic;
        for (int key = 0; key < 6; ++key) {
            std::string recipes;
            for (int piece = 0, count = int(random() % 5); piece < count; ++piece) {
                recipes += (piece ? ";" : "") + pick(8) + "," + pick(8) +
                           (random() % 8 ? "," + pick(10) : "");
            }
            dic.insert_or_assign(pick(8), recipes);
        }
        std::vector<std::string> unlocked(ids.begin(), ids.begin() + 8);
        std::shuffle(unlocked.begin(), unlocked.end(), random);
        unlocked.resize(2 + random() % 7);
        ASSERT_EQ(FindHintPair(unlocked, Table(dic)), FindHintPairPlain(unlocked, dic))
            << "round " << round;
    }
}

// The real catalogue, unlocked in several orders and amounts.
TEST(HintSearchTest, FastSearchMatchesThePlainSearchOnTheCatalogue) {
    const std::filesystem::path source = std::filesystem::path(ELEMIX_SOURCE_DIR) / "assets";
    const ContentSources sources = LoadContentSources(source / "content");
    engine::EmojiSheet sheet;
    if (!sources.elements || !sources.recipes || !sheet.Load(source / "emoji" / "sheet.tsv")) {
        FAIL() << "the authored catalogue does not load";
    }
    const ContentBuild build = BuildContent(sources, EmojiSheet::FromSheet(sheet));
    const RecipeUsedInDataSO& table = build.tables.recipeUsedInConfig;

    std::vector<std::string> catalogue;
    for (const ModelElement& element : build.model.elements) {
        catalogue.push_back(element.id);
    }
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        std::vector<std::string> unlocked = catalogue;
        if (round > 0) {
            std::shuffle(unlocked.begin(), unlocked.end(), random);
        }
        // Everything but the last, then ever smaller random subsets.
        unlocked.resize(round == 0 ? unlocked.size() - 1 : 4 + random() % unlocked.size());
        ASSERT_EQ(FindHintPair(unlocked, table),
                  FindHintPairPlain(unlocked, table.RecipeData().recipeDic))
            << "round " << round;
    }
}

}  // namespace
}  // namespace Varnel
