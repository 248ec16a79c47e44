#include "services/ads/google_mobile_ads_manager.h"

#include "services/ads/ad_manager_instance.h"
#include "services/ads/ads_manager.h"

GoogleMobileAdsManager* GoogleMobileAdsManager::instance() {
    return AdManagerInstance<GoogleMobileAdsManager>::Get();
}

void GoogleMobileAdsManager::Awake() {
    AdManagerInstance<GoogleMobileAdsManager>::Register(this);
}

void GoogleMobileAdsManager::OnDestroy() {
    AdManagerInstance<GoogleMobileAdsManager>::Unregister(this);
}

void GoogleMobileAdsManager::LoadBannerAds(bool isReloadMREC) {
    (void)isReloadMREC;
    hasBanner_ = false;
    // Until a collapsible banner has loaded the mediation banner covers the slot.
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ShowBanner();
    }
}

void GoogleMobileAdsManager::DestroyBanner() {
    hasBanner_ = false;
}
