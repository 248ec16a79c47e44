#include "services/ads/app_open_ad_manager.h"

#include "services/ads/ad_manager_instance.h"

AppOpenAdManager* AppOpenAdManager::instance() {
    return AdManagerInstance<AppOpenAdManager>::Get();
}

void AppOpenAdManager::Awake() {
    AdManagerInstance<AppOpenAdManager>::Register(this);
}

void AppOpenAdManager::OnDestroy() {
    AdManagerInstance<AppOpenAdManager>::Unregister(this);
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    // No app-open ad can be loaded without a network: the offer completes at once.
    if (actionDone) {
        actionDone();
    }
}
