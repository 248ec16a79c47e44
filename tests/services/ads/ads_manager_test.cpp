/*
 * Exercises AdsManager against the simulated network: when a break shows an ad, when its action
 * runs, how rewards are granted and how failed loads are retried. The usual path is PlaceManagers,
 * a ShowAdUnit or ShowRewardVideo call, some steps until the ad is up, and a close that lets the
 * action run. Parameterised suites repeat one body for several cases, and derived fixtures start
 * with a network that fills nothing. The static ResumeFromAds flag is checked too, as it links
 * these ads to the app-open ad.
 */
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "services/ads/ad_event_names.h"
#include "services/ads/ads_fixture.h"

namespace {

using adstest::AdsFixture;
namespace Names = services::AdEventNames;

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, AFreshInstallOnlyRunsTheBreakUntilTheCounterPassesTwo) {
    PlaceManagers(0);
    int breaks = 0;
    // Counts 0, 1 and 2 end the break inside the call. The third SetDone brings the counter to 3,
    // and from then on the action waits for the interstitial to close.
    for (int counted = 0; counted < 3; ++counted) {
        ads->ShowAdUnit([&] { ++breaks; }, "ok_new_element");
        EXPECT_EQ(breaks, counted + 1) << "the break must end at once";
        EXPECT_FALSE(network->Showing().has_value());
        ads->SetDone();
    }
    ads->ShowAdUnit([&] { ++breaks; }, "ok_new_element");
    EXPECT_EQ(breaks, 3) << "the fourth break waits for the interstitial";
    Step(0.2);
    ASSERT_TRUE(network->Showing().has_value());
    CloseEarly();
    EXPECT_EQ(breaks, 4);
    // Showing the interstitial does not raise the counter itself.
    EXPECT_EQ(prefs.GetInt("done_ads"), 3);
}

TEST_F(AdsManagerTest, TheRatePresentAtStartCountsOneAction) {
    // The stored value is 0, so it is the presence of the key that counts: 2 stored actions plus 1
    // at start make the 3 that IsDone needs.
    prefs.SetInt("Rate", 0);
    PlaceManagers(2);
    EXPECT_TRUE(ads->IsDone());
}

TEST_F(AdsManagerTest, ASecondBreakInsideTheIntervalOnlyRunsItsAction) {
    PlaceManagers();
    int breaks = 0;
    ads->ShowAdUnit([&] { ++breaks; }, "back_home");
    CloseEarly();
    ASSERT_EQ(breaks, 1);
    // CloseEarly took about 1.35 s (1.0 until closable, one frame of 0.05, 0.3 afterwards), so
    // this lands 10 s after the request and well inside the interval.
    Step(10.0 - 1.35);
    ads->ShowAdUnit([&] { ++breaks; }, "library_click");
    EXPECT_EQ(breaks, 2);
    EXPECT_FALSE(network->Showing().has_value());
    // 25 s after the close the gate opens again.
    Step(16.5);
    // The close lies 0.3 + 8.65 + 16.5 = 25.45 s back, just past the 25 s interval.
    ads->ShowAdUnit([&] { ++breaks; }, "library_click");
    Step(0.1);
    EXPECT_TRUE(network->Showing().has_value());
    EXPECT_EQ(breaks, 2);
}

TEST_F(AdsManagerTest, TheIntervalIsReadFromTheRemoteValueAtEachStart) {
    // Set before the managers are placed; the test does not change it again.
    config->ads_interval_android = 5;
    PlaceManagers();
    int breaks = 0;
    ads->ShowAdUnit([&] { ++breaks; }, "claim");
    CloseEarly();
    // With the 0.3 s in CloseEarly this is 5.4 s after the close: enough for the interval of 5,
    // far too short for 25.
    Step(5.1);
    ads->ShowAdUnit([&] { ++breaks; }, "claim");
    Step(0.1);
    EXPECT_TRUE(network->Showing().has_value());
}

TEST_F(AdsManagerTest, ARewardArrivesAFifthOfASecondAfterTheRewardEvent) {
    PlaceManagers();
    int rewards = 0;
    ads->ShowRewardVideo([&] { ++rewards; }, "");
    Step(0.1);
    ASSERT_TRUE(network->Showing().has_value());
    // The ad stays up until the test closes it, so the reward is seen to arrive without a close.
    Step(config->ads_interval_android);  // longer than the countdown, still on screen
    ASSERT_TRUE(network->Showing()->rewardEarned);
    // The reward event has been handled; the action waits 0.2 s of real time after it.
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(network->CloseFullScreenAd());
    Step(0.3);
    // Closing after the reward must not grant it a second time.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(events.Placements(Names::REWARD_AD).back(), Names::REWARD_DISMISSED);
}

