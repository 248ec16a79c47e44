#include "services/ads/google_mobile_ads_manager.h"

#include "services/ads/ads_manager.h"
#include "services/service_instance.h"

GoogleMobileAdsManager* GoogleMobileAdsManager::instance() {
    return ServiceInstance<GoogleMobileAdsManager>::Get();
}

void GoogleMobileAdsManager::Awake() {
    ServiceInstance<GoogleMobileAdsManager>::Register(this);
}

void GoogleMobileAdsManager::OnDestroy() {
    ServiceInstance<GoogleMobileAdsManager>::Unregister(this);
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
