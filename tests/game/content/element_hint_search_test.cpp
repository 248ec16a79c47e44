/*
 * Checks the fast hint search against the plain one, which reads the recipe table directly and
 * serves as the reference. Hand-written cases first fix what the right answer is; random tables
 * and the authored catalogue then compare the two searches on far more input. The fast search is
 * asked in two ways: with a list of unlocked ids, and with an UnlockedIdSet that grows by one id
 * at a time. Unlock order matters throughout, so the list and the set must receive the ids in the
 * same order.
 */
#include "game/content/element_hint_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/content/content_builder.h"

namespace Varnel {
namespace {

// Wraps a raw table in the type the fast search takes; the plain search takes the RecipeDic
// itself.
RecipeUsedInDataSO Table(RecipeDic dic) {
    return RecipeUsedInDataSO(RecipeUsedInInfo{std::move(dic)});
}

// The order of the unlocked ids is part of the case, and an empty expected value means that no
// hint may be given.
struct HintCase {
    const char* name;
    RecipeDic table;
    std::vector<std::string> unlocked;
    std::optional<HintPair> expected;
};

// CTest lists the case by name instead of its bytes.
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

class HintSearchTest : public ::testing::TestWithParam<HintCase> {};

// Both searches are held to a written answer, because comparing them with each other would miss a
// mistake they share.
TEST_P(HintSearchTest, FastAndPlainGiveTheSpecifiedPair) {
    const HintCase& c = GetParam();
    EXPECT_EQ(FindHintPairPlain(c.unlocked, c.table), c.expected);
    EXPECT_EQ(FindHintPair(c.unlocked, Table(c.table)), c.expected);
}

// A table value holds "first,second,result" entries split by semicolons. In
// EarliestElementThenEarliestPartner, B,E,G is listed before B,D,F, yet the hint is B, D, F
// because D was unlocked before E. In ShadowedEntryStaysShadowed, B,C,A answers the pair B and C
// with no combination, so the later C,B,F is not reached.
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

// A random small table, junk pieces included, over the ids B..I.
RecipeDic RandomTable(std::mt19937& random) {
    // The last two entries, A and the empty string, stand for no combination. Keys and ingredients
    // use pick(8) and so never get them; results use pick(10) and may.
    const std::vector<std::string> ids{"B", "C", "D", "E", "F", "G", "H", "I", "A", ""};
    auto pick = [&](std::size_t n) { return ids[random() % n]; };
    RecipeDic dic;
    for (int key = 0; key < 6; ++key) {
        std::string recipes;
        // A key gets zero to four entries. About one in eight has no result field, which gives
        // both searches incomplete entries to agree on.
        for (int piece = 0, count = int(random() % 5); piece < count; ++piece) {
            recipes +=
                (piece ? ";" : "") + pick(8) + "," + pick(8) + (random() % 8 ? "," + pick(10) : "");
        }
        // A key drawn twice keeps its later string, so a table has at most six keys and often
        // fewer.
        dic.insert_or_assign(pick(8), recipes);
    }
    return dic;
}

std::vector<std::string> RandomUnlockOrder(std::mt19937& random) {
    std::vector<std::string> unlocked{"B", "C", "D", "E", "F", "G", "H", "I"};
    std::shuffle(unlocked.begin(), unlocked.end(), random);
    return unlocked;
}

// Random small tables against random unlock orders.
TEST(HintSearchTest, FastSearchMatchesThePlainSearchOnRandomTables) {
    // The fixed seed repeats the same run, so the round number in a failure leads back to the same
    // table.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const RecipeDic dic = RandomTable(random);
        std::vector<std::string> unlocked = RandomUnlockOrder(random);
        // Keeps 2 to 8 of the eight shuffled ids, so the resize never has to add one.
        unlocked.resize(2 + random() % 7);
        ASSERT_EQ(FindHintPair(unlocked, Table(dic)), FindHintPairPlain(unlocked, dic))
            << "round " << round;
    }
}

// The set the player record keeps, asked after every unlock; halfway through the table is
// replaced (content loaded again), and the numbers must follow the new one.
TEST(HintSearchTest, SetKeptInStepMatchesThePlainSearchAfterEveryUnlock) {
    std::mt19937 random(13);
    for (int round = 0; round < 500; ++round) {
        const RecipeDic first = RandomTable(random);
        const RecipeDic second = RandomTable(random);
        RecipeUsedInDataSO table = Table(first);
        const std::vector<std::string> order = RandomUnlockOrder(random);
        UnlockedIdSet unlocked;
        for (std::size_t n = 1; n <= order.size(); ++n) {
            // With eight ids the table is replaced just before the fourth is added, when the set
            // has already answered three times from the first table.
            if (n == order.size() / 2) {
                table.SetRecipeData(RecipeUsedInInfo{second});
            }
            unlocked.Add(order[n - 1]);
            // The reference gets the unlocked ids as a fresh list at each step, so it carries
            // nothing over from earlier answers.
            const std::vector<std::string> prefix(order.begin(), order.begin() + long(n));
            ASSERT_EQ(FindHintPair(unlocked, table),
                      FindHintPairPlain(prefix, table.RecipeData().recipeDic))
                << "round " << round << ", " << n << " unlocked";
        }
        // After a clear, the two ids go in as last then first, the reverse of their earlier order,
        // so anything left from before would give a different hint or order.
        unlocked.Clear();
        unlocked.Add(order.back());
        unlocked.Add(order.front());
        ASSERT_EQ(FindHintPair(unlocked, table),
                  FindHintPairPlain({order.back(), order.front()}, table.RecipeData().recipeDic))
            << "round " << round << ", after a clear";
    }
}

// Gives no value when the elements, the recipes or the emoji sheet cannot be loaded, so callers
// must assert on the result before they use the tables.
std::optional<ContentBuild> AuthoredCatalogue() {
    const std::filesystem::path source = std::filesystem::path(ELEMIX_SOURCE_DIR) / "assets";
    const ContentSources sources = LoadContentSources(source / "content");
    engine::EmojiSheet sheet;
    if (!sources.elements || !sources.recipes || !sheet.Load(source / "emoji" / "sheet.tsv")) {
        return std::nullopt;
    }
    return BuildContent(sources, EmojiSheet::FromSheet(sheet));
}

// The real catalogue, unlocked in several orders and amounts.
TEST(HintSearchTest, FastSearchMatchesThePlainSearchOnTheCatalogue) {
    const std::optional<ContentBuild> build = AuthoredCatalogue();
    ASSERT_TRUE(build) << "the authored catalogue does not load";
    // This refers into build, which has to stay alive for as long as the table is used.
    const RecipeUsedInDataSO& table = build->tables.recipeUsedInConfig;

    std::vector<std::string> catalogue;
    for (const ModelElement& element : build->model.elements) {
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

// The whole catalogue unlocked one element at a time, as a game goes.
TEST(HintSearchTest, SetKeptInStepMatchesThePlainSearchOnTheCatalogue) {
    const std::optional<ContentBuild> build = AuthoredCatalogue();
    ASSERT_TRUE(build) << "the authored catalogue does not load";
    const RecipeUsedInDataSO& table = build->tables.recipeUsedInConfig;
    std::vector<std::string> order;
    for (const ModelElement& element : build->model.elements) {
        order.push_back(element.id);
    }
    std::mt19937 random(17);
    // The first four elements keep their place and the rest are shuffled. The catalogue must hold
    // at least four, or the start of the range would lie past the end.
    std::shuffle(order.begin() + 4, order.end(), random);
    UnlockedIdSet unlocked;
    for (std::size_t n = 1; n <= order.size(); ++n) {
        // The id is added on every turn, compared or not, because the set has to go through each
        // unlock just as it would in a game.
        unlocked.Add(order[n - 1]);
        // Early on after every unlock; later the plain search is slow, so now and then.
        if (n <= 60 || n % 200 == 0 || n + 1 >= order.size()) {
            const std::vector<std::string> prefix(order.begin(), order.begin() + long(n));
            ASSERT_EQ(FindHintPair(unlocked, table),
                      FindHintPairPlain(prefix, table.RecipeData().recipeDic))
                << n << " unlocked";
        }
    }
}

}  // namespace
}  // namespace Varnel
