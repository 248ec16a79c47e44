#pragma once

#include "engine/core/component.h"
#include "services/ads/network/consent_service.h"
#include "services/ads/network/direct_ad_sdk.h"
#include "services/ads/network/mediation_sdk.h"

namespace services {

// The component that brings the ad networks into the process: one per run, placed before
// the ad managers, which take their SDKs from it when they start. The desktop build
// places the simulated network; a phone build places one wrapping the vendors' SDKs.
// With none placed the managers run in their debug mode.
class AdNetworkHost : public engine::Component {
  public:
    static AdNetworkHost* instance();

    virtual IMediationSdk& Mediation() = 0;
    virtual IDirectAdSdk& Direct() = 0;
    virtual IConsentService& Consent() = 0;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace services
