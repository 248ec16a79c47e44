/*
 * Checks the direct network's collapsible banner and fallback interstitial, then the app-open ad
 * at start-up and on return from the background. The banner tests watch two networks together,
 * because the mediation banner and rectangle fill in while the direct banner loads. The app-open
 * tests set isStart and raise pause notifications in pairs to act out leaving the app and coming
 * back. ResumeFromAds is the state shared with the other managers: while it is set, a return
 * brings no app-open ad.
 */
#include <gtest/gtest.h>

#include "services/ads/ads_fixture.h"

namespace {

using adstest::AdsFixture;

class CollapsibleBannerTest : public AdsFixture {};

TEST_F(CollapsibleBannerTest, APopupShowsBannerAndRectangleUntilTheCollapsibleBannerLoads) {
    PlaceManagers();
    services::SimulatedAdConfig slow = Config();
    // Slowed down only after the managers have settled, so the mediation views are ready at once
    // while the direct banner takes 1 s.
    slow.loadLatency = 1.0;
    network->Configure(slow);
    direct->LoadBannerAds(true);
    EXPECT_TRUE(ads->isBannerShowing);
    EXPECT_TRUE(network->MediationSim().BannerView()->Visible());
    EXPECT_TRUE(network->MediationSim().MRecView()->Visible());
    // The 1 s latency is over, so the direct banner has taken the place of both mediation views.
    Step(1.2);
    EXPECT_TRUE(network->DirectSim().Banner().visible);
    EXPECT_FALSE(ads->isBannerShowing);
    EXPECT_FALSE(network->MediationSim().BannerView()->Visible());
    EXPECT_FALSE(network->MediationSim().MRecView()->Visible());
}

TEST_F(CollapsibleBannerTest, ItExpandsOnceAndStartsItsCapping) {
    PlaceManagers();
    direct->LoadBannerAds(false);
    Step(0.2);
    EXPECT_TRUE(network->DirectSim().Banner().expanded);
    // False means that the capping time is still running; further down it has run out.
    EXPECT_FALSE(direct->doneCollapInterval);
    // Folds the banner first, so that an expanded state seen after the hide and show would be a
    // new expansion.
    network->DirectSim().CollapseBanner();
    direct->HideBanner();
    direct->ShowBanner();
    Step(0.2);
    EXPECT_FALSE(network->DirectSim().Banner().expanded) << "it expands only once";
    Step(1.0);
    EXPECT_TRUE(direct->doneCollapInterval);
    // Our own capping time is over, so the load goes ahead and the banner is visible, but the
    // simulated network still refuses to expand it again.
    direct->LoadBannerAds(false);
    Step(0.2);
    EXPECT_TRUE(network->DirectSim().Banner().visible);
    EXPECT_FALSE(network->DirectSim().Banner().expanded) << "the network caps expansions";
}

TEST_F(CollapsibleBannerTest, SwitchedOffRemotelyNothingShows) {
    config->collap_on_off = 0;
    PlaceManagers();
    // Counted after settling, so that only a request caused by LoadBannerAds(true) could change
    // it.
    const int loads = network->DirectSim().BannerLoadRequests();
    direct->LoadBannerAds(true);
    Step(0.5);
    EXPECT_FALSE(ads->isBannerShowing);
    EXPECT_FALSE(network->MediationSim().MRecView()->Visible());
    EXPECT_EQ(network->DirectSim().BannerLoadRequests(), loads);
    EXPECT_FALSE(network->DirectSim().Banner().visible);
}

TEST_F(CollapsibleBannerTest, AModeScreenRemovesItAndShowsTheMediationBanner) {
    PlaceManagers();
    direct->LoadBannerAds(false);
    Step(0.2);
    // The direct banner is removed before the mediation banner is shown, and the frames that
    // follow must not bring it back.
    direct->DestroyBanner();
    ads->ShowBanner();
    Step(0.6);
    EXPECT_FALSE(network->DirectSim().Banner().visible);
    EXPECT_TRUE(network->MediationSim().BannerView()->Visible());
}

TEST_F(CollapsibleBannerTest, AFallbackInterstitialBlocksTheNextFallbackForTheInterval) {
    config->ads_interval_android = 8;
    PlaceManagers();
    int breaks = 0;
    direct->ShowAdInter([&] { ++breaks; });
    Step(0.1);
    ASSERT_TRUE(network->Showing().has_value());
    EXPECT_TRUE(services::AppOpenAdManager::ResumeFromAds);
    CloseEarly();
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(services::AppOpenAdManager::ResumeFromAds);
    // Gives the next interstitial time to load, so that the refusal below comes from the interval
    // and not from a missing ad.
    Step(1.0);  // reloaded
    // About 1.3 s after the close and inside the 8 s interval: the action runs in the call and no
    // ad appears.
    direct->ShowAdInter([&] { ++breaks; });
    EXPECT_EQ(breaks, 2);
    EXPECT_FALSE(network->Showing().has_value());
    // Brings the time since the close to about 9.3 s, past the interval of 8.
    Step(8.0);
    direct->ShowAdInter([&] { ++breaks; });
    Step(0.1);
    EXPECT_TRUE(network->Showing().has_value());
}

class AppOpenTest : public AdsFixture {};

TEST_F(AppOpenTest, StartUpWithAnAdRunsTheActionFromItsPaidEventAndReloadsAfterClose) {
    PlaceManagers();
    ASSERT_TRUE(appOpen->IsAdAvailable());
    int done = 0;
    appOpen->ShowAdIfAvailable([&] { ++done; });
    // The action runs while the ad is still on screen. Closing the ad later must not run it again.
    Step(0.2);
    EXPECT_EQ(done, 1) << "the home screen opens behind the ad";
    EXPECT_TRUE(appOpen->isShowingAd);
    WatchAndClose();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(appOpen->isShowingAd);
    // The next ad is loaded within the 0.3 s that WatchAndClose runs after the close, as loads
    // have no latency here.
    EXPECT_TRUE(appOpen->IsAdAvailable());
}

// Two separate reasons for having no ad: nothing was loaded, or the remote switch is off.
struct OfferCase {
    const char* name;
    bool loaded;
    int appOpenAds;
};

void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class AppOpenOffer : public AdsFixture, public ::testing::WithParamInterface<OfferCase> {
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdsFixture::Config();
        // GetParam() can be used here because SetUp, which calls this, runs with the case already
        // set.
        c.fillRate = GetParam().loaded ? 1.0 : 0.0;
        return c;
    }
};

