// The challenge screen over the real play field: what it shows, the intro that holds the
// countdown, the hint pulse, the rewarded hint and extra time, and the way home.
#include <algorithm>

#include "challenge_fixture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/content/view_ids.h"
#include "game/ui/challenge/challenge_mode_menu_animation_ui.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/element/step_ui.h"

namespace Varnel::testing {
namespace {

class ChallengeModeMenuUITest : public ChallengeFixture {
  protected:
    // Looks only at direct children: the badge under the screen's root, then its part named Text.
    // When either is missing the result is a text holding the badge's name, so a comparison fails
    // readably instead of crashing on null.
    std::string TextUnder(const char* badge) const {
        engine::GameObject* root = menu->gameObject();
        for (const auto& child : root->Children()) {
            if (child->name() != badge) {
                continue;
            }
            for (const auto& part : child->Children()) {
                if (part->name() == "Text") {
                    return part->GetComponent<engine::Text>()->text();
                }
            }
        }
        return "<no " + std::string(badge) + ">";
    }
    // Reads the button without a null check, so it needs a hint button that still exists. 1 is its
    // size at rest.
    float HintScale() const { return menu->HintButton()->gameObject()->transform().LocalScale().x; }
};

TEST_F(ChallengeModeMenuUITest, ShowsTheLevelTheClockTheTargetAndTheAttemptsElements) {
    EXPECT_EQ(TextUnder("Level"), "Level 1");
    EXPECT_EQ(TextUnder("ClockBadge"), "60s");
    EXPECT_EQ(TextUnder("TargetBadge"), manager->GetElementInfo(Level(1).targetElementId)->name);
    EXPECT_EQ(menu->GetElementPanelUI()->Datas(), Level(1).elementIdList);
    EXPECT_TRUE(menu->TimeAdsButton()->gameObject()->activeSelf());
    EXPECT_EQ(manager->CurGameMode, EGameMode::Challenge);
}

TEST_F(ChallengeModeMenuUITest, TheIntroHoldsTheCountdownUntilItsBadgesHaveLanded) {
    ASSERT_TRUE(menu->Intro()->IsPlaying());
    Seconds(5.0);
    EXPECT_EQ(Session().time, 60.0f) << "no countdown while the card waits";
    ChallengeModeMenuAnimationUI* intro = menu->Intro();
    Tap(intro->ContinueButton());
    EXPECT_FALSE(intro->Group()->activeSelf()) << "the card goes at once";
    // Timed from the tap: 1.3 s is still short of the 1.4 s settling, 1.5 s is past it, and one
    // second more gives the first tick, 60 to 59.
    Seconds(1.3);
    EXPECT_TRUE(intro->IsPlaying()) << "the badges settle until 1.4 s";
    Seconds(0.2);
    EXPECT_FALSE(intro->IsPlaying());
    Seconds(1.0);
    EXPECT_EQ(Session().time, 59.0f);
}

TEST_F(ChallengeModeMenuUITest, TheBadgesFlyToTheirPlacesOnTheScreen) {
    ChallengeModeMenuAnimationUI* intro = menu->Intro();
    Tap(intro->ContinueButton());
    // Just short of the 1.4 s at which the intro ends, so the badges are caught in flight but
    // nearly home, within one canvas point.
    Seconds(1.38);
    const auto centre = [](const engine::RectTransform* rect) {
        return CentreOf(rect->gameObject());
    };
    for (const char* name : {"ClockBadge", "TargetBadge"}) {
        engine::GameObject* rest = nullptr;
        for (const auto& child : menu->gameObject()->Children()) {
            rest = child->name() == name ? child.get() : rest;
        }
        ASSERT_NE(rest, nullptr);
        const engine::RectTransform* flying =
            std::string(name) == "ClockBadge" ? intro->ClockBadge() : intro->TargetBadge();
        EXPECT_NEAR(centre(flying).x, CentreOf(rest).x, 1.0f) << name;
        EXPECT_NEAR(centre(flying).y, CentreOf(rest).y, 1.0f) << name;
    }
}

TEST_F(ChallengeModeMenuUITest, WithoutTheIntroTheCountdownStartsAtOnce) {
    // Shows the screen again with no intro, which lets the countdown go at once: 60 - 2 = 58.
    menu->SetData(false);
    EXPECT_FALSE(menu->Intro()->IsPlaying());
    Seconds(2.0);
    EXPECT_EQ(Session().time, 58.0f);
    EXPECT_EQ(TextUnder("ClockBadge"), "58s");
}

// The screen keeps its widgets as handles: one that has gone reads as empty, and the
// level plays on without it.
TEST_F(ChallengeModeMenuUITest, AWidgetThatHasGoneLeavesTheRestOfTheScreenWorking) {
    rt.Destroy(menu->HintButton()->gameObject());
    rt.Destroy(menu->TimeAdsButton()->gameObject());
    Frame();
    EXPECT_EQ(menu->HintButton(), nullptr);
    EXPECT_EQ(menu->TimeAdsButton(), nullptr);
    menu->SetData(false);
    menu->UpdateButtonTimeAds();
    Seconds(21.0);  // past the hint delay, which would pulse the hint button
    EXPECT_EQ(Session().time, 39.0f);
    EXPECT_EQ(TextUnder("ClockBadge"), "39s");
}

TEST_F(ChallengeModeMenuUITest, TheHintButtonPulsesAfterTwentySecondsWithoutANewElement) {
    // Counted from the moment the level is shown, the intro included.
    DismissIntro();
    // Dismissing the intro took about 1.5 s, so this makes 18.5 s, under the twenty; two more make
    // 20.5 s and the pulse has begun.
    Seconds(17.0);
    EXPECT_EQ(HintScale(), 1.0f);
    Seconds(2.0);
    EXPECT_GT(HintScale(), 1.0f) << "pulsing";
    // A new element in the attempt puts it back at rest and starts the twenty seconds over.
    const RecipeDic& recipes = config->RecipeUsedInConfig().RecipeData().recipeDic;
    // Tries the attempt's first element with the catalogue's elements until a pair combines. The
    // target is ruled out because crafting it would win the level. The partner need not belong to
    // the attempt.
    const std::string& water = Session().elementList[0];
    for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
        const auto result = RecipeHelper::GetRecipeResult(water, id, recipes);
        if (RecipeHelper::IsCombination(result) && *result != Session().targetElementId) {
            controller->CombineElement(Spawn(water, {-3.0f, 4.0f}), Spawn(id, {0.0f, 0.0f}));
            break;
        }
    }
    // Guards the checks below: it fails if no pair was found or the result was already held.
    ASSERT_GT(Session().elementList.size(), Level(1).elementIdList.size());
    EXPECT_EQ(HintScale(), 1.0f);
    EXPECT_EQ(menu->GetElementPanelUI()->Datas(), Session().elementList);
    // Without the restart the count would stand near 35 s here and the button would pulse;
    // restarted, it is at 15 s.
    Seconds(15.0);
    EXPECT_EQ(HintScale(), 1.0f);
}

TEST_F(ChallengeModeMenuUITest, TheExtraTimeAddsThirtySecondsOncePerAttempt) {
    DismissIntro();
    Seconds(10.0);
    Tap(menu->TimeAdsButton());
    // 60 - 10 + 30 = 80. The ad completes at once in this fixture, so the reward is in as soon as
    // the tap ends.
    EXPECT_EQ(Session().time, 80.0f);
    EXPECT_TRUE(Session().usedAddTimeBooster);
    EXPECT_FALSE(menu->TimeAdsButton()->gameObject()->activeSelf());
    // Showing the screen again keeps the session, whose used flag hides the button; Enter makes a
    // new attempt, where the button is back.
    menu->SetData(false);
    EXPECT_FALSE(menu->TimeAdsButton()->gameObject()->activeSelf()) << "same attempt";
    Enter(1);
    EXPECT_TRUE(menu->TimeAdsButton()->gameObject()->activeSelf()) << "a new attempt";
}

TEST_F(ChallengeModeMenuUITest, TheHintShowsTheLevelsStepsWithTheClockStoppedWhileItIsOpen) {
    DismissIntro();
    Tap(menu->HintButton());
    auto* hint = Shown<HintStepPopup>(HintStepPopup::IDENTIFIER);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->TargetView()->Id(), Level(1).targetElementId);
    EXPECT_EQ(hint->Rows().size(), Level(1).HintStepList.size());
    // The clock is read with the popup open and must stand still for 5 s. After the close it runs
    // again from the same value, so one second costs exactly one.
    const float paused = Session().time;
    Seconds(5.0);
    EXPECT_EQ(Session().time, paused);
    Seconds(1.0);  // past the popup's opening
    Tap(hint->CloseButton());
    Seconds(1.0);
    EXPECT_EQ(Session().time, paused - 1.0f);
}

