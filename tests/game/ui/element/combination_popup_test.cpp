/*
 * Checks the element popup that pages through what the player has unlocked. Each test starts from
 * six elements in a fixed order, opens the popup on one of them and then drives it with taps that
 * pass through the input system. What is read back is the index, the page text, the arrows' state
 * and the recipe shown beneath the element. The indexes expected here depend on the order of
 * crafting in SetUp, so a new Craft call there moves them. The last test swaps in an empty player
 * record to cover a collection with no pages.
 */
#include "game/ui/element/combination_popup.h"

#include <gtest/gtest.h>

#include "game/ui/element/element_view_fixture.h"
#include "game/ui/element/icon_markup.h"

namespace Varnel {
namespace {

// The base constructor has already given the player the four starting elements by the time SetUp
// runs, so the crafted ones follow them: B is 0, C 1, D 2, E 3, S 4 and M 5.
class CombinationPopupTest : public testing::ElementViewFixture {
  protected:
    // Water, Fire, Earth, Air, then Steam (Water + Fire) and Mud (Water + Earth).
    void SetUp() override {
        // Steam has to come before Mud, since the paging test expects S at index 4 and M at index
        // 5.
        Craft("S", "B", "C");
        Craft("M", "B", "D");
    }

    // Init comes after the opening animation has settled, so a tap made next lands on a button at
    // rest. The result is not checked here: a view that failed to open would be dereferenced at
    // once.
    CombinationPopup* OpenFor(const std::string& id) {
        auto* popup = OpenSettled<CombinationPopup>(CombinationPopup::IDENTIFIER);
        popup->Init(id);
        return popup;
    }
};

TEST_F(CombinationPopupTest, ArrowsPageThroughTheCollectionInUnlockingOrder) {
    CombinationPopup* popup = OpenFor("E");
    ASSERT_NE(popup, nullptr);
    // LastIndex gives the number of elements, 6, and not the index of the last one, which is 5.
    EXPECT_EQ(popup->LastIndex(), 6);
    // Each entry holds the state expected after its press, and "start" presses nothing. The walk
    // goes one press past each end, where the state must stay as it was.
    const struct {
        const char* press;
        int index;
        const char* id;
        bool leftGreyed;
        bool rightGreyed;
    } steps[] = {
        {"start", 3, "E", false, false}, {"right", 4, "S", false, false},
        {"right", 5, "M", false, true},  {"right", 5, "M", false, true},  // greyed: no effect
        {"left", 4, "S", false, false},  {"left", 3, "E", false, false},
        {"left", 2, "D", false, false},  {"left", 1, "C", false, false},
        {"left", 0, "B", true, false},   {"left", 0, "B", true, false},
    };
    for (const auto& s : steps) {
        if (std::string(s.press) == "right") {
            Tap(popup->RightButton());
        } else if (std::string(s.press) == "left") {
            Tap(popup->LeftButton());
        }
        EXPECT_EQ(popup->CurIndex(), s.index) << "after " << s.press << " to " << s.id;
        EXPECT_EQ(popup->Id(), s.id);
        EXPECT_EQ(popup->ElementView()->Id(), s.id);
        EXPECT_EQ(popup->IsLeftGreyed(), s.leftGreyed) << s.id;
        // A greyed arrow must also refuse taps, so the look and the button's interactable flag are
        // checked as a pair.
        EXPECT_EQ(popup->LeftButton()->interactable, !s.leftGreyed) << s.id;
        EXPECT_EQ(popup->IsRightGreyed(), s.rightGreyed) << s.id;
        EXPECT_EQ(popup->RightButton()->interactable, !s.rightGreyed) << s.id;
        // The page text counts from one: index 3 reads "4 / 6".
        EXPECT_EQ(popup->PageText(), std::to_string(s.index + 1) + " / 6");
    }
}

TEST_F(CombinationPopupTest, ShowsTheRecipeByWhichTheElementWasFirstMade) {
    Craft("S", "E", "C");  // a later recipe is not stored over the first
    CombinationPopup* popup = OpenFor("S");
    EXPECT_EQ(popup->ElementView()->NameText(), "Steam");
    // 14 is the picture number the fixture's catalogue gives Steam.
    EXPECT_EQ(popup->ElementView()->EmojiText(), SpriteMarkup(14));
    EXPECT_TRUE(popup->Ingredient1View()->IsShown());
    EXPECT_EQ(popup->Ingredient1View()->NameText(), "Water");
    EXPECT_EQ(popup->Ingredient2View()->NameText(), "Fire");
    EXPECT_TRUE(popup->IsLineShown());

    // Paging to a starting element hides the ingredients and the line.
    Tap(popup->LeftButton());
    EXPECT_EQ(popup->Id(), "E");
    EXPECT_FALSE(popup->Ingredient1View()->IsShown());
    EXPECT_FALSE(popup->Ingredient2View()->IsShown());
    EXPECT_FALSE(popup->IsLineShown());
    // And back: the ingredients come back.
    Tap(popup->RightButton());
    EXPECT_TRUE(popup->Ingredient1View()->IsShown());
    EXPECT_TRUE(popup->IsLineShown());
}

TEST_F(CombinationPopupTest, OpensOnTheFirstOrLastElementWithThatArrowGreyed) {
    CombinationPopup* popup = OpenFor("B");
    EXPECT_TRUE(popup->IsLeftGreyed());
    EXPECT_FALSE(popup->IsRightGreyed());
    // Init on a popup that is already open moves it to the new element and works out both arrows
    // again.
    popup->Init("M");
    EXPECT_FALSE(popup->IsLeftGreyed());
    EXPECT_TRUE(popup->IsRightGreyed());
    // An id the player has not unlocked starts at the first element.
    popup->Init("P");
    EXPECT_EQ(popup->CurIndex(), 0);
    EXPECT_EQ(popup->Id(), "B");
}

TEST_F(CombinationPopupTest, ReopeningResetsThePageToTheTappedElement) {
    CombinationPopup* popup = OpenFor("C");
    Tap(popup->RightButton());
    Tap(popup->CloseButton());
    EXPECT_FALSE(views->IsSpecificViewShown(CombinationPopup::IDENTIFIER));
    CombinationPopup* again = OpenFor("S");
    EXPECT_EQ(again, popup);  // reused from the cache
    // Paging from C had left the popup on D, index 2, so 4 shows that Init replaced the old page.
    EXPECT_EQ(again->CurIndex(), 4);
}

TEST_F(CombinationPopupTest, CloseButtonClosesAtOnceWhenNoInterstitialIsDue) {
    CombinationPopup* popup = OpenFor("S");
    Tap(popup->CloseButton());
    // Tap runs just the press and release frames, so the popup has to be gone by the end of the
    // release.
    EXPECT_FALSE(views->IsSpecificViewShown(CombinationPopup::IDENTIFIER));
}

// The screens always have a player record; one not read from the save yet holds nothing.
TEST_F(CombinationPopupTest, WithNothingUnlockedItShowsAnEmptyPageWithBothArrowsOff) {
    // The old record is destroyed and a frame run before the new one is created. `user` is then
    // pointed at the new record, so it does not keep the old address.
    rt.Destroy(user->gameObject());
    rt.Frame(DT);
    // SetData is not called on this record, unlike in the fixture's constructor, so even the four
    // starting elements are missing.
    user = rt.CreateGameObject("UserData")->AddComponent<UserData>();
    scene.emplace(testing::PlaceSceneContext(rt));  // with the new record
    auto* popup = views->Open<CombinationPopup>(CombinationPopup::IDENTIFIER);
    popup->Init("B");
    // With no elements the count is 0, the id is empty and neither arrow has anywhere to go.
    EXPECT_EQ(popup->LastIndex(), 0);
    EXPECT_EQ(popup->Id(), "");
    EXPECT_TRUE(popup->IsLeftGreyed());
    EXPECT_TRUE(popup->IsRightGreyed());
    EXPECT_FALSE(popup->RightButton()->interactable);
    EXPECT_FALSE(popup->ElementView()->IsShown());
}

}  // namespace
}  // namespace Varnel
