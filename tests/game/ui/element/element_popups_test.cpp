// The new-element, formula and highlight popups, and the element widget itself.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "game/modes/mode_views.h"
#include "game/playfield/utilities.h"
#include "game/ui/element/element_view_fixture.h"
#include "game/ui/element/formula_popup.h"
#include "game/ui/element/highlight_element_popup.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/new_element_popup.h"

namespace Varnel {
namespace {

using ElementPopupsTest = testing::ElementViewFixture;

// The ingredients are handed in by the caller, and the popup has to show exactly those: the
// catalogue's recipe list has no entry for Rain or Plant, yet both cases must work.
TEST_F(ElementPopupsTest, NewElementPopupShowsTheResultItsIngredientsAndItsTier) {
    const struct {
        const char* result;
        const char* first;
        const char* second;
        const char* name;
        const char* tier;
    } cases[] = {
        {"L", "C", "D", "Lava", "Tier 5"},
        {"R", "S", "E", "Rain", "Tier 9"},
        {"P", "M", "R", "Plant", "Tier 12"},
    };
    for (const auto& c : cases) {
        // The popup is opened, filled and closed once per case, so anything left over from the
        // case before would show up in the checks.
        auto* popup = OpenSettled<NewElementPopup>(NewElementPopup::IDENTIFIER);
        ASSERT_NE(popup, nullptr);
        // The endless mode knows the popup only through its interface.
        auto* card = dynamic_cast<INewElementPopup*>(static_cast<Korvane::BaseUIView*>(popup));
        // The pointer was first reduced to the base view, so this cast succeeds only if the object
        // really implements the interface.
        ASSERT_NE(card, nullptr);
        card->Init(c.result, c.first, c.second);
        EXPECT_EQ(popup->Id(), c.result);
        EXPECT_EQ(popup->ResultView()->NameText(), c.name);
        EXPECT_EQ(popup->Ingredient1View()->Id(), c.first);
        EXPECT_EQ(popup->Ingredient2View()->Id(), c.second);
        // The tier is the last number of the catalogue entry: Lava's 5 gives "Tier 5".
        EXPECT_EQ(popup->TierText(), c.tier);
        // The endless mode waits for exactly this: the popup hidden after OK.
        Tap(popup->OkButton());
        EXPECT_FALSE(views->IsSpecificViewShown(NewElementPopup::IDENTIFIER)) << c.name;
    }
}

TEST_F(ElementPopupsTest, FormulaPopupShowsTheHintOnlyWhenItIsGivenOne) {
    const ElementDic& table = config->ElementConfig().ElementData().elementDic;
    auto* popup = OpenSettled<FormulaPopup>(FormulaPopup::IDENTIFIER);
    EXPECT_FALSE(popup->IsGroupShown());  // no hint found: the notice only
    popup->SetData(&table.at("S"), &table.at("B"), &table.at("C"));
    EXPECT_TRUE(popup->IsGroupShown());
    EXPECT_EQ(popup->ResultView()->NameText(), "Steam");
    EXPECT_EQ(popup->Element1View()->NameText(), "Water");
    // 11 is Fire's picture number in the catalogue, so this tells the second ingredient from the
    // first, Water with 10.
    EXPECT_EQ(popup->Element2View()->EmojiText(), SpriteMarkup(11));
    Tap(popup->CloseButton());
    EXPECT_FALSE(views->IsSpecificViewShown(FormulaPopup::IDENTIFIER));
    // Reopened without a hint, the old one is not shown again.
    popup = OpenSettled<FormulaPopup>(FormulaPopup::IDENTIFIER);
    EXPECT_FALSE(popup->IsGroupShown());
}

TEST_F(ElementPopupsTest, HighlightSitsOverThePieceClosesAfterTwoSecondsThenCallsBack) {
    auto* popup = views->Open<HighlightElementPopup>(HighlightElementPopup::IDENTIFIER);
    ASSERT_NE(popup, nullptr);
    int calls = 0;
    // Starts as true, so it can turn false only if the callback ran and found the popup already
    // closed.
    bool shownAtCall = true;
    popup->Init(1.5f, -2.0f, [&] {
        ++calls;
        shownAtCall = views->IsSpecificViewShown(HighlightElementPopup::IDENTIFIER);
    });
    // No frame runs between Init and this check, so Init itself has to place the ring. The
    // expected point comes from the game's own conversion and not from fixed numbers.
    const engine::Vec2 expected = Utilities::WorldToScreen({1.5f, -2.0f});
    EXPECT_FLOAT_EQ(popup->RingCanvasPosition().x, expected.x);
    EXPECT_FLOAT_EQ(popup->RingCanvasPosition().y, expected.y);
    // At 30 frames a second this is 57 frames, just short of the 60 that make two seconds. The 0.2
    // seconds that follow add 6 more and carry the clock past the mark.
    Run(1.9);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(views->IsSpecificViewShown(HighlightElementPopup::IDENTIFIER));
    Run(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shownAtCall);
    // A further three seconds would reveal a timer that fires again.
    Run(3.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(ElementPopupsTest, AClosedHighlightNeverCallsBack) {
    auto* popup = views->Open<HighlightElementPopup>(HighlightElementPopup::IDENTIFIER);
    int calls = 0;
    popup->Init(0.0f, 0.0f, [&] { ++calls; });
    // Closed halfway through its two seconds. The run after it takes the total to three, well past
    // the moment the callback would have been due.
    Run(1.0);
    views->Close(HighlightElementPopup::IDENTIFIER);  // the next piece's highlight
    Run(2.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(ElementPopupsTest, ElementWidgetHidesForNoIdAndKeepsTheNameOfAnUnknownOne) {
    auto* popup = OpenSettled<NewElementPopup>(NewElementPopup::IDENTIFIER);
    ElementUIView* view = popup->Ingredient1View();
    view->SetData(scene->gameManager, "S");
    EXPECT_TRUE(view->IsShown());
    view->SetData(scene->gameManager, "");
    EXPECT_FALSE(view->IsShown());
    // An empty id hides the widget but leaves the old id in place, so Id() alone does not tell
    // whether anything is shown.
    EXPECT_EQ(view->Id(), "S");  // nothing else changes

    // The capture surrounds this one call, so the id found in the log must come from the failed
    // lookup.
    engine::Log::StartCapture();
    view->SetData(scene->gameManager, "Z9");
    const std::string log = engine::Log::StopCapture();
    EXPECT_TRUE(view->IsShown());
    // An unknown id still shows the widget again: there is no catalogue entry to point at, and the
    // id itself stands in for the name.
    EXPECT_EQ(view->Data(), nullptr);
    EXPECT_EQ(view->NameText(), "Z9");
    EXPECT_NE(log.find("Z9"), std::string::npos);

    // The entry form changes the picture and name only.
    const ElementDic& table = config->ElementConfig().ElementData().elementDic;
    // After this form Id() and the name can disagree: the widget reads "Mud" while its id is still
    // "Z9".
    view->SetData(&table.at("M"));
    EXPECT_EQ(view->NameText(), "Mud");
    EXPECT_EQ(view->Id(), "Z9");
    // The cast gives the null a type, which selects the entry form. A null entry leaves the name
    // as it was.
    view->SetData(static_cast<const ElementInfo*>(nullptr));
    EXPECT_EQ(view->NameText(), "Mud");
}

TEST_F(ElementPopupsTest, ATappedElementRunsItsAction) {
    auto* popup = OpenSettled<NewElementPopup>(NewElementPopup::IDENTIFIER);
    int taps = 0;
    // The third argument is the tap action. Tap sends one press and one release to the button's
    // centre, and the pair must count as a single run.
    popup->ResultView()->SetData(scene->gameManager, "L", [&] { ++taps; });
    Tap(popup->ResultView()->GetButton());
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Varnel
