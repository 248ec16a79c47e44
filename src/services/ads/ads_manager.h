#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

// The mediation ad manager: interstitial breaks, rewarded videos, banner and medium
// rectangle. Every caller relies only on these calls' guarantees:
//  - ShowAdUnit runs actionDone exactly once (at once when no interstitial is shown);
//  - ShowRewardVideo runs actionDone only when the reward was earned;
//  - the banner and rectangle calls are idempotent.
// This build runs the manager in its debug mode: no ad network is reached, every
// interstitial and rewarded request completes at once and banner calls only keep state.
class AdsManager : public engine::Component {
  public:
    static AdsManager* instance();

    void ShowAdUnit(std::function<void()> actionDone, const std::string& position,
                    std::function<void()> hasAd = nullptr, bool ignore_ads_interval = false);
    void ShowRewardVideo(std::function<void()> actionDone, const std::string& position);
    // Counts one ad-eligible action ("done_ads" in the preference store).
    void SetDone();
    bool IsDone() const;
    void ShowBanner();
    void HideBanner();
    void HideMRECs();

    bool IsBannerShowing() const { return isBannerShowing; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool isBannerShowing = false;
    std::string forceAdsPosition;
    std::string rewardAdsPosition;
};