TEST_F(ChallengeModeMenuUITest, APieceDroppedOnThePanelIsDeleted) {
    DismissIntro();
    // The controller's panel rectangle must be the one the panel's holder occupies on the canvas,
    // or a drop on the visible panel would miss it.
    const engine::Rect panel = *controller->PanelScreenRect();
    EXPECT_EQ(panel, engine::RectTransform::PlacementOf(
                         *menu->GetElementPanelUI()->RectHolder()->gameObject())
                         .CanvasBounds());
    ElementObject* piece = Spawn(Session().elementList[0], {0.0f, 2.0f});
    Drag(piece, Utilities::ScreenToWorld({panel.x + panel.w * 0.5f, panel.y + panel.h * 0.5f}));
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_EQ(log.back(), "end drag " + Session().elementList[0]);
}

TEST_F(ChallengeModeMenuUITest, TheSearchFindsOnlyTheAttemptsElements) {
    DismissIntro();
    ElementPanelUI* panel = menu->GetElementPanelUI();
    // An element the player has that this attempt does not hold.
    std::string outside;
    // The search has to be for a name that exists and is unlocked, so that only the attempt's
    // limits can keep it out of the result.
    for (const std::string& id : user->UnlockedIds()) {
        const auto& attempt = Session().elementList;
        if (std::find(attempt.begin(), attempt.end(), id) == attempt.end()) {
            outside = id;
            break;
        }
    }
    ASSERT_FALSE(outside.empty());
    const std::string inside = Session().elementList.front();
    // The tap gives the field focus, and the text is fed in the frame after it. The result is the
    // panel's list once that frame has run.
    auto search = [&](const std::string& id) {
        TapAt(CentreOf(panel->InputField()->gameObject()));
        const std::string name = manager->GetElementInfo(id)->name;
        Frame([&](engine::Input& in) { in.FeedText(name); });
        return panel->Datas();
    };
    const std::vector<std::string> outsideFound = search(outside);
    EXPECT_TRUE(std::find(outsideFound.begin(), outsideFound.end(), outside) == outsideFound.end())
        << "a search never offers what the attempt lacks";
    // Emptied first, or the second name would be added to the first.
    panel->InputField()->SetText("");
    const std::vector<std::string> insideFound = search(inside);
    EXPECT_FALSE(insideFound.empty());
    EXPECT_TRUE(std::find(insideFound.begin(), insideFound.end(), inside) != insideFound.end());
    // Other names may match as well, so the list is not compared with one id; what matters is that
    // its members all belong to the attempt.
    for (const std::string& id : insideFound) {
        EXPECT_TRUE(std::find(Session().elementList.begin(), Session().elementList.end(), id) !=
                    Session().elementList.end())
            << id;
    }
}

TEST_F(ChallengeModeMenuUITest, HomeLeavesTheModeWithTheFieldCleared) {
    DismissIntro();
    Spawn(Session().elementList[0], {1.0f, 1.0f});
    Tap(menu->HomeButton());
    Frame();
    EXPECT_TRUE(IsShown(ViewIds::HOME_MENU));
    EXPECT_FALSE(IsShown(ChallengeModeMenuUI::IDENTIFIER));
    EXPECT_EQ(PieceCount(), 0u);
}

}  // namespace
}  // namespace Varnel::testing
