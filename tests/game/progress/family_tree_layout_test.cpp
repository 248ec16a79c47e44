// The lines of a family tree: depth, leaves at the start, repeats shown once and closed,
// the player's toggles kept by path; and the deepest tree of the game's own catalogue.

#include "game/progress/family_tree_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/paths.h"
#include "game/content/content_json.h"
#include "game/content/content_tables.h"
#include "game/progress/family_tree_fixture.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

// Opens every closed line until none is left: the tree fully unfolded.
FamilyTreeLayout Unfolded(const FamilyTreePlan& plan, int element) {
    FamilyTreeToggles toggles;
    for (;;) {
        FamilyTreeLayout layout = LayOutFamilyTree(plan, element, toggles);
        bool opened = false;
        for (const FamilyTreeRow& row : layout.rows) {
            if (row.made && !row.open) {
                toggles[row.path] = true;
                opened = true;
            }
        }
        if (!opened) {
            return layout;
        }
    }
}

int DeepestLevel(const FamilyTreeLayout& layout) {
    int deepest = -1;
    for (const FamilyTreeRow& row : layout.rows) {
        deepest = std::max(deepest, row.level);
    }
    return deepest;
}

// Every line's ingredients are the two lines under it, first then second, each one level
// deeper; every line that ends is a starting element.
void ExpectWellFormed(const FamilyTreePlan& plan, const FamilyTreeLayout& layout) {
    for (size_t i = 0; i < layout.rows.size(); ++i) {
        const FamilyTreeRow& row = layout.rows[i];
        EXPECT_EQ(static_cast<int>(row.path.size()), row.level);
        if (!row.made) {
            EXPECT_TRUE(plan.IsStarting(row.element)) << "line " << i << " ends off the start";
        }
    }
}

class FamilyTreeLayoutTest : public ::testing::Test, protected testing::FamilyTreeFixture {
  protected:
    std::vector<std::string> Lines(const FamilyTreeLayout& layout) const {
        std::vector<std::string> lines;
        for (const FamilyTreeRow& row : layout.rows) {
            lines.push_back(std::string(static_cast<size_t>(row.level), ' ') + IdOf(row.element) +
                            (row.repeat ? "^" : "") + (row.made && !row.open ? "+" : ""));
        }
        return lines;
    }
};

TEST_F(FamilyTreeLayoutTest, EachElementOpensWhereItFirstShowsAndRepeatsStayClosed) {
    const FamilyTreePlan plan = Plan({{"S", "D", "E"}});
    // Q = X + Y; X = S + M; Y = X + Z; Z = E + S; S = D + E (the player's); M = B + D.
    const FamilyTreeLayout layout = LayOutFamilyTree(plan, At("Q"));
    ASSERT_FALSE(layout.rows.empty());
    EXPECT_EQ(layout.rows.front().element, At("Q"));
    EXPECT_EQ(layout.depth, 4);
    EXPECT_EQ(layout.recipeCount, 6);  // Q, X, Y, Z, S, M
    std::vector<std::string> repeated;
    for (const FamilyTreeRow& row : layout.rows) {
        if (!row.repeat) {
            continue;
        }
        repeated.push_back(IdOf(row.element));
        EXPECT_FALSE(row.open);
        ASSERT_GE(row.firstRow, 0);
        const FamilyTreeRow& first = layout.rows[static_cast<size_t>(row.firstRow)];
        EXPECT_EQ(first.element, row.element);
        EXPECT_TRUE(first.open);
        EXPECT_EQ(first.found, row.found);
    }
    EXPECT_EQ(repeated, (std::vector<std::string>{"X", "S"})) << "X under Y, S under Z";
    const auto steam =
        std::find_if(layout.rows.begin(), layout.rows.end(),
                     [&](const FamilyTreeRow& row) { return row.element == At("S"); });
    ASSERT_NE(steam, layout.rows.end());
    EXPECT_TRUE(steam->found);
    EXPECT_FALSE(layout.rows.front().found);
    ExpectWellFormed(plan, layout);
}

TEST_F(FamilyTreeLayoutTest, ToggledLinesKeepTheirStateByPath) {
    const FamilyTreePlan plan = Plan();
    const FamilyTreeLayout folded = LayOutFamilyTree(plan, At("X"));
    EXPECT_EQ(Lines(folded),
              (std::vector<std::string>{"X", " S", "  B", "  C", " M", "  B", "  D"}));

    // Closing S hides its two lines; opening it again brings them back.
    FamilyTreeToggles toggles{{"0", false}};
    EXPECT_EQ(Lines(LayOutFamilyTree(plan, At("X"), toggles)),
              (std::vector<std::string>{"X", " S+", " M", "  B", "  D"}));
    toggles["0"] = true;
    EXPECT_EQ(Lines(LayOutFamilyTree(plan, At("X"), toggles)), Lines(folded));
    // A closed top shows one line.
    EXPECT_EQ(Lines(LayOutFamilyTree(plan, At("X"), {{"", false}})),
              (std::vector<std::string>{"X+"}));
}