TEST_F(AdsManagerTest, TheRewardWaitsItsDelayInRealTimeEvenWhileTheGameIsPaused) {
    PlaceManagers();
    int rewards = 0;
    // With game time at scale 0, a delay measured in game time would never run out, so the reward
    // can only come from a real-time wait.
    rt.clock().SetTimeScale(0.0f);
    ads->ShowRewardVideo([&] { ++rewards; }, "");
    Step(0.1);
    Step(network->RewardSecondsLeft());
    // The countdown has just run out: the reward event is a frame or two away, the action
    // 0.2 s after it.
    Step(0.1);
    EXPECT_EQ(rewards, 0);
    // Together with the 0.1 s above this passes the 0.2 s delay, whatever frame the reward event
    // fell on.
    Step(0.2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsManagerTest, AVideoClosedBeforeTheRewardGrantsNothingUntilTheNextInterstitialCloses) {
    PlaceManagers();
    int rewards = 0;
    int breaks = 0;
    ads->ShowRewardVideo([&] { ++rewards; }, "");
    Step(0.1);
    // Only about 0.1 s of the 3 s countdown has run, so no reward has been earned and the action
    // stays pending.
    ASSERT_TRUE(network->CloseFullScreenAd());  // "Skip" at once
    Step(1.0);
    EXPECT_EQ(rewards, 0);
    // An interstitial may show straight away, because a video closed without its reward does not
    // start the interval. Compare ARewardRestartsTheInterstitialInterval.
    ads->ShowAdUnit([&] { ++breaks; }, "next_win");
    Step(0.1);
    ASSERT_TRUE(network->Showing().has_value());
    EXPECT_EQ(rewards, 0);
    CloseEarly();
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(rewards, 1) << "the pending rewarded action runs when the interstitial closes";
}

TEST_F(AdsManagerTest, ANewerRewardedRequestReplacesThePendingAction) {
    PlaceManagers();
    int first = 0;
    int second = 0;
    ads->ShowRewardVideo([&] { ++first; }, "");
    Step(0.1);
    ASSERT_TRUE(network->CloseFullScreenAd());
    Step(1.0);  // reloaded 0.5 s after the close
    // There is one place for a pending rewarded action. This call overwrites the action left by
    // the skipped video, which therefore never runs.
    ads->ShowRewardVideo([&] { ++second; }, "");
    Step(0.1);
    WatchAndClose();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// One connection state with the outcome expected for it: the toasts in the order they appear and
// the placement of the last rewarded event.
struct NotReadyCase {
    const char* name;
    bool online;
    std::vector<std::string> toasts;
    const char* placement;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in failures
// instead of raw bytes.
void PrintTo(const NotReadyCase& c, std::ostream* os) {
    *os << c.name;
}

// Nothing fills, so a rewarded ad is not ready at any point of the test.
class RewardNotReady : public AdsFixture, public ::testing::WithParamInterface<NotReadyCase> {
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdsFixture::Config();
        c.fillRate = 0.0;
        return c;
    }
};

// Starts as empty as RewardNotReady but takes no parameter, as its test turns filling back on
// halfway.
class RewardNotReadyThenLoaded : public AdsFixture {
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdsFixture::Config();
        c.fillRate = 0.0;
        return c;
    }
};

TEST_P(RewardNotReady, ShowsTheToastsDropsTheActionAndRequestsNoLoad) {
    reachability.reachable = GetParam().online;
    PlaceManagers();
    // Taken after the first load attempts and compared right after the call, with no frame
    // between, so that the manager's own retries cannot blur the result.
    const int loadsBefore = network->MediationSim().RewardedLoadRequests();
    int rewards = 0;
    ads->ShowRewardVideo([&] { ++rewards; }, "");
    EXPECT_EQ(network->MediationSim().RewardedLoadRequests(), loadsBefore);
    EXPECT_EQ(events.Placements(Names::REWARD_AD).back(), std::string(GetParam().placement));
    // Long enough for several retries. Neither the dropped action nor another toast may turn up in
    // that time.
    Step(30.0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(toasts, GetParam().toasts);
}

// Offline adds the second toast after the first. The names given here also end up in the test
// names, so they must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cases, RewardNotReady,
                         ::testing::Values(NotReadyCase{"Online",
                                                        true,
                                                        {Names::ADS_NOT_READY},
                                                        Names::REWARD_NOT_READY_ONLINE},
                                           NotReadyCase{"Offline",
                                                        false,
                                                        {Names::ADS_NOT_READY, Names::NO_INTERNET},
                                                        Names::REWARD_NOT_READY_OFFLINE}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(RewardNotReadyThenLoaded, PressingAgainOnceAnAdHasLoadedGrantsTheReward) {
    PlaceManagers();
    int rewards = 0;
    ads->ShowRewardVideo([&] { ++rewards; }, "");
    EXPECT_EQ(toasts, std::vector<std::string>{Names::ADS_NOT_READY});
    network->Configure(AdsFixture::Config());  // the network fills again
    // The longest retry delay is 64 s, so 70 s contains at least one retry wherever the back-off
    // stands.
    Step(70.0);                                // the next retry loads one
    ASSERT_TRUE(network->Mediation().IsRewardedAdReady(services::AdsManager::REWARDED_AD_UNIT_ID));
    ads->ShowRewardVideo([&] { ++rewards; }, "");
    Step(0.1);
    WatchAndClose();
    // One reward, not two: the action of the first press was dropped when no ad was ready.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(AdsManagerTest, ARewardRestartsTheInterstitialInterval) {
    PlaceManagers();
    ads->ShowRewardVideo([] {}, "");
    Step(0.1);
    WatchAndClose();
    int breaks = 0;
    // The rewarded ad closed about 0.3 s ago, so the interval is running and the action runs
    // inside the call without an ad.
    ads->ShowAdUnit([&] { ++breaks; }, "close_mission");
    EXPECT_EQ(breaks, 1);
    Step(0.1);
    EXPECT_FALSE(network->Showing().has_value());
}

TEST_F(AdsManagerTest, AFailedDisplayEndsTheBreakAndKeepsResumeFromAdsSet) {
    PlaceManagers();
    services::SimulatedAdConfig failing = Config();
    // The interstitial loaded during PlaceManagers stays ready, so it is the display that fails
    // and not the load.
    failing.displayFailRate = 1.0;
    network->Configure(failing);
    int breaks = 0;
    ads->ShowAdUnit([&] { ++breaks; }, "home_win");
    EXPECT_TRUE(services::AppOpenAdManager::ResumeFromAds);
    Step(0.2);
    EXPECT_EQ(breaks, 1);
    // The flag outlives the failure, unlike after a normal close. It then also keeps the app-open
    // ad away when the player returns to the app.
    EXPECT_TRUE(services::AppOpenAdManager::ResumeFromAds);
    EXPECT_FALSE(ads->doneAdsInterval);
    EXPECT_EQ(events.Placements(Names::INTER_AD).back(), Names::INTER_SHOW_FAILED);
}

// Failures in a row retry after 2, 4, 8, 16, 32, 64 and 64 s; a success resets the next
// delay to 2 s. Measured on the load requests the network receives.
class BackOffTest : public AdsFixture {
  protected:
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdsFixture::Config();
        c.fillRate = 0.0;
        return c;
    }
    // The full-screen formats that back off: how each counts its loads, keeps its
    // attempt, tells it is ready and is shown.
    struct Format {
        const char* name;
        // Pointers to members let one test body read the counters and state of either format.
        int (services::SimMediationSdk::*loads)() const;
        int services::AdsManager::*attempt;
        bool (services::SimMediationSdk::*ready)(const std::string&) const;
        const char* unit;
        bool rewarded;
    };
    static std::vector<Format> Formats() {
        return {{"interstitial", &services::SimMediationSdk::InterstitialLoadRequests,
                 &services::AdsManager::interstitialRetryAttempt,
                 &services::SimMediationSdk::IsInterstitialReady,
                 services::AdsManager::INTERSTITIAL_AD_UNIT_ID, false},
                {"rewarded", &services::SimMediationSdk::RewardedLoadRequests,
                 &services::AdsManager::rewardedRetryAttempt,
                 &services::SimMediationSdk::IsRewardedAdReady,
                 services::AdsManager::REWARDED_AD_UNIT_ID, true}};
    }

    // Seconds until the format's next load request, with a resolution of DT.
    double SecondsToNextLoad(const Format& format) {
        // Steps frame by frame until the request counter moves. The limit of 100 s lies above the
        // longest delay of 64 s, so a format that stopped loading gives a wrong number and not an
        // endless loop.
        const int before = (network->MediationSim().*format.loads)();
        double waited = 0.0;
        while ((network->MediationSim().*format.loads)() == before && waited < 100.0) {
            Step(DT);
            waited += DT;
        }
        return waited;
    }
};

// Each format on a network of its own: the SDK comes up once per network.
class FullScreenBackOff : public BackOffTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FullScreenBackOff, LoadsBackOffExponentiallyAndResetOnSuccess) {
    const Format format = Formats().at(GetParam());
    SCOPED_TRACE(format.name);
    // No settling time, as the first load would otherwise happen before it could be observed.
    PlaceManagers(3, 0.0);
    SecondsToNextLoad(format);  // the first load, once the SDK is up
    // The delay doubles with each failure in a row and stays at 64 s from the sixth on. The
    // tolerance is 0.15 s, three frames.
    for (double expected : {2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 64.0}) {
        EXPECT_NEAR(SecondsToNextLoad(format), expected, 3 * DT);
    }
    services::SimulatedAdConfig filling = Config();
    filling.fillRate = 1.0;
    network->Configure(filling);
    // Up to 64 s may pass here, since the retry already scheduled keeps its delay.
    SecondsToNextLoad(format);  // this one fills
    Step(0.2);
    EXPECT_EQ(ads->*format.attempt, 0);
    EXPECT_TRUE((network->MediationSim().*format.ready)(format.unit));
    // Filling is switched off before the ready ad is used up, so that its replacement fails.
    network->Configure(Config());
    // The reloads after the ad fail again: the back-off starts over from its first step.
    if (format.rewarded) {
        ads->ShowRewardVideo([] {}, "claim");
        Step(0.1);
        WatchAndClose();
    } else {
        ads->ShowAdUnit([] {}, "claim");
        Step(0.1);
        CloseEarly();
    }
    // The close helpers stop 0.3 s after the close, ahead of the reload, so this wait ends at the
    // failing reload itself.
    SecondsToNextLoad(format);
    // Two frames let the failure reach the manager. They also shorten the next measurement to
    // about 1.9 s, which is still within the tolerance of 0.15 s.
    Step(2 * DT);
    EXPECT_EQ(ads->*format.attempt, 1) << "the success reset the back-off";
    EXPECT_NEAR(SecondsToNextLoad(format), 2.0, 3 * DT);
}

// These are indices into Formats(); a format added there is not tested until its index is listed
// here as well.
INSTANTIATE_TEST_SUITE_P(Formats, FullScreenBackOff, ::testing::Values(0u, 1u));

TEST_F(BackOffTest, EveryFormatCountsItsOwnFailures) {
    PlaceManagers();
    // With delays of 2, 4, 8, 16 and 32 s a full-screen format fails near 0, 2, 6, 14, 30 and 62
    // s. That makes six failures, so the bound of 4 leaves room.
    Step(70.0);
    EXPECT_GE(ads->interstitialRetryAttempt, 4);
    EXPECT_GE(ads->rewardedRetryAttempt, 4);
    EXPECT_GE(ads->bannerRetryAttempt, 4);
    EXPECT_GE(ads->mrecsRetryAttempt, 4);
}

TEST_F(AdsManagerTest, WithoutAMediatedInterstitialTheDirectNetworkServesTheBreak) {
    PlaceManagers();
    services::SimulatedAdConfig empty = Config();
    // Changed after the first loads, so both networks still hold one ready interstitial while
    // further loads find nothing.
    empty.fillRate = 0.0;
    network->Configure(empty);
    // Spend the ready mediated interstitial; its reload finds nothing.
    ads->ShowAdUnit([] {}, "claim", nullptr, true);
    Step(0.1);
    CloseEarly();
    ASSERT_FALSE(
        network->Mediation().IsInterstitialReady(services::AdsManager::INTERSTITIAL_AD_UNIT_ID));
    ASSERT_TRUE(direct->interstitialAd);
    int breaks = 0;
    // This break comes about 0.3 s after the previous ad closed, and an ad is still expected.
    ads->ShowAdUnit([&] { ++breaks; }, "no_thanks", nullptr, true);
    Step(0.1);
    ASSERT_TRUE(network->Showing().has_value()) << "the direct network's interstitial";
    // Read while the fallback ad is up and compared after its close, to show that closing it does
    // not touch the mediated interval. The direct manager keeps a flag of its own.
    const bool mediatedGate = ads->doneAdsInterval;
    CloseEarly();
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(ads->doneAdsInterval, mediatedGate) << "the fallback leaves our interval alone";
    EXPECT_FALSE(direct->doneAdsInterval);
    EXPECT_FALSE(services::AppOpenAdManager::ResumeFromAds);
}

TEST_F(AdsManagerTest, EveryImpressionIsReportedToAnalyticsAndAttribution) {
    PlaceManagers();
    ads->ShowAdUnit([] {}, "profile");
    Step(0.1);
    CloseEarly();
    EXPECT_GE(events.Count(Names::AD_IMPRESSION), 1);
    // Each impression goes out under both names, so the two counts must match however many ads
    // made impressions.
    EXPECT_EQ(events.Count(Names::AD_IMPRESSION), events.Count(Names::AD_IMPRESSION_ABI));
    EXPECT_EQ(events.Count(Names::AF_INTERS_LOGICGAME), 1);
    EXPECT_EQ(events.Count(Names::AF_INTERS_LOADED), 1);
    EXPECT_EQ(events.Count(Names::AF_INTERS_DISPLAYED), 1);
    EXPECT_GE(events.revenueRecords, 1);
    const auto inter = events.Placements(Names::INTER_AD);
    // The placement given to ShowAdUnit is appended to the event name. The list is searched, not
    // read from its end, so the order of events is left open.
    EXPECT_NE(std::find(inter.begin(), inter.end(), "InterstitialAdClosedEvent_profile"),
              inter.end());
    // The load time in the name is 0 because the fixture's network has no latency.
    EXPECT_NE(std::find(inter.begin(), inter.end(), "InterstitialAdLoadedEvent_TimeLoad_0"),
              inter.end());
}

TEST_F(AdsManagerTest, BannerAndRectangleFollowTheCalls) {
    PlaceManagers();
    const services::SimMediationSdk& sdk = network->MediationSim();
    ASSERT_NE(sdk.BannerView(), nullptr);
    EXPECT_FALSE(sdk.BannerView()->Visible()) << "a new banner starts hidden";
    ads->ShowBanner();
    EXPECT_TRUE(sdk.BannerView()->Visible());
    ads->ToggleBannerVisibility();
    EXPECT_FALSE(sdk.BannerView()->Visible());
    ads->ShowMRECsBottom();
    ASSERT_NE(sdk.MRecView(), nullptr);
    EXPECT_TRUE(sdk.MRecView()->Visible());
    // The position is a share of a 1080 by 1920 pixel screen, divided by the density: 108 pixels
    // across and, below, 1017.6 pixels down.
    EXPECT_FLOAT_EQ(sdk.MRecView()->x, 0.1f * 1080.0f / services::SimulatedAdNetwork::DENSITY);
    EXPECT_FLOAT_EQ(sdk.MRecView()->y, 0.53f * 1920.0f / services::SimulatedAdNetwork::DENSITY);
    ads->HideMRECs();
    // A second hide must leave the rectangle hidden and not toggle it back.
    ads->HideMRECs();
    EXPECT_FALSE(sdk.MRecView()->Visible());
}

TEST_F(AdsManagerTest, DebugModeCompletesEverythingAtOnceWithoutTheNetwork) {
    // Built by hand because PlaceManagers would turn debug mode off.
    ads = rt.CreateGameObject("AdsManager")->AddComponent<services::AdsManager>();
    ads->SetPreferences(&prefs);
    // A count of 5 is past the threshold, so a low counter cannot be the reason that the action
    // runs at once.
    prefs.SetInt("done_ads", 5);
    Step(1.0);
    int done = 0;
    ads->ShowAdUnit([&] { ++done; }, "claim");
    ads->ShowRewardVideo([&] { ++done; }, "");
    // Both actions ran inside their calls, as no frame has passed since.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(network->MediationSim().IsInitialized());
}

}  // namespace
