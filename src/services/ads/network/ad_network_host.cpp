/*
 * Makes the host reachable through instance() from Awake until OnDestroy; callers check the result
 * for null.
 */
#include "services/ads/network/ad_network_host.h"

#include "services/service_instance.h"

namespace services {

AdNetworkHost* AdNetworkHost::instance() {
    return ServiceInstance<AdNetworkHost>::Get();
}

void AdNetworkHost::Awake() {
    ServiceInstance<AdNetworkHost>::Register(this);
}

void AdNetworkHost::OnDestroy() {
    ServiceInstance<AdNetworkHost>::Unregister(this);
}

}  // namespace services
