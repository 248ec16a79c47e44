#include "services/ads/app_open_ad_manager.h"

#include "services/service_instance.h"

AppOpenAdManager* AppOpenAdManager::instance() {
    return ServiceInstance<AppOpenAdManager>::Get();
}

void AppOpenAdManager::Awake() {
    ServiceInstance<AppOpenAdManager>::Register(this);
}

void AppOpenAdManager::OnDestroy() {
    ServiceInstance<AppOpenAdManager>::Unregister(this);
}

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    // No app-open ad can be loaded without a network: the offer completes at once.
    if (actionDone) {
        actionDone();
    }
}
