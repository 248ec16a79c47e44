// The challenge's rewarded features over the simulated ad network: the hint, the extra
// time and the continue after a loss arrive after the video when an ad fills; with none
// the player gets the toast, nothing is granted and the screen stays usable.
#include "challenge_fixture.h"
#include "game/ui/challenge/challenge_mode_lose_popup_ui.h"
#include "services/ads/sim/sim_direct_ad_sdk.h"
#include "support/simulated_ads.h"

namespace Varnel::testing {
namespace {

using EState = ChallengeMode::EState;

class ChallengeRewardsTest : public test_support::RewardedScreenTest<ChallengeFixture> {
  protected:
    void ExpectScreenUsable() {
        RewardedScreenTest::ExpectScreenUsable(ChallengeModeMenuUI::IDENTIFIER);
    }
};

TEST_P(ChallengeRewardsTest, HintComesAfterTheVideoOrNotAtAll) {
    DismissIntro();
    Tap(menu->HintButton());
    Frames(3);
    EXPECT_FALSE(IsShown(HintStepPopup::IDENTIFIER)) << "nothing is granted before the reward";
    WatchVideo();
    EXPECT_EQ(IsShown(HintStepPopup::IDENTIFIER), Filled());
    ExpectScreenUsable();
}

TEST_P(ChallengeRewardsTest, ExtraTimeComesAfterTheVideoOrNotAtAll) {
    DismissIntro();
    Seconds(10.0);
    Tap(menu->TimeAdsButton());
    Frames(3);
    EXPECT_FALSE(Session().usedAddTimeBooster) << "nothing is granted before the reward";
    WatchVideo();
    EXPECT_EQ(Session().usedAddTimeBooster, Filled());
    EXPECT_EQ(menu->TimeAdsButton()->gameObject()->activeSelf(), !Filled());
    ExpectScreenUsable();
}

TEST_P(ChallengeRewardsTest, ContinueAfterALossComesAfterTheVideoOrNotAtAll) {
    DismissIntro();
    Seconds(62.0);
    auto* popup = Shown<ChallengeModeLosePopupUI>(ChallengeModeLosePopupUI::IDENTIFIER);
    ASSERT_NE(popup, nullptr);
    Seconds(1.0);  // past its opening; the banner the loss reloads stays a strip
    EXPECT_FALSE(ads->network->DirectSim().Banner().expanded);
    Tap(popup->ContinueButton());
    Frames(3);
    EXPECT_NE(Session().state, EState::Playing) << "nothing is granted before the reward";
    EXPECT_EQ(ads->network->Showing().has_value(), Filled());
    WatchVideo();
    EXPECT_EQ(Session().state == EState::Playing, Filled());
    EXPECT_EQ(IsShown(ChallengeModeLosePopupUI::IDENTIFIER), !Filled())
        << "without an ad the player stays on the lose popup, free to try again or leave";
    ads->ExpectDoneWith(Filled());
    EXPECT_TRUE(views->CanInteract());
}

INSTANTIATE_TEST_SUITE_P(Fill, ChallengeRewardsTest, ::testing::Values(1.0, 0.0),
                         test_support::FillName);

}  // namespace
}  // namespace Varnel::testing