TEST_P(AppOpenOffer, WithoutAnAdOrSwitchedOffTheActionRunsAtOnce) {
    config->appOpenAds = GetParam().appOpenAds;
    PlaceManagers();
    int done = 0;
    appOpen->ShowAdIfAvailable([&] { ++done; });
    EXPECT_EQ(done, 1);
    // Half a second in which a late ad or a second run of the action would show.
    Step(0.5);
    EXPECT_FALSE(network->Showing().has_value());
    EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppOpenOffer,
                         ::testing::Values(OfferCase{"NoAdLoaded", false, 1},
                                           OfferCase{"SwitchedOff", true, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

// Coming back from the background shows an app-open ad only when nothing else holds it.
struct ResumeCase {
    const char* name;
    // The opposite of the manager's isStart flag.
    bool startFinished;
    bool fromOwnAd;
    bool shows;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

class AppOpenResume : public AdsFixture, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(AppOpenResume, ReturningFromTheBackground) {
    PlaceManagers();
    appOpen->isStart = !GetParam().startFinished;
    if (GetParam().fromOwnAd) {
        ads->ShowRewardVideo([] {}, "");  // the player clicks through from the video
        Step(0.1);
        ASSERT_TRUE(services::AppOpenAdManager::ResumeFromAds);
        // The video is closed before the return, so no ad on screen stands in the way. What blocks
        // the app-open ad is the memory that the player left through one of our own ads.
        ASSERT_TRUE(network->CloseFullScreenAd());
    }
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    Step(0.1);
    // The kind is compared as well, so that another full-screen ad is not taken for the app-open
    // one.
    const bool appOpenShowing =
        network->Showing().has_value() &&
        network->Showing()->kind == services::SimulatedAdNetwork::FullScreenKind::AppOpen;
    EXPECT_EQ(appOpenShowing, GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppOpenResume,
                         ::testing::Values(ResumeCase{"AfterStartUp", true, false, true},
                                           ResumeCase{"DuringStartUp", false, false, false},
                                           ResumeCase{"FromARewardedVideo", true, true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AppOpenTest, ReturningWhileTheAppOpenAdIsStillOpenShowsNothingNew) {
    PlaceManagers();
    appOpen->isStart = false;
    appOpen->ShowAdIfAvailable([] {});
    Step(0.1);
    ASSERT_TRUE(appOpen->isShowingAd);
    rt.NotifyPause(true);  // a click on the ad leaves the app
    rt.NotifyPause(false);
    // Frames in which a second show would have been started by the return.
    Step(0.2);
    EXPECT_TRUE(appOpen->isShowingAd);
    EXPECT_TRUE(appOpen->IsAdAvailable()) << "the ad on screen was not asked to show again";
    WatchAndClose();
    EXPECT_FALSE(appOpen->isShowingAd);
}

TEST_F(AppOpenTest, AMediatedInterstitialThatFailedToDisplayKeepsTheResumeAdAway) {
    PlaceManagers();
    // While the start-up flag is set a return shows no ad in any case, so it is cleared first.
    appOpen->isStart = false;
    services::SimulatedAdConfig failing = Config();
    failing.displayFailRate = 1.0;
    network->Configure(failing);
    ads->ShowAdUnit([] {}, "claim");
    // Lets the failed display be reported before the player leaves the app.
    Step(0.2);
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    Step(0.2);
    EXPECT_FALSE(network->Showing().has_value());
}

TEST_F(AppOpenTest, AFailedLoadChainMakesThreeAttemptsAndStops) {
    services::SimulatedAdConfig empty = Config();
    empty.fillRate = 0.0;
    // SetUp has already configured a network that fills, so this has to come before PlaceManagers
    // starts the first load.
    network->Configure(empty);
    PlaceManagers();
    EXPECT_EQ(appOpen->tierIndex, 1);
    EXPECT_FALSE(appOpen->IsAdAvailable());
    network->Configure(Config());
    // The network fills again, yet 30 s bring no ad: this format has no timed retry like the
    // mediated ones.
    Step(30.0);
    EXPECT_FALSE(appOpen->IsAdAvailable()) << "no new chain until an ad closes";
}

}  // namespace
