#include "services/ads/game_ads.h"

#include "engine/log.h"
#include "framework/core/real_or_stand_in.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/google_mobile_ads_manager.h"

namespace services {

namespace {

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

// As a game without the mediation manager: breaks end at once, no reward is earned.
class NoMediationAds final : public IGameAds {
  public:
    // The unnamed third parameter is the hasAd callback; it is not run because no ad starts.
    void ShowAdUnit(std::function<void()> actionDone, const std::string&, std::function<void()>,
                    bool) override {
        Run(actionDone);
    }
    // The action is deliberately not run: it grants the reward, and no video was watched.
    void ShowRewardVideo(std::function<void()>, const std::string& position) override {
        engine::Log::Warning("Ads: no ad manager, no rewarded video at \"", position, "\"");
    }
    void SetDone() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowMRECsBottom() override {}
    void HideMRECs() override {}
    // AppOpenAdManager reads this before showing, so without a mediation manager its offers
    // complete at once too.
    bool ReachesNetwork() const override { return false; }
};

// As a game without the direct network: its interstitial never shows, there is no banner.
class NoDirectAds final : public IDirectAds {
  public:
    void ShowAdInter(std::function<void()> action) override { Run(action); }
    void LoadBannerAds(bool) override {}
    void DestroyBanner() override {}
};

class NoAppOpenAds final : public IAppOpenAds {
  public:
    void ShowAdIfAvailable(std::function<void()> actionDone) override { Run(actionDone); }
    void EndStartup() override {}
};

}  // namespace

IGameAds& GameAds() {
    return Korvane::RealOrStandIn<IGameAds, NoMediationAds>(AdsManager::instance());
}

IDirectAds& DirectAds() {
    return Korvane::RealOrStandIn<IDirectAds, NoDirectAds>(GoogleMobileAdsManager::instance());
}

IAppOpenAds& AppOpenAds() {
    return Korvane::RealOrStandIn<IAppOpenAds, NoAppOpenAds>(AppOpenAdManager::instance());
}

}  // namespace services
