// The challenge's result popups and what each of their buttons leads to: continue after a
// rewarded video, replay, next level with the rating and the hot craft offer, and home.
#include "challenge_fixture.h"
#include "game/content/view_ids.h"
#include "game/ui/challenge/challenge_mode_lose_popup_ui.h"
#include "game/ui/challenge/challenge_mode_win_popup_ui.h"
#include "game/ui/element/element_ui_view.h"
#include "game/ui/popups/unlock_hot_mode_popup_ui.h"

namespace Varnel::testing {
namespace {

using EState = ChallengeMode::EState;

class ChallengePopupsTest : public ChallengeFixture {
  protected:
    // Plays the attempt until the clock runs out; returns the lose popup.
    ChallengeModeLosePopupUI* Lose(double seconds = 62.0) {
        // Goes past the intro directly rather than by a tap. The default 62 s covers the 1.4 s
        // settling and the 60 s countdown; a caller that gained 30 s more asks for 92.
        if (menu->Intro()->IsPlaying()) {
            menu->Intro()->OnContinueClicked();
        }
        Seconds(seconds);
        auto* popup = Shown<ChallengeModeLosePopupUI>(ChallengeModeLosePopupUI::IDENTIFIER);
        // An EXPECT because gtest's ASSERT needs a void function, so the popup returned can be
        // null.
        EXPECT_NE(popup, nullptr);
        Seconds(1.0);  // past its opening
        return popup;
    }
    // Needs an intro still waiting, as a new attempt has. The 1.5 s let the badges land before the
    // target is crafted, and the last second takes the popup past its opening.
    ChallengeModeWinPopupUI* Win(int level) {
        menu->Intro()->OnContinueClicked();
        Seconds(1.5);
        CraftTarget(level);
        auto* popup = Shown<ChallengeModeWinPopupUI>(ChallengeModeWinPopupUI::IDENTIFIER);
        EXPECT_NE(popup, nullptr);
        Seconds(1.0);
        return popup;
    }
    // Leaves the key that is present once the rating popup has been shown, so Next goes past the
    // rating question.
    void MarkRated() { prefs.SetInt(RateUsPopup::DONE_RATE_KEY, 0); }
    // Next on the win popup, then the screen of the new attempt.
    void Next(ChallengeModeWinPopupUI* popup) {
        Tap(popup->NextButton());
        Frame();
        // The pointers belong to the old attempt and are fetched again. Nothing is asserted here,
        // since a rating or offer popup may come up first; the caller then fetches them once more
        // after closing it.
        menu = Shown<ChallengeModeMenuUI>(ChallengeModeMenuUI::IDENTIFIER);
        mode = ChallengeMode::OfPlayField();
    }
};

TEST_F(ChallengePopupsTest, ContinuePlaysOnFromSixtyWithThePiecesOnTheField) {
    ElementObject* kept = Spawn(Session().elementList[0], {1.0f, 1.0f});
    ChallengeModeLosePopupUI* popup = Lose();
    Tap(popup->ContinueButton());
    EXPECT_FALSE(IsShown(ChallengeModeLosePopupUI::IDENTIFIER));
    EXPECT_EQ(Session().state, EState::Playing);
    EXPECT_EQ(Session().time, 60.0f);
    // The same object, not a copy: a continue leaves the field as it was.
    EXPECT_EQ(controller->Pieces(), std::vector<ElementObject*>{kept});
    EXPECT_FALSE(menu->Intro()->IsPlaying()) << "no intro after a revive";
    Seconds(1.0);
    EXPECT_EQ(Session().time, 59.0f);
}

TEST_F(ChallengePopupsTest, ReplayStartsTheLevelAfreshWithTheBoosterBack) {
    Spawn(Session().elementList[0], {1.0f, 1.0f});
    menu->Intro()->OnContinueClicked();
    Seconds(1.5);
    Tap(menu->TimeAdsButton());
    // The booster raised the clock by 30 s, so at most 60 + 30 = 90 s remain, and 92 runs them
    // out.
    ChallengeModeLosePopupUI* popup = Lose(92.0);
    ASSERT_NE(popup, nullptr);
    Tap(popup->ReplayButton());
    menu = Shown<ChallengeModeMenuUI>(ChallengeModeMenuUI::IDENTIFIER);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Session().state, EState::Playing);
    EXPECT_EQ(Session().time, 60.0f);
    EXPECT_FALSE(Session().usedAddTimeBooster);
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_EQ(challenge->CurLevel(), 1);
    EXPECT_TRUE(menu->Intro()->IsPlaying());
}

TEST_F(ChallengePopupsTest, HomeFromEitherResultLeavesTheMode) {
    Tap(Lose()->HomeButton());
    Frame();
    EXPECT_TRUE(IsShown(ViewIds::HOME_MENU));
    EXPECT_FALSE(IsShown(ChallengeModeMenuUI::IDENTIFIER));
    EXPECT_FALSE(IsShown(ChallengeModeLosePopupUI::IDENTIFIER));

    // The first half left the home screen open. It is closed before the new attempt so that the
    // later check sees it opened by the win popup's own button.
    views->Close(ViewIds::HOME_MENU);
    Enter(1);
    Tap(Win(1)->HomeButton());
    Frame();
    EXPECT_TRUE(IsShown(ViewIds::HOME_MENU));
    EXPECT_FALSE(IsShown(ChallengeModeMenuUI::IDENTIFIER));
    EXPECT_FALSE(IsShown(ChallengeModeWinPopupUI::IDENTIFIER));
    // The win itself moves the level on: Next was not pressed.
    EXPECT_EQ(challenge->CurLevel(), 2);
}

TEST_F(ChallengePopupsTest, TheWinShowsTheTargetAndNextAsksForARatingOnceThenPlaysOn) {
    ChallengeModeWinPopupUI* popup = Win(1);
    EXPECT_EQ(popup->TargetView()->Id(), Level(1).targetElementId);
    Next(popup);
    EXPECT_FALSE(IsShown(ChallengeModeWinPopupUI::IDENTIFIER));
    auto* rate = Shown<RateUsPopup>(RateUsPopup::IDENTIFIER);
    ASSERT_NE(rate, nullptr) << "the first Next asks for a rating";
    // The key is already there while the popup is open, before any answer, so closing it without
    // rating still counts as asked.
    EXPECT_TRUE(prefs.HasKey(RateUsPopup::DONE_RATE_KEY));
    Seconds(1.0);
    Tap(rate->CloseButton());
    Frames(2);
    menu = Shown<ChallengeModeMenuUI>(ChallengeModeMenuUI::IDENTIFIER);
    mode = ChallengeMode::OfPlayField();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Session().level, 2);
    EXPECT_TRUE(menu->Intro()->IsPlaying());

