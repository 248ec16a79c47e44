/*
 * Checks what the ad accessors hand out in two states: with the fixture's managers placed, and
 * without them. While the managers live, each accessor must return the very object the fixture
 * holds; once they are destroyed, GameAds must return something else that reaches no network.
 * Without managers, breaks and offers call their action at once, while the reward and shown
 * actions must not run.
 */
#include "services/ads/game_ads.h"

#include <gtest/gtest.h>

#include "services/ads/ads_fixture.h"

namespace {

using adstest::AdsFixture;

class GameAdsTest : public AdsFixture {};

TEST_F(GameAdsTest, TheAccessorsReachTheManagersWhileTheyLive) {
    PlaceManagers();
    // Both sides are compared as interface pointers, because the interface part of a manager can
    // sit at a different address from the manager itself.
    EXPECT_EQ(&services::GameAds(), static_cast<services::IGameAds*>(ads));
    EXPECT_EQ(&services::DirectAds(), static_cast<services::IDirectAds*>(direct));
    EXPECT_EQ(&services::AppOpenAds(), static_cast<services::IAppOpenAds*>(appOpen));
    EXPECT_TRUE(services::GameAds().ReachesNetwork());

    // A rewarded video asked for through the accessor is the network's, and pays.
    int rewards = 0;
    services::GameAds().ShowRewardVideo([&] { ++rewards; }, "hint");
    WatchAndClose();
    EXPECT_EQ(rewards, 1);
    services::AppOpenAds().EndStartup();
    EXPECT_FALSE(appOpen->isStart);

    // The managers have different pointer types, so each is converted to engine::Component* to fit
    // in one list.
    for (engine::Component* manager :
         {static_cast<engine::Component*>(ads), static_cast<engine::Component*>(direct),
          static_cast<engine::Component*>(appOpen)}) {
        rt.Destroy(manager->gameObject());
    }
    // The destroyed objects get one frame to go away. After it, ads serves only as an address to
    // compare with.
    rt.Frame(DT);
    EXPECT_NE(&services::GameAds(), static_cast<services::IGameAds*>(ads));
    EXPECT_FALSE(services::GameAds().ReachesNetwork());
}

TEST_F(GameAdsTest, WithoutTheManagersBreaksEndAtOnceAndNoRewardIsEverEarned) {
    int breaks = 0;
    int shown = 0;
    int rewards = 0;
    int directBreaks = 0;
    int offers = 0;
    services::GameAds().ShowAdUnit([&] { ++breaks; }, "home", [&] { ++shown; }, true);
    services::GameAds().ShowRewardVideo([&] { ++rewards; }, "hint");
    services::DirectAds().ShowAdInter([&] { ++directBreaks; });
    services::AppOpenAds().ShowAdIfAvailable([&] { ++offers; });
    EXPECT_EQ(breaks, 1) << "a break without ads ends at once";
    EXPECT_EQ(directBreaks, 1);
    EXPECT_EQ(offers, 1);

    // Calls without an action, and the banner calls, do nothing and break nothing.
    services::GameAds().ShowAdUnit(nullptr, "home", nullptr, false);
    services::GameAds().ShowRewardVideo(nullptr, "");
    services::DirectAds().ShowAdInter(nullptr);
    services::AppOpenAds().ShowAdIfAvailable(nullptr);
    services::GameAds().SetDone();
    services::GameAds().ShowBanner();
    services::GameAds().ShowMRECsBottom();
    services::DirectAds().LoadBannerAds(true);
    services::DirectAds().DestroyBanner();
    services::AppOpenAds().EndStartup();
    // Ten seconds pass so that a late callback would show in the counts: breaks must still be 1,
    // from the first call alone.
    Step(10.0);

    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(shown, 0) << "no ad was shown";
    EXPECT_EQ(rewards, 0) << "a video that never played pays nothing";
    EXPECT_FALSE(network->Showing().has_value());
    // BannerView() can be null, so it is tested before Visible(). No banner at all and a hidden
    // banner both pass.
    EXPECT_FALSE(network->MediationSim().BannerView() &&
                 network->MediationSim().BannerView()->Visible());
    EXPECT_FALSE(services::GameAds().ReachesNetwork());
    EXPECT_FALSE(prefs.HasKey("done_ads")) << "no manager counts actions";
}

}  // namespace
