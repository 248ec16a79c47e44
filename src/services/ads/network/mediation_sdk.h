#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "services/ads/network/ad_types.h"

namespace services {

// What the mediation ad manager needs of the ad mediation SDK. Events are raised on the
// main thread: an SDK that calls back from its own threads posts them through the
// runtime's main-thread dispatcher first.
class IMediationSdk {
  public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    engine::Event<> OnSdkInitializedEvent;

    // The events of one full-screen format.
    struct FullScreenEvents {
        engine::Event<const AdInfo&> OnAdLoadedEvent;
        engine::Event<const AdError&> OnAdLoadFailedEvent;
        engine::Event<const AdInfo&> OnAdDisplayedEvent;
        engine::Event<const AdError&, const AdInfo&> OnAdDisplayFailedEvent;
        engine::Event<const AdInfo&> OnAdClickedEvent;
        engine::Event<const AdInfo&> OnAdHiddenEvent;
        engine::Event<const AdInfo&> OnAdRevenuePaidEvent;
    };
    struct RewardedEvents : FullScreenEvents {
        engine::Event<const AdInfo&> OnAdReceivedRewardEvent;
    };
    // The events of a banner or medium rectangle.
    struct AdViewEvents {
        engine::Event<const AdInfo&> OnAdLoadedEvent;
        engine::Event<const AdError&> OnAdLoadFailedEvent;
        engine::Event<const AdInfo&> OnAdClickedEvent;
        engine::Event<const AdInfo&> OnAdRevenuePaidEvent;
    };
    FullScreenEvents Interstitial;
    RewardedEvents Rewarded;
    AdViewEvents Banner;
    AdViewEvents MRec;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    // An empty placement means none.
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

    // Creating a banner or rectangle starts loading it; it stays hidden until shown.
    virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float widthPixels) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnitId) = 0;
    virtual void HideMRec(const std::string& adUnitId) = 0;
    // Top-left corner in density-independent units.
    virtual void UpdateMRecPosition(const std::string& adUnitId, float x, float y) = 0;
    virtual void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) = 0;

    // Pixels per density-independent unit.
    virtual float ScreenDensity() const = 0;
};

}  // namespace services
