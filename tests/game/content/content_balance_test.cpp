#include "game/content/content_balance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Varnel {
namespace {

// A catalogue that keeps every balance rule: Water, Fire, Earth and Air, then a chain of
// elements each made twice from the two or three before it, every starter pair making one
// of them. Each element is an ingredient of about 2% of the recipes; only the last is a
// dead end, far above tier 60.
struct BalancedCatalogue {
    static constexpr int ELEMENTS = 100;
    ContentModel model;

    BalancedCatalogue() {
        for (int i = 0; i < ELEMENTS; ++i) {
            model.elements.push_back(Element(i, i < 4 ? 1 : i));
        }
        for (int i = 4; i < ELEMENTS; ++i) {
            Recipe(i - 1, i - 2, i);
            Recipe(i - 1, i - 3, i);
        }
        // Starter pairs the chain does not already use (it has Air+Earth and Air+Fire).
        const int pairs[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 1}, {0, 2}, {0, 3}, {1, 2}};
        int result = 10;
        for (const auto& [a, b] : pairs) {
            Recipe(a, b, result++);
        }
    }

    static std::string Id(int i) {
        // B, C, D, E are the starters; the rest are two letters.
        return i < 4 ? std::string(1, char('B' + i))
                     : std::string{char('F' + i / 26), char('A' + i % 26)};
    }
    static ModelElement Element(int i, int tier) {
        ModelElement element;
        element.where = {"elements.tsv", i + 2};
        element.id = Id(i);
        element.name = "Element " + std::to_string(i);
        element.symbolIndex = 1000 + i;
        element.tier = tier;
        return element;
    }
    void Recipe(int a, int b, int result) {
        model.recipes.push_back({{"recipes.tsv", 0}, Id(a), Id(b), Id(result)});
    }
    // A new element made by `recipes` recipes from the middle of the chain, used by none.
    ModelElement& AddUnused(int tier, int recipes) {
        const int i = static_cast<int>(model.elements.size());
        model.elements.push_back(Element(i, tier));
        for (int r = 0; r < recipes; ++r) {
            Recipe(40 + r, 60 + i % 30, i);
        }
        return model.elements.back();
    }
};

std::string Warnings(const ContentModel& model) {
    ContentDiagnostics diagnostics;
    CheckCatalogueBalance(model, diagnostics);
    EXPECT_FALSE(diagnostics.HasErrors());
    std::string text;
    for (const ContentDiagnostic& d : diagnostics.All()) {
        text += d.ToString() + "\n";
    }
    return text;
}

TEST(ContentBalanceTest, ABalancedCatalogueHasNoFindings) {
    EXPECT_EQ(Warnings(BalancedCatalogue().model), "");
}

struct BrokenRule {
    const char* name;
    std::function<void(BalancedCatalogue&)> breakIt;
    const char* expected;  // "" when the change keeps the rules
};

void PrintTo(const BrokenRule& c, std::ostream* os) {
    *os << c.name;
}

class ContentBalanceRuleTest : public ::testing::TestWithParam<BrokenRule> {};

TEST_P(ContentBalanceRuleTest, IsReportedWithTheElement) {
    BalancedCatalogue catalogue;
    GetParam().breakIt(catalogue);
    const std::string warnings = Warnings(catalogue.model);
    if (std::string(GetParam().expected).empty()) {
        EXPECT_EQ(warnings, "");
    } else {
        EXPECT_NE(warnings.find(GetParam().expected), std::string::npos) << warnings;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ContentBalanceRuleTest,
    ::testing::Values(
        BrokenRule{"SharedPicture",
                   [](BalancedCatalogue& c) {
                       c.model.elements[50].symbolIndex = c.model.elements[40].symbolIndex;
                   },
                   "elements.tsv:42: warning: [GO] Element 40 shares its picture  with Element "
                   "50; every element needs a picture of its own"},
        BrokenRule{"OverUsedIngredient",
                   [](BalancedCatalogue& c) {
                       for (int other = 60; other < 64; ++other) {
                           c.Recipe(20, other, 90);
                       }
                   },
                   "[FU] Element 20 is an ingredient of 8 recipes (3.9%); no ingredient may "
                   "pass 3%"},
        BrokenRule{"EarlyDeadEnd", [](BalancedCatalogue& c) { c.AddUnused(12, 2); },
                   "Element 100 (tier 12) is used by no recipe; below tier 60 only marked "
                   "finals may"},
        BrokenRule{"EarlyDeadEndMarkedFinal",
                   [](BalancedCatalogue& c) { c.AddUnused(12, 2).markedFinal = true; }, ""},
        BrokenRule{"LateDeadEnd", [](BalancedCatalogue& c) { c.AddUnused(80, 2); }, ""},
        BrokenRule{"TooManyDeadEnds",
                   [](BalancedCatalogue& c) {
                       for (int i = 0; i < 11; ++i) {
                           c.AddUnused(80, 2);
                       }
                   },
                   "elements.tsv: warning: 12 of 111 elements are used by no recipe; at most 10% "
                   "may be"},
        BrokenRule{"SingleRecipe", [](BalancedCatalogue& c) { c.AddUnused(80, 1); },
                   "Element 100 has 1 recipe(s); every element needs 2 unless marked one-recipe"},
        BrokenRule{"SingleRecipeMarked",
                   [](BalancedCatalogue& c) { c.AddUnused(80, 1).markedOneRecipe = true; }, ""},
        BrokenRule{"StarterPairMakesNothing",
                   [](BalancedCatalogue& c) { c.model.recipes.pop_back(); },
                   "recipes.tsv: warning: [C+D] this pair of starting elements makes nothing"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Varnel
