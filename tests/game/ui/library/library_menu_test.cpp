/*
 * Opens the library, the recipe screen and the family tree in a running scene and checks what
 * their rows, search field and notices report. Tests craft elements first, open a screen through
 * the view manager and usually run a frame, then read the outcome from the row views or from the
 * screen's own data list. B, C, D and E are unlocked before any crafting, so a library starts with
 * four elements. They fill rows of three tiles in unlocking order, with crafted ones after them.
 */
#include "game/ui/library/library_menu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/input_field.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/element_view_fixture.h"
#include "game/ui/element/family_tree_popup.h"
#include "game/ui/library/library_cell_view.h"
#include "game/ui/library/recipe_menu.h"
#include "support/log_lines.h"

namespace Varnel {
namespace {

class LibraryMenuTest : public testing::ElementViewFixture {
  protected:
    // Runs one frame after opening so the list can update before a test looks at its cells.
    // Opening again after a close hands back the same menu object, so state left in it by a test
    // is still there unless the menu resets it.
    LibraryMenu* OpenLibrary() {
        auto* menu = views->Open<LibraryMenu>(LibraryMenu::IDENTIFIER);
        rt.Frame(DT);
        return menu;
    }

    // Null when the list has no cell for the index or the cell is of another type. Tiles() checks
    // for that; tests that use the row directly rely on it being present.
    LibraryCellView* Row(LibraryMenu& menu, int index) {
        return dynamic_cast<LibraryCellView*>(menu.Scroller()->GetCellViewAtDataIndex(index));
    }

    // The ids the rows show, "-" for a hidden tile.
    std::vector<std::string> Tiles(LibraryMenu& menu) {
        std::vector<std::string> ids;
        for (int r = 0; r < menu.Scroller()->NumberOfCells(); ++r) {
            LibraryCellView* row = Row(menu, r);
            // A row without a cell view adds nothing to the result, not even "-", so a missing row
            // makes the list shorter instead of looking like hidden tiles.
            for (int k = 0; row && k < row->TileCount(); ++k) {
                ElementUIView* tile = row->Tile(k);
                ids.push_back(tile->IsShown() ? tile->Id() : "-");
            }
        }
        return ids;
    }

