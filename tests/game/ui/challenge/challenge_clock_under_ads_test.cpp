// The challenge clock does not run while a rewarded video covers the field: the hourglass
// gives its full 30 seconds, a hint costs no time, and a continue's 60 seconds start when
// the player is back from the video. Over the simulated network with a 7-second video,
// the player closing it a few seconds after the reward as players do.
#include <memory>

#include "challenge_fixture.h"
#include "game/ui/challenge/challenge_mode_lose_popup_ui.h"
#include "support/simulated_ads.h"

namespace Varnel::testing {
namespace {

constexpr double VIDEO_SECONDS = 7.0;
// How long the player looks at "Reward earned!" before closing the video.
constexpr double LINGER_SECONDS = 3.0;

class ChallengeClockUnderAdsTest : public ChallengeFixture {
  protected:
    void SetUp() override {
        ads = std::make_unique<test_support::SimulatedAds>(rt, 1.0);
        services::SimulatedAdConfig slowVideo = ads->network->Config();
        slowVideo.rewardedSeconds = VIDEO_SECONDS;
        ads->network->Configure(slowVideo);
        ChallengeFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Seconds(1.0);  // the SDK comes up and loads
        DismissIntro();
    }
    void TearDown() override {
        ChallengeFixture::TearDown();
        ads.reset();
    }

    float TimeLeft() const { return Session().time; }
    // Plays on until the clock has just ticked, so the next second is almost whole.
    void UntilTick() {
        const float before = TimeLeft();
        for (int frame = 0; frame < 40 && TimeLeft() == before; ++frame) {
            Frame();
        }
        ASSERT_NE(TimeLeft(), before) << "the clock ticks once a second";
    }
    // The video on screen to its end, a look at the reward, and the close button.
    void WatchTheVideo() {
        ASSERT_TRUE(ads->network->Showing().has_value()) << "a video is on screen";
        Seconds(VIDEO_SECONDS + LINGER_SECONDS);
        ASSERT_TRUE(ads->network->Showing()->rewardEarned);
        ASSERT_TRUE(ads->network->CloseFullScreenAd());
        Frame();
    }

    std::unique_ptr<test_support::SimulatedAds> ads;
};

TEST_F(ChallengeClockUnderAdsTest, TheHourglassGivesExactlyThirtySeconds) {
    Seconds(10.0);
    UntilTick();
    const float before = TimeLeft();
    Tap(menu->TimeAdsButton());
    WatchTheVideo();
    EXPECT_EQ(TimeLeft(), before + ChallengeMode::BOOSTER_TIME);
}

TEST_F(ChallengeClockUnderAdsTest, AHintVideoCostsNoClockTime) {
    UntilTick();
    const float before = TimeLeft();
    Tap(menu->HintButton());
    WatchTheVideo();
    auto* hint = Shown<HintStepPopup>(HintStepPopup::IDENTIFIER);
    ASSERT_NE(hint, nullptr) << "the reward opens the steps";
    Seconds(5.0);  // the player reads them
    Tap(hint->CloseButton());
    EXPECT_EQ(TimeLeft(), before);
}

TEST_F(ChallengeClockUnderAdsTest, AContinueStartsItsSixtySecondsBackOnTheField) {
    Seconds(ChallengeMode::INIT_TIME + 1.0);
    auto* lose = Shown<ChallengeModeLosePopupUI>(ChallengeModeLosePopupUI::IDENTIFIER);
    ASSERT_NE(lose, nullptr);
    Seconds(1.0);  // past its opening
    Tap(lose->ContinueButton());
    WatchTheVideo();
    EXPECT_EQ(Session().state, ChallengeMode::EState::Playing);
    EXPECT_EQ(TimeLeft(), ChallengeMode::INIT_TIME) << "no second went by under the video";
    Seconds(10.0 + DT);
    EXPECT_EQ(TimeLeft(), ChallengeMode::INIT_TIME - 10.0f);
}

}  // namespace
}  // namespace Varnel::testing
