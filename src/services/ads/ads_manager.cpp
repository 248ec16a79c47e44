#include "services/ads/ads_manager.h"

#include "engine/prefs/preference_store.h"
#include "services/service_instance.h"

namespace {

constexpr const char* kDoneAdsKey = "done_ads";

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

}  // namespace

AdsManager* AdsManager::instance() {
    return ServiceInstance<AdsManager>::Get();
}

void AdsManager::Awake() {
    ServiceInstance<AdsManager>::Register(this);
}

void AdsManager::OnDestroy() {
    ServiceInstance<AdsManager>::Unregister(this);
}

void AdsManager::ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                            std::function<void()> hasAd, bool ignore_ads_interval) {
    (void)hasAd;
    (void)ignore_ads_interval;
    forceAdsPosition = position;
    Run(actionDone);  // debug mode: the break ends at once
}

void AdsManager::ShowRewardVideo(std::function<void()> actionDone, const std::string& position) {
    rewardAdsPosition = position;
    Run(actionDone);  // debug mode: the reward is earned at once
}

void AdsManager::SetDone() {
    auto& prefs = engine::PreferenceStore::Shared();
    prefs.SetInt(kDoneAdsKey, prefs.GetInt(kDoneAdsKey, 0) + 1);
    prefs.Save();
}

bool AdsManager::IsDone() const {
    return engine::PreferenceStore::Shared().GetInt(kDoneAdsKey, 0) > 2;
}

void AdsManager::ShowBanner() {
    isBannerShowing = true;
}

void AdsManager::HideBanner() {
    isBannerShowing = false;
}

void AdsManager::HideMRECs() {}