    // The text goes in as frame input, not straight into the field, so a test has to tap the
    // search field first to give it focus.
    void Type(const std::string& text) {
        rt.Frame(DT, [text](engine::Input& in) { in.FeedText(text); });
    }
};

TEST_F(LibraryMenuTest, SevenElementsFillThreeRowsTheLastWithOneTile) {
    // Three crafts on top of the starting four make seven, which need three rows: 3 + 3 + 1. The
    // last row keeps its two unused tiles but hides them.
    Craft("S", "B", "C");
    Craft("M", "B", "D");
    Craft("L", "C", "D");
    LibraryMenu* menu = OpenLibrary();
    ASSERT_EQ(menu->Scroller()->NumberOfCells(), 3);
    EXPECT_EQ(Tiles(*menu),
              (std::vector<std::string>{"B", "C", "D", "E", "S", "M", "L", "-", "-"}));
    // The name gives the data range the row could hold, not what it does hold: row 2 starts at 2 *
    // 3 = 6 and ends at 8, though only index 6 exists.
    EXPECT_EQ(Row(*menu, 2)->gameObject()->name(), "Cell 6 to 8");
    EXPECT_FALSE(menu->IsEmptyNoticeShown());
    // The library tutorial points at the second row's second tile.
    ASSERT_NE(menu->GetTutorialElement(), nullptr);
    EXPECT_EQ(menu->GetTutorialElement()->Id(), "S");
}

TEST_F(LibraryMenuTest, TypedSearchKeepsMatchingNamesInUnlockingOrderIgnoringCase) {
    Craft("S", "B", "C");
    Craft("L", "C", "D");
    LibraryMenu* menu = OpenLibrary();
    Tap(menu->SearchField()->gameObject());
    ASSERT_TRUE(menu->SearchField()->IsFocused());
    Type("A");
    // A capital "A" finds Earth (D), Steam (S) and Lava (L) by their small letter and Air (E) by
    // its capital. Fire (C) has none and drops out, and the rest keep their order.
    EXPECT_EQ(menu->Datas(), (std::vector<std::string>{"B", "D", "E", "S", "L"}));
    // Typing appends, so the search is now "At". Steam holds both letters but not side by side,
    // which shows that the text is matched as one piece.
    Type("t");
    EXPECT_EQ(menu->Datas(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Tiles(*menu), (std::vector<std::string>{"B", "-", "-"}));
}

TEST_F(LibraryMenuTest, ASearchMatchingNothingEmptiesTheListUntilCleared) {
    LibraryMenu* menu = OpenLibrary();
    menu->SearchField()->SetText("xyz");
    rt.Frame(DT);
    EXPECT_EQ(menu->Scroller()->NumberOfCells(), 0);
    // No cells may stay active either, or old tiles would remain on screen under the notice.
    EXPECT_EQ(menu->Scroller()->ActiveCellCount(), 0);
    EXPECT_TRUE(menu->IsEmptyNoticeShown());
    menu->SearchField()->SetText("");
    rt.Frame(DT);
    EXPECT_EQ(menu->Datas().size(), 4u);
    EXPECT_FALSE(menu->IsEmptyNoticeShown());
}

TEST_F(LibraryMenuTest, ReopeningClearsTheSearchAndShowsTheTop) {
    // Six crafts make ten unlocked elements, four rows. The ingredients are the same each time
    // because only the unlocked ids matter here.
    for (const char* id : {"S", "M", "L", "R", "P", "G"}) {
        Craft(id, "B", "C");
    }
    LibraryMenu* menu = OpenLibrary();
    menu->Scroller()->SetScrollPosition(menu->Scroller()->ScrollSize());
    // The menu is closed with a search in place and after a move to the end of the list, so a
    // reopening that kept either would fail the checks below.
    menu->SearchField()->SetText("a");
    Tap(menu->BackButton());
    EXPECT_FALSE(views->IsSpecificViewShown(LibraryMenu::IDENTIFIER));

    Craft("E", "B", "C");  // already unlocked: nothing new
    LibraryMenu* again = OpenLibrary();
    // The view is reused, so the cleared search and the scroll position at the top come from the
    // menu's opening, not from a new object.
    EXPECT_EQ(again, menu);
    EXPECT_EQ(again->SearchField()->text(), "");
    EXPECT_EQ(again->Datas().size(), 10u);
    EXPECT_EQ(again->Scroller()->ScrollPosition(), 0.0f);
    EXPECT_EQ(again->Scroller()->FirstVisibleDataIndex(), 0);
}

TEST_F(LibraryMenuTest, ATileOpensItsElementWithTheRecipeThePlayerUsed) {
    Craft("S", "B", "C");
    Craft("L", "C", "D");
    LibraryMenu* menu = OpenLibrary();
    // Row 1, tile 2 is data index 1 * 3 + 2 = 5, the sixth unlocked: B, C, D, E, S, L.
    Tap(Row(*menu, 1)->Tile(2)->GetButton());  // Lava
    Korvane::BaseUIView* shown = nullptr;
    ASSERT_TRUE(views->IsSpecificViewShown(CombinationPopup::IDENTIFIER, shown));
    auto* popup = dynamic_cast<CombinationPopup*>(shown);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Id(), "L");
    // L can also be made from G and C, so Fire and Earth show that the popup took the recipe that
    // was crafted and not just one that exists.
    EXPECT_EQ(popup->Ingredient1View()->NameText(), "Fire");
    EXPECT_EQ(popup->Ingredient2View()->NameText(), "Earth");
    EXPECT_TRUE(popup->IsRightGreyed());
}

// The player record is one of the managers start-up requires, so the list is never
// without it; a search that finds nothing empties it.
TEST_F(LibraryMenuTest, AnEmptyLibraryShowsItsNoticeAndNoRows) {
    LibraryMenu* menu = OpenLibrary();
    EXPECT_FALSE(menu->IsEmptyNoticeShown());
    menu->SearchField()->SetText("nothing is called this");
    // No frame is run between setting the text and reading the results, so the filter has to take
    // effect within SetText.
    EXPECT_TRUE(menu->Datas().empty());
    EXPECT_EQ(menu->Scroller()->NumberOfCells(), 0);
    EXPECT_TRUE(menu->IsEmptyNoticeShown());
    // With no second row there is no tile to point at, and callers must cope with null.
    EXPECT_EQ(menu->GetTutorialElement(), nullptr);
    menu->SearchField()->SetText("");
    EXPECT_FALSE(menu->Datas().empty());
    EXPECT_FALSE(menu->IsEmptyNoticeShown());
}

TEST_F(LibraryMenuTest, GetLastRowCellIsTheSecondTileOfARowOfTwoOrMore) {
    const struct {
        int unlocked;  // the last row holds unlocked - 3 elements
        // With 4 the last row is E alone and gives null. With 5 it is E, S and with 6 it is E, S,
        // M; both give S, so the answer is the second tile and not the last one filled.
        const char* expected;
    } cases[] = {{4, nullptr}, {5, "S"}, {6, "S"}};
    const char* crafted[] = {"S", "M"};
    for (const auto& c : cases) {
        while (static_cast<int>(user->ElementsUnlocked().size()) < c.unlocked) {
            // The unlocked elements carry over from case to case, so each pass adds just what it
            // lacks: at 4 unlocked index 0 crafts S, at 5 index 1 crafts M.
            Craft(crafted[user->ElementsUnlocked().size() - 4], "B", "C");
        }
        LibraryMenu* menu = OpenLibrary();
        ElementUIView* tile = Row(*menu, 1)->GetLastRowCell();
        if (c.expected) {
            ASSERT_NE(tile, nullptr) << c.unlocked;
            EXPECT_EQ(tile->Id(), c.expected);
        } else {
            EXPECT_EQ(tile, nullptr) << c.unlocked;
        }
        menu->CloseSelf(false);
    }
}

TEST_F(LibraryMenuTest, RecipeScreenListsEveryRecipeOrItsNotice) {
    auto* recipes = views->Open<RecipeMenu>(RecipeMenu::IDENTIFIER);
    ASSERT_NE(recipes, nullptr);
    recipes->Init("L");
    rt.Frame(DT);
    EXPECT_EQ(recipes->ElementView()->NameText(), "Lava");
    // Each entry is two ingredients and the result. Nothing was crafted in this test, so the
    // screen lists recipes whether or not the player has used them.
    EXPECT_EQ(recipes->Datas(), (std::vector<std::string>{"C,D,L", "G,C,L"}));
    EXPECT_FALSE(recipes->IsNoRecipesShown());
    EXPECT_EQ(recipes->Scroller()->ActiveCellCount(), 2);

    // Init on the open screen replaces its content. B has no recipe, so the list object itself is
    // switched off and the notice takes its place.
    recipes->Init("B");
    rt.Frame(DT);
    EXPECT_TRUE(recipes->IsNoRecipesShown());
    EXPECT_TRUE(recipes->Datas().empty());
    EXPECT_FALSE(recipes->Scroller()->gameObject()->activeSelf());
    Tap(recipes->BackButton());
    EXPECT_FALSE(views->IsSpecificViewShown(RecipeMenu::IDENTIFIER));
}

// The wheel reaches the list of each scrolling screen: what lies under the pointer in the
// middle of the list is the list or a line of it, not something drawn over it.
TEST_F(LibraryMenuTest, TheWheelReachesTheLibraryTheRecipesAndTheFamilyTree) {
    Craft("S", "B", "C");
    Craft("M", "B", "D");
    // R is made from two elements that are themselves crafted, which gives the family tree more
    // than one level to show.
    Craft("R", "S", "M");
    struct Case {
        const char* what;
        std::function<engine::ScrollList*()> open;
    };
    const Case cases[] = {
        {"library", [&] { return OpenLibrary()->Scroller(); }},
        {"recipes",
         [&] {
             auto* recipes = views->Open<RecipeMenu>(RecipeMenu::IDENTIFIER);
             recipes->Init("L");
             return recipes->Scroller();
         }},
        {"family tree",
         [&] {
             auto* tree = views->Open<FamilyTreePopup>(FamilyTreePopup::IDENTIFIER);
             tree->Init("R");
             return tree->Scroller();
         }},
    };
    for (const Case& c : cases) {
        // Closes what the previous case opened, so that a leftover screen can't be the thing that
        // covers the list.
        for (Korvane::EUILayer layer : {Korvane::EUILayer::Menu, Korvane::EUILayer::Popup}) {
            views->CloseAllInLayer(layer);
        }
        engine::ScrollList* list = c.open();
        ASSERT_NE(list, nullptr) << c.what;
        Run(0.5);
        const engine::Rect r =
            engine::RectTransform::PlacementOf(*list->gameObject()).CanvasBounds();
        // Halfway across, and halfway along the height but at most 120 units in: a height of 1000
        // gives 120, a height of 100 gives 50.
        const engine::Vec2 inside{r.x + r.w * 0.5f, r.y + std::min(r.h * 0.5f, 120.0f)};
        const engine::GameObject* hit = rt.events().TopmostAt(inside);
        // Climbs from the object hit towards the root. A line of the list reaches the list itself;
        // something drawn over it from elsewhere ends at null and fails the check.
        while (hit && hit != list->gameObject()) {
            hit = hit->Parent();
        }
        EXPECT_EQ(hit, list->gameObject()) << c.what << ": something over the list takes the wheel";
    }
}

}  // namespace
}  // namespace Varnel
