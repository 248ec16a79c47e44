/*
 * Follows a native ad from NativeAdsLoadOnce into an ItemNativeAds slot, with the simulated
 * network supplying the ad. The tests hide the view or the placeholder during a load, make loads
 * fail, or click the placed ad, then step time and look at the slot and at how many loaders were
 * made.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/native/item_native_ads.h"
#include "services/ads/native/native_ads_load_once.h"

namespace {

class NativeAdsTest : public adstest::AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        view = rt.CreateGameObject("View");
        slot = services::ItemNativeAds::Build(*view, "NativeAd", {0.5f, 0.5f}, {0, 0}, {900, 260});
        loader = rt.CreateGameObject("NativeLoader")->AddComponent<services::NativeAdsLoadOnce>();
        // The slot and its view are wired up before a test takes its first Step, so the loader has
        // both when it starts working.
        loader->itemNativeAds = slot;
        loader->canvasGroup = view;
    }
    services::SimulatedAdConfig Config() const override {
        services::SimulatedAdConfig c = AdsFixture::Config();
        // Half a second leaves a test time to hide something before the ad arrives, and still ends
        // well within a Step(1.0).
        c.loadLatency = 0.5;
        return c;
    }

    engine::GameObject* view = nullptr;
    services::ItemNativeAds* slot = nullptr;
    services::NativeAdsLoadOnce* loader = nullptr;
};

TEST_F(NativeAdsTest, AnAdLoadedWhileItsViewIsHiddenIsPlacedWhenTheViewShows) {
    view->SetActive(false);
    Step(1.0);
    EXPECT_FALSE(slot->hasAd);
    view->SetActive(true);
    Step(0.1);
    EXPECT_TRUE(slot->hasAd);
    EXPECT_TRUE(slot->gameObject()->activeSelf());
    EXPECT_FALSE(slot->load->activeSelf());
    EXPECT_FALSE(slot->headline->text().empty());
    EXPECT_FALSE(slot->cta->text().empty());
    Step(30.0);
    EXPECT_EQ(network->DirectSim().NativeLoadersMade(), 1) << "it loads once";
}

TEST_F(NativeAdsTest, AnAdLoadedWhileThePlaceholderIsHiddenIsDroppedAndNotReplaced) {
    slot->load->SetActive(false);
    Step(1.0);
    EXPECT_FALSE(slot->hasAd);
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    Step(30.0);
    EXPECT_EQ(network->DirectSim().NativeLoadersMade(), 1);
}

TEST_F(NativeAdsTest, FailedLoadsRetryAfterFourThenEightSeconds) {
    services::SimulatedAdConfig empty = Config();
    // With nothing to fill it, the load fails, and without latency the retry waits make up nearly
    // all the time measured. The second loader appears between 4.0 and 4.3 seconds, the third
    // between 11.8 and 12.4.
    empty.fillRate = 0.0;
    empty.loadLatency = 0.0;
    network->Configure(empty);
    Step(0.2);
    ASSERT_EQ(network->DirectSim().NativeLoadersMade(), 1);
    Step(3.8);
    EXPECT_EQ(network->DirectSim().NativeLoadersMade(), 1);
    Step(0.3);
    EXPECT_EQ(network->DirectSim().NativeLoadersMade(), 2);
    // The failure reaches the component a few frames after the load: the next wait
    // counts from there.
    Step(7.5);
    EXPECT_EQ(network->DirectSim().NativeLoadersMade(), 2);
    Step(0.6);
    EXPECT_EQ(network->DirectSim().NativeLoadersMade(), 3);
}

TEST_F(NativeAdsTest, AClickThroughAndBackShowsNoAppOpenAd) {
    PlaceManagers();
    appOpen->isStart = false;
    // An app open ad must be ready here; otherwise its absence after the click would prove
    // nothing.
    ASSERT_TRUE(appOpen->IsAdAvailable());
    Step(1.0);
    ASSERT_TRUE(slot->hasAd);
    network->DirectSim().ClickNativeAd(true);
    Step(0.3);
    EXPECT_FALSE(network->Showing().has_value());
    EXPECT_FALSE(services::AppOpenAdManager::ResumeFromAds) << "cleared when the ad reports closed";
}

}  // namespace
