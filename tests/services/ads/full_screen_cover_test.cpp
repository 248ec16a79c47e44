// Game time stands still while a full-screen ad covers the game, for every format, and
// runs again once the ad has closed or failed to show.
#include <gtest/gtest.h>

#include "services/ads/ads_fixture.h"
#include "services/ads/full_screen_ad_cover.h"

namespace {

using adstest::AdsFixture;
using Format = services::FullScreenAdCover::Format;

// Names the call that asks for an ad. The cover's own Format is kept beside it in the case, as
// that is what IsCovering takes.
enum class Show { Interstitial, Rewarded, DirectInterstitial, AppOpen };

// Pairs a way of asking for an ad with the format whose cover it should raise, and says whether
// the display is to fail.
struct CoverCase {
    const char* name;
    Show show;
    Format format;
    bool displayFails;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

class FullScreenCover : public AdsFixture, public ::testing::WithParamInterface<CoverCase> {
  protected:
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdsFixture::Config();
        // Loading still succeeds when the display is set to fail, so the manager gets as far as
        // trying to show the ad.
        c.displayFailRate = GetParam().displayFails ? 1.0 : 0.0;
        return c;
    }

    // Asks for the case's ad the way the game does.
    void ShowTheAd() {
        switch (GetParam().show) {
            case Show::Interstitial:
                ads->ShowAdUnit([] {}, "home_win");
                break;
            case Show::Rewarded:
                ads->ShowRewardVideo([] {}, "");
                break;
            case Show::DirectInterstitial:
                direct->ShowAdInter([] {});
                break;
            case Show::AppOpen:
                appOpen->isStart = false;
                appOpen->ShowAdIfAvailable([] {});
                break;
        }
    }
    // Time that the game sees; it stands still while the clock is held, although Step goes on
    // running frames.
    double GameTime() { return rt.clock().Time(); }
};

TEST_P(FullScreenCover, GameTimeStandsStillWhileTheAdIsOnScreen) {
    PlaceManagers();
    if (GetParam().show == Show::DirectInterstitial) {
        // Without a loaded ad the action would run at once, and the checks below would fail for
        // the wrong reason.
        ASSERT_TRUE(direct->interstitialAd) << "the direct network has its interstitial";
    }
    // Read just before the request, so that a frame of game time slipping in before the cover goes
    // up would be noticed.
    const double before = GameTime();
    ShowTheAd();
    Step(0.2);
    if (GetParam().displayFails) {
        EXPECT_FALSE(network->Showing().has_value());
        EXPECT_FALSE(services::FullScreenAdCover::IsCovering(GetParam().format));
        Step(1.0);
        // 0.2 s and 1.0 s were stepped, and all of it should have reached the game, give or take
        // two frames.
        EXPECT_NEAR(GameTime(), before + 1.2, 2 * DT) << "a failed show stops nothing";
        return;
    }
    ASSERT_TRUE(network->Showing().has_value());
    EXPECT_TRUE(services::FullScreenAdCover::IsCovering(GetParam().format));
    // Longer than the rewarded countdown of 3 s, so the clock is shown to stay held after the
    // reward has come.
    Step(4.0);  // the player watches
    // Compared for equality with the time before the request: not even one frame of 0.05 s may
    // have been counted.
    EXPECT_DOUBLE_EQ(GameTime(), before) << "no game time passes under the ad";
    CloseEarly();  // closed, and 0.3 s on the game again
    EXPECT_FALSE(services::FullScreenAdCover::IsCovering(GetParam().format));
    // Only the 0.3 s that CloseEarly steps after the close count. Its wait for the close button
    // still lies under the ad.
    EXPECT_NEAR(GameTime(), before + 0.3, 2 * DT);
}

// Each format appears twice, shown and failing, because a cover left up after a failed show would
// freeze the game for good.
INSTANTIATE_TEST_SUITE_P(
    Formats, FullScreenCover,
    ::testing::Values(
        CoverCase{"Interstitial", Show::Interstitial, Format::Interstitial, false},
        CoverCase{"RewardedVideo", Show::Rewarded, Format::Rewarded, false},
        CoverCase{"DirectInterstitial", Show::DirectInterstitial, Format::DirectInterstitial,
                  false},
        CoverCase{"AppOpen", Show::AppOpen, Format::AppOpen, false},
        CoverCase{"InterstitialFailingToShow", Show::Interstitial, Format::Interstitial, true},
        CoverCase{"RewardedVideoFailingToShow", Show::Rewarded, Format::Rewarded, true},
        CoverCase{"DirectInterstitialFailingToShow", Show::DirectInterstitial,
                  Format::DirectInterstitial, true},
        CoverCase{"AppOpenFailingToShow", Show::AppOpen, Format::AppOpen, true}),
    [](const auto& c) { return std::string(c.param.name); });

class FullScreenCoverLifetime : public AdsFixture {};

TEST_F(FullScreenCoverLifetime, AManagerRemovedUnderItsAdLeavesTheGameRunning) {
    PlaceManagers();
    ads->ShowRewardVideo([] {}, "");
    Step(0.2);
    ASSERT_TRUE(rt.clock().IsHeld());
    // The ad is still on screen, so no close has released the clock. Removing the manager has to
    // do it.
    rt.Destroy(ads->gameObject());
    // Destruction takes effect as frames run, so the hold is checked after a few of them.
    Step(0.2);
    EXPECT_FALSE(rt.clock().IsHeld());
    // Read after the release, so the next second has to arrive in full.
    const double before = rt.clock().Time();
    Step(1.0);
    EXPECT_NEAR(rt.clock().Time(), before + 1.0, 2 * DT);
}

}  // namespace
