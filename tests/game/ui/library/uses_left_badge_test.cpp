// What an element still holds, as the library and its element popup show it: the badge
// count on each tile (a check mark once done) and the popup's "more to find" and "tried
// with" lines.

#include "game/ui/library/uses_left_badge.h"

#include <gtest/gtest.h>

#include "game/progress/tried_pair_memory.h"
#include "game/progress/uses_left_tracker.h"
#include "game/ui/element/combination_popup.h"
#include "game/ui/element/element_view_fixture.h"
#include "game/ui/library/library_cell_view.h"
#include "game/ui/library/library_menu.h"

namespace Varnel {
namespace {

// Extends the shared view fixture with a table of what each element is used in, a tracker that
// counts the uses left and a memory of failed pairs. The two components are created by the member
// initialisers below, which run before the constructor body, so the body can already use them.
class UsesLeftBadgeTest : public testing::ElementViewFixture {
  protected:
    UsesLeftBadgeTest() {
        ContentTables tables = testing::RecipeCatalogue();
        RecipeUsedInInfo usedIn;
        // Each entry lists an element's recipes, split by semicolons, as ingredient, ingredient,
        // result. B goes into S and M, C into S and L, D into M and L.
        usedIn.recipeDic.insert_or_assign("B", "B,C,S;B,D,M");
        usedIn.recipeDic.insert_or_assign("C", "B,C,S;C,D,L");
        usedIn.recipeDic.insert_or_assign("D", "B,D,M;C,D,L");
        tables.recipeUsedInConfig = RecipeUsedInDataSO(usedIn);
        // The tables have to be in place before Init, which then works from the new ones.
        config->SetTables(std::move(tables));
        config->Init();
        user->SetData("");
        scene.emplace(testing::PlaceSceneContext(rt));  // now with the tracker
        tried->SetData("");
    }

    // Each shown tile's id with its badge text.
    std::vector<std::string> Badges(LibraryMenu& menu) {
        std::vector<std::string> badges;
        for (int r = 0; r < menu.Scroller()->NumberOfCells(); ++r) {
            auto* row = dynamic_cast<LibraryCellView*>(menu.Scroller()->GetCellViewAtDataIndex(r));
            for (int k = 0; row && k < row->TileCount(); ++k) {
                if (row->Tile(k)->IsShown()) {
                    badges.push_back(row->Tile(k)->Id() + " " + row->Badge(k)->Text());
                } else {
                    // The helper also checks hidden tiles: their badge must be off, and they add
                    // no text to the result.
                    EXPECT_FALSE(row->Badge(k)->gameObject()->activeSelf());
                }
            }
        }
        return badges;
    }

    UsesLeftTracker* tracker =
        rt.CreateGameObject("UsesLeftTracker")->AddComponent<UsesLeftTracker>();
    TriedPairMemory* tried =
        rt.CreateGameObject("TriedPairMemory")->AddComponent<TriedPairMemory>();
};

TEST_F(UsesLeftBadgeTest, TilesCountTheRecipesLeftAndTickTheFinishedOnes) {
    Craft("S", "B", "C");
    Craft("M", "B", "D");
    auto* menu = views->Open<LibraryMenu>(LibraryMenu::IDENTIFIER);
    rt.Frame(DT);
    const std::string check = "<sprite index=3288>";
    // B has made both S and M and is done. C still lacks L, and so does D, so each shows 1. E, S
    // and M have no entry in the table and count as finished from the start.
    EXPECT_EQ(Badges(*menu), (std::vector<std::string>{"B " + check, "C 1", "D 1", "E " + check,
                                                       "S " + check, "M " + check}));
}

TEST_F(UsesLeftBadgeTest, ThePopupSaysWhatIsLeftAndWhatWasTriedInVain) {
    Craft("S", "B", "C");
    tried->Remember(EGameMode::Endless, "C", "E");
    // C is the second of this pair and the first of the one above; the popup finds it in either
    // place.
    tried->Remember(EGameMode::Endless, "S", "C");
    tried->Remember(EGameMode::HotMode, "C", "D");  // another mode's table
    auto* popup = views->Open<CombinationPopup>(CombinationPopup::IDENTIFIER);
    popup->Init("C");
    // C is used in S and L, and S is crafted, which leaves one. Earth is absent below because its
    // pair belongs to the other mode.
    EXPECT_EQ(popup->MoreToFindText(), "1 more to find");
    // In unlocking order.
    EXPECT_EQ(popup->TriedWithText(), "Tried with, nothing yet: Air, Steam");
    popup->Init("E");
    EXPECT_EQ(popup->TriedWithText(), "Tried with, nothing yet: Fire");
    // With nothing left to find, the line carries the check mark sprite instead of a count.
    EXPECT_NE(popup->MoreToFindText().find("3288"), std::string::npos);
}

}  // namespace
}  // namespace Varnel
