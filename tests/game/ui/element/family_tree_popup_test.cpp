// The family tree popup over the element popup: opened by "How I got here" for the shown
// element, its lines (the player's recipes, the tag of what is not found yet), a tap that
// closes and reopens a line, and Close back to the element popup.

#include "game/ui/element/family_tree_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"
#include "framework/comfort/comfort_settings.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/element_view_fixture.h"
#include "game/ui/element/family_tree_look.h"
#include "game/ui/element/family_tree_row_view.h"

namespace Varnel {
namespace {

class FamilyTreePopupTest : public testing::ElementViewFixture {
  protected:
    // Steam = Water + Fire, Mud = Water + Earth, Rain = Steam + Mud; Lava = Fire + Earth or
    // Stone + Fire. The player made Steam, Mud and Rain.
    void SetUp() override {
        ContentTables tables = testing::RecipeCatalogue();
        RecipeUsedInInfo usedIn;
        usedIn.recipeDic.insert_or_assign("B", "B,C,S;B,D,M");
        usedIn.recipeDic.insert_or_assign("C", "B,C,S;C,D,L;G,C,L");
        usedIn.recipeDic.insert_or_assign("D", "B,D,M;C,D,L");
        usedIn.recipeDic.insert_or_assign("S", "S,M,R");
        usedIn.recipeDic.insert_or_assign("M", "S,M,R");
        usedIn.recipeDic.insert_or_assign("G", "G,C,L");
        tables.recipeUsedInConfig = RecipeUsedInDataSO(usedIn);
        config->SetTables(std::move(tables));
        config->Init();
        Craft("S", "B", "C");
        Craft("M", "B", "D");
        Craft("R", "S", "M");
    }

    FamilyTreePopup* ShownTree() const {
        Korvane::BaseUIView* view = nullptr;
        return views->IsSpecificViewShown(FamilyTreePopup::IDENTIFIER, view)
                   ? dynamic_cast<FamilyTreePopup*>(view)
                   : nullptr;
    }

    std::vector<std::string> Names(const FamilyTreePopup& tree) const {
        std::vector<std::string> names;
        for (int row = 0; row < static_cast<int>(tree.Layout().rows.size()); ++row) {
            const FamilyTreeRowView* view = tree.RowView(row);
            names.push_back(view ? view->MarkText() + view->NameText() : "(scrolled out)");
        }
        return names;
    }
};

TEST_F(FamilyTreePopupTest, HowIGotHereOpensTheShownElementsTreeAndCloseGoesBack) {
    auto* element = OpenSettled<CombinationPopup>(CombinationPopup::IDENTIFIER);
    ASSERT_NE(element, nullptr);
    element->Init("R");
    Tap(element->FamilyTreeButton());
    Run(0.5);
    FamilyTreePopup* tree = ShownTree();
    ASSERT_NE(tree, nullptr) << "the family tree opens over the element popup";
    EXPECT_EQ(tree->Id(), "R");
    EXPECT_EQ(tree->SummaryText(), "3 recipes from the four basics, 2 steps deep");
    EXPECT_EQ(Names(*tree), (std::vector<std::string>{"▾Rain", "▾Steam", "Water", "Fire", "▾Mud",
                                                      "Water", "Earth"}));

    // A tap on Steam's line closes it; another opens it again.
    Tap(tree->RowView(1)->gameObject());
    EXPECT_EQ(Names(*tree),
              (std::vector<std::string>{"▾Rain", "▸Steam", "▾Mud", "Water", "Earth"}));
    Tap(tree->RowView(1)->gameObject());
    EXPECT_EQ(tree->Layout().rows.size(), 7u);
    Tap(tree->RowView(2)->gameObject());  // a starting element has nothing to open
    EXPECT_EQ(tree->Layout().rows.size(), 7u);

    Tap(tree->CloseButton());
    Run(0.5);
    EXPECT_EQ(ShownTree(), nullptr);
    EXPECT_TRUE(views->IsSpecificViewShown(CombinationPopup::IDENTIFIER))
        << "closing the tree goes back to the element popup";
}

TEST_F(FamilyTreePopupTest, WhatThePlayerHasNotFoundIsTaggedAndStartingElementsStandAlone) {
    auto* tree = OpenSettled<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER);
    ASSERT_NE(tree, nullptr);
    tree->Init("L");  // not made yet: its recipe stays a secret
    ASSERT_EQ(tree->Layout().rows.size(), 1u);
    ASSERT_NE(tree->RowView(0), nullptr);
    EXPECT_EQ(tree->RowView(0)->TagText(), "not found yet");
    EXPECT_EQ(tree->SummaryText(), "Not found yet");

    tree->Init("B");
    EXPECT_EQ(tree->SummaryText(), "One of the four basics");
    EXPECT_EQ(Names(*tree), (std::vector<std::string>{"Water"}));
    tree->Init("G");  // nothing makes Stone
    EXPECT_EQ(tree->SummaryText(), "No known way to make it");
}

// An element from a pack has a tree, but the ingredients the player has not made show as
// "not found yet", closed for good: the tree never hands out what a hint sells.
TEST_F(FamilyTreePopupTest, AnElementFromAPackShowsItsUnmadeIngredientsWithoutTheirRecipes) {
    user->SetData("");
    ASSERT_TRUE(user->UnlockNewElement("R", true));
    auto* tree = OpenSettled<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER);
    ASSERT_NE(tree, nullptr);
    tree->Init("R");
    EXPECT_EQ(Names(*tree), (std::vector<std::string>{"▾Rain", "Steam", "Mud"}));
    for (int row : {1, 2}) {
        ASSERT_NE(tree->RowView(row), nullptr);
        EXPECT_EQ(tree->RowView(row)->TagText(), "not found yet") << "line " << row;
        Tap(tree->RowView(row)->gameObject());
        EXPECT_EQ(tree->Layout().rows.size(), 3u) << "an unmade line does not open";
    }
    EXPECT_EQ(tree->SummaryText(), "1 recipe from the four basics, 2 steps deep");
}