    Next(Win(2));
    EXPECT_FALSE(IsShown(RateUsPopup::IDENTIFIER)) << "asked once per install";
}

struct OfferCase {
    const char* name;
    bool accept;
};

class HotModeOfferTest : public ChallengePopupsTest,
                         public ::testing::WithParamInterface<OfferCase> {};

TEST_P(HotModeOfferTest, TheSecondWinOffersHotCraft) {
    // Without this the first Next would stop at the rating popup and the second win could not be
    // played.
    MarkRated();
    Next(Win(1));
    Next(Win(2));
    auto* offer = Shown<UnlockHotModePopupUI>(ViewIds::UNLOCK_HOT_MODE_POPUP_UI);
    ASSERT_NE(offer, nullptr);
    Seconds(1.0);
    if (GetParam().accept) {
        Tap(offer->OkButton());
        Frames(3);
        EXPECT_TRUE(hot->IsUnlockMode());
        EXPECT_TRUE(IsShown(ViewIds::HOME_MENU)) << "no hot craft screen in this build yet";
        EXPECT_FALSE(IsShown(ChallengeModeMenuUI::IDENTIFIER));
        EXPECT_FALSE(IsShown(ChallengeModeWinPopupUI::IDENTIFIER));
        EXPECT_FALSE(IsShown(ViewIds::UNLOCK_HOT_MODE_POPUP_UI));
        // Several views closed in a row, and input must be free again afterwards.
        EXPECT_TRUE(views->CanInteract());
    } else {
        Tap(offer->CloseButton());
        Frames(3);
        EXPECT_FALSE(hot->IsUnlockMode()) << "offered again at the next win";
        menu = Shown<ChallengeModeMenuUI>(ChallengeModeMenuUI::IDENTIFIER);
        mode = ChallengeMode::OfPlayField();
        ASSERT_NE(menu, nullptr);
        // Declining does not hold the player back: two wins lead to level 3.
        EXPECT_EQ(Session().level, 3);
    }
}

// The case's name becomes the end of the test's name, which gtest wants unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Answers, HotModeOfferTest,
                         ::testing::Values(OfferCase{"Accepted", true},
                                           OfferCase{"Declined", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace Varnel::testing
