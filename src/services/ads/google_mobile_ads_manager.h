#pragma once

#include "engine/core/component.h"

// The direct network ad manager: the collapsible bottom banner (and its fallback
// interstitial). Popups reload the banner when they open; mode screens remove it.
class GoogleMobileAdsManager : public engine::Component {
  public:
    static GoogleMobileAdsManager* instance();

    // Rebuilds and loads the collapsible banner; until it loads the mediation banner
    // shows (and the medium rectangle too with isReloadMREC).
    void LoadBannerAds(bool isReloadMREC);
    void DestroyBanner();

    bool HasCollapsibleBanner() const { return hasBanner_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool hasBanner_ = false;
};