// The card is as tall as its lines: a basic element's single line gets a short card, a
// longer tree every line it starts with, and the Close button stays on the card.
TEST_F(FamilyTreePopupTest, TheCardIsSizedToItsLines) {
    auto* tree = OpenSettled<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER);
    ASSERT_NE(tree, nullptr);
    struct Case {
        const char* id;
        size_t lines;
    };
    const Case cases[] = {{"B", 1}, {"S", 3}, {"R", 7}, {"B", 1}};
    float previous = 0.0f;
    for (const Case& c : cases) {
        tree->Init(c.id);
        Run(0.1);
        ASSERT_EQ(tree->Layout().rows.size(), c.lines) << c.id;
        const engine::Rect card = engine::RectTransform::PlacementOf(*tree->Card()).CanvasBounds();
        const engine::Rect close =
            engine::RectTransform::PlacementOf(*tree->CloseButton()->gameObject()).CanvasBounds();
        EXPECT_LE(close.Bottom(), card.Bottom() + 0.5f) << c.id;
        EXPECT_GE(close.y, card.y) << c.id;
        for (size_t row = 0; row < c.lines; ++row) {
            const FamilyTreeRowView* view = tree->RowView(static_cast<int>(row));
            ASSERT_NE(view, nullptr) << c.id << " line " << row << " is scrolled out";
            const engine::Rect line =
                engine::RectTransform::PlacementOf(*view->gameObject()).CanvasBounds();
            EXPECT_LE(line.Bottom(), close.y + 0.5f) << c.id << " line " << row;
        }
        if (c.lines == 1) {
            EXPECT_LT(card.h, FamilyTreeLook::MIN_CARD_HEIGHT * 0.7f) << "a basic element";
        } else {
            EXPECT_GT(card.h, previous) << c.id << " grows with its lines";
        }
        previous = card.h;
    }
}

// With larger text the lines grow to hold the picture and the name at their larger size,
// and the card with them; opening and closing lines re-sizes the card.
TEST_F(FamilyTreePopupTest, LinesGrowWithLargerTextAndTheCardFollowsTheLinesShown) {
    struct Measured {
        float line = 0.0f;     // the top line's height
        float picture = 0.0f;  // its picture's box
        float text = 0.0f;     // the taller of its picture's and name's measured line
    };
    std::vector<Measured> measured;
    for (const int percent : {100, 130}) {
        SCOPED_TRACE(percent);
        Korvane::ComfortSettings comfort;
        comfort.SetTextScalePercent(percent);
        const Korvane::ScopedComfortSettings scope(comfort);
        auto* tree = OpenSettled<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER);
        ASSERT_NE(tree, nullptr);
        tree->Init("R");
        Run(0.1);
        const float scale = engine::Text::PlayerScale();
        const FamilyTreeRowView* top = tree->RowView(0);
        ASSERT_NE(top, nullptr);
        const engine::GameObject* emoji = top->gameObject()->FindChild("Emoji");
        ASSERT_NE(emoji, nullptr);
        const float name = engine::TextMetrics::Measure(
                               "Ag", {.size = FamilyTreeLook::NAME_SIZE * scale, .bold = true})
                               .y;
        const float picture =
            engine::TextMetrics::Measure("Ag", {.size = FamilyTreeLook::EMOJI_FONT_SIZE * scale}).y;
        measured.push_back({engine::RectTransform::PlacementOf(*top->gameObject()).CanvasBounds().h,
                            engine::RectTransform::PlacementOf(*emoji).CanvasBounds().h,
                            std::max(name, picture)});

        const auto cardHeight = [&] {
            return engine::RectTransform::PlacementOf(*tree->Card()).CanvasBounds().h;
        };
        const float open = cardHeight();
        tree->Toggle(0);
        Run(0.1);
        ASSERT_EQ(tree->Layout().rows.size(), 1u);
        EXPECT_LT(cardHeight(), open) << "closing the top line shrinks the card";
        tree->Toggle(0);
        Run(0.1);
        EXPECT_FLOAT_EQ(cardHeight(), open) << "opening it again grows it back";
        Tap(tree->CloseButton());
    }
    ASSERT_EQ(measured.size(), 2u);
    EXPECT_FLOAT_EQ(measured[0].line, FamilyTreeLook::ROW_HEIGHT);
    const float grown = measured[1].text - measured[0].text;
    EXPECT_GT(grown, 10.0f);
    EXPECT_GE(measured[1].line - measured[0].line, grown - 0.5f) << "the line grows with its text";
    EXPECT_GE(measured[1].picture - measured[0].picture, grown - 0.5f) << "and its picture";
}

}  // namespace
}  // namespace Varnel