TEST_F(FamilyTreeLayoutTest, ARepeatOpensInPlaceAndTheFullTreeEndsAtTheStart) {
    const FamilyTreePlan plan = Plan();
    const FamilyTreeLayout layout = LayOutFamilyTree(plan, At("Y"));
    // Y = X + Z; X = S + M; Z = E + S: the second S repeats.
    const auto repeat = std::find_if(layout.rows.begin(), layout.rows.end(),
                                     [](const FamilyTreeRow& row) { return row.repeat; });
    ASSERT_NE(repeat, layout.rows.end());
    EXPECT_EQ(repeat->element, At("S"));
    const FamilyTreeLayout opened = LayOutFamilyTree(plan, At("Y"), {{repeat->path, true}});
    EXPECT_EQ(opened.rows.size(), layout.rows.size() + 2);

    const FamilyTreeLayout unfolded = Unfolded(plan, At("Y"));
    EXPECT_EQ(DeepestLevel(unfolded), unfolded.depth);
    ExpectWellFormed(plan, unfolded);
}

// An element the player has not made shows as a closed line that cannot open, wherever it
// stands, and the recipes under it are neither shown nor counted.
TEST_F(FamilyTreeLayoutTest, UnfoundElementsShowNoRecipe) {
    const FamilyTreePlan plan = Plan();
    struct Case {
        const char* what;
        std::vector<const char*> unfound;
        std::vector<std::string> lines;
        int recipes;
    };
    const Case cases[] = {
        {"all found", {}, {"X", " S", "  B", "  C", " M", "  B", "  D"}, 3},
        {"an ingredient unfound", {"S"}, {"X", " S", " M", "  B", "  D"}, 2},
        {"both unfound", {"S", "M"}, {"X", " S", " M"}, 1},
        {"the top unfound", {"X"}, {"X"}, 0},
    };
    for (const Case& c : cases) {
        FamilyTreeUnfound unfound(static_cast<size_t>(plan.ElementCount()), 0);
        for (const char* id : c.unfound) {
            unfound[static_cast<size_t>(At(id))] = 1;
        }
        // Even a toggle kept from before cannot open an unfound line.
        const FamilyTreeLayout layout = LayOutFamilyTree(plan, At("X"), {{"0", true}}, unfound);
        EXPECT_EQ(Lines(layout), c.lines) << c.what;
        EXPECT_EQ(layout.recipeCount, c.recipes) << c.what;
        for (const FamilyTreeRow& row : layout.rows) {
            EXPECT_EQ(row.unfound, unfound[static_cast<size_t>(row.element)] != 0) << c.what;
            EXPECT_FALSE(row.unfound && (row.made || row.open || row.found)) << c.what;
        }
    }
}

TEST_F(FamilyTreeLayoutTest, StartingUnreachableAndUnknownElementsShowOneLineOrNone) {
    const FamilyTreePlan plan = Plan();
    const FamilyTreeLayout basic = LayOutFamilyTree(plan, At("B"));
    ASSERT_EQ(basic.rows.size(), 1u);
    EXPECT_FALSE(basic.rows[0].made);
    EXPECT_EQ(basic.depth, 0);
    EXPECT_EQ(basic.recipeCount, 0);

    const FamilyTreeLayout lost = LayOutFamilyTree(plan, At("W"));
    ASSERT_EQ(lost.rows.size(), 1u);
    EXPECT_EQ(lost.depth, -1);
    EXPECT_FALSE(lost.rows[0].made);

    EXPECT_TRUE(LayOutFamilyTree(plan, -1).rows.empty());
    EXPECT_TRUE(LayOutFamilyTree(plan, plan.ElementCount()).rows.empty());
    EXPECT_TRUE(LayOutFamilyTree(FamilyTreePlan(), 0).rows.empty());
}

TEST(FamilyTreeLayoutRealCatalogueTest, TheDeepestTreeUnfoldsToItsDepthAndEndsAtTheStart) {
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    ContentTables tables;
    ASSERT_TRUE(LoadContentTables(engine::Paths::ContentDir(), tables));
    const RecipePairIndex& index = tables.recipeUsedInConfig.PairIndex();
    const FamilyTreePlan plan(FamilyTreeCatalogue(index), Define::TIER_1_ELEMENTS, {});
    int deepest = 0;
    for (int element = 1; element < plan.ElementCount(); ++element) {
        if (plan.ChoiceOf(element).depth > plan.ChoiceOf(deepest).depth) {
            deepest = element;
        }
    }
    const FamilyTreeLayout folded = LayOutFamilyTree(plan, deepest);
    ExpectWellFormed(plan, folded);
    // Each recipe opens once: its line and its two ingredients' lines.
    EXPECT_EQ(folded.rows.size(), static_cast<size_t>(2 * folded.recipeCount + 1));
    const FamilyTreeLayout unfolded = Unfolded(plan, deepest);
    EXPECT_EQ(DeepestLevel(unfolded), plan.ChoiceOf(deepest).depth);
    EXPECT_GT(unfolded.rows.size(), folded.rows.size()) << "repeats fold whole sub-trees away";
    ExpectWellFormed(plan, unfolded);
}

}  // namespace
}  // namespace Varnel
