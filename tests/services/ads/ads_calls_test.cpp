/*
 * Calls the ad managers directly on a bare runtime, with no simulated network, and checks what a
 * caller can see. Lambdas that raise counters stand for the game's actions, and isDebug keeps its
 * default. The manager instance, the data directory and the shared preference store belong to the
 * process, so the order of set-up inside a test matters.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/paths.h"
#include "engine/prefs/preference_store.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/google_mobile_ads_manager.h"

TEST(AdCalls, EveryBreakAndOfferRunsItsActionExactlyOnce) {
    engine::Runtime rt;
    engine::GameObject* managers = rt.CreateGameObject("managers");
    auto* ads = managers->AddComponent<services::AdsManager>();
    auto* appOpen = managers->AddComponent<services::AppOpenAdManager>();
    int breaks = 0;
    int rewards = 0;
    int offers = 0;
    ads->ShowAdUnit([&] { ++breaks; }, "home");
    ads->ShowRewardVideo([&] { ++rewards; }, "");
    appOpen->ShowAdIfAvailable([&] { ++offers; });
    ads->ShowAdUnit(nullptr, "home");  // no action: nothing to run, nothing breaks
    // Three seconds of frames, so that an action that was delayed, or run a second time later on,
    // shows in the counts.
    rt.Advance(30, 0.1);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(appOpen->isStart);
}

TEST(AdCalls, BannerCallsAreIdempotentAndCollapsibleReloadShowsTheMediationBanner) {
    engine::Runtime rt;
    engine::GameObject* managers = rt.CreateGameObject("managers");
    auto* ads = managers->AddComponent<services::AdsManager>();
    auto* direct = managers->AddComponent<services::GoogleMobileAdsManager>();
    ads->ShowBanner();
    ads->ShowBanner();
    EXPECT_TRUE(ads->IsBannerShowing());
    ads->HideMRECs();
    direct->DestroyBanner();
    // With the banner hidden here, the last check needs LoadBannerAds(true) itself to bring it
    // back.
    ads->HideBanner();
    direct->LoadBannerAds(true);
    EXPECT_TRUE(ads->IsBannerShowing());
}

TEST(AdCalls, SetDoneCountsTowardsEligibilityInThePreferenceStore) {
    const auto dir = std::filesystem::path(ELEMIX_TEST_TMP) / "ads-set-done";
    std::filesystem::remove_all(dir);
    engine::Paths::SetDataDir(dir);
    engine::Runtime rt;
    auto* ads = rt.CreateGameObject("ads")->AddComponent<services::AdsManager>();
    // Shared() is one store for the process, so a count left by an earlier test has to go before
    // this one starts from 0.
    engine::PreferenceStore::Shared().DeleteKey("done_ads");
    // IsDone is still false at counts 0, 1 and 2 and turns true at 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ads->IsDone());
        ads->SetDone();
    }
    EXPECT_TRUE(ads->IsDone());
    EXPECT_EQ(engine::PreferenceStore::Shared().GetInt("done_ads"), 3);
}

TEST(AdCalls, ManagersAreOnePerProcess) {
    engine::Runtime rt;
    auto* first = rt.CreateGameObject("a")->AddComponent<services::AdsManager>();
    // The second manager's object is gone after the next frame. A handle can still be asked about
    // it then, a raw pointer could not.
    engine::Handle<engine::GameObject> second(rt.CreateGameObject("b"));
    second->AddComponent<services::AdsManager>();
    rt.Frame(0.1);
    EXPECT_EQ(services::AdsManager::instance(), first);
    EXPECT_FALSE(second.IsAlive());
    rt.Destroy(first->gameObject());
    rt.Frame(0.1);
    EXPECT_EQ(services::AdsManager::instance(), nullptr);
}
