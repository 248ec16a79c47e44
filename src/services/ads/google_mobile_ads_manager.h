#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event_subscriptions.h"
#include "engine/core/object.h"
#include "services/ads/game_ads.h"

namespace services {

class AdNetworkHost;
class IDirectAdSdk;
class IDirectInterstitialAd;
class IDirectBannerView;
struct AdValue;

// The direct network ad manager: the fallback interstitial (when the mediation has none
// ready, under its own interval) and the collapsible bottom banner of the non-playing
// screens. While the collapsible banner loads the mediation banner shows (and the medium
// rectangle on request); once it has loaded both are hidden. The remote switch
// `collap_on_off` = 0 turns the collapsible banner off altogether.
//
// The banner never opens over a popup or a tutorial (AdClearScreen): while one is open
// the banner is asked for without its collapsible request, so it stays a strip, and a
// banner that has opened (or would open as it loads) is replaced by such a strip the
// frame a popup or tutorial shows.
//
// One per process, like the other ad managers; it takes its SDK from the AdNetworkHost
// when it starts. In debug mode no interstitial is loaded at start.
class GoogleMobileAdsManager : public engine::Component, public IDirectAds {
  public:
    static GoogleMobileAdsManager* instance();

    // Shows the interstitial if this manager's interval has elapsed and one is ready;
    // else runs `action` at once.
    void ShowAdInter(std::function<void()> action) override;
    void ShowAdInterAsAOA(std::function<void()> action);
    void LoadInterstitialAd();
    void InitialAds() { LoadInterstitialAd(); }
    void SetAdsInterval();

    // Rebuilds and loads the collapsible banner; until it loads the mediation banner
    // shows (and the medium rectangle too with isReloadMREC).
    void LoadBannerAds(bool isReloadMREC) override;
    void ReloadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner() override;
    void SetCollapInterval();

    bool HasCollapsibleBanner() const { return static_cast<bool>(bannerViewAd); }
    // The banner has opened over the screen and not been collapsed since.
    bool IsBannerExpanded() const { return _bannerExpanded; }

    bool isDebug = true;  // a setting of the object, set from AdsSettings when placed
    bool doneAdsInterval = true;
    bool doneCollapInterval = true;
    bool isBannerShowing = false;
    std::shared_ptr<IDirectInterstitialAd> interstitialAd;
    std::shared_ptr<IDirectBannerView> bannerViewAd;
    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    static inline std::function<void()> actionFullAds;

    // Settings of the build.
    static constexpr const char* INTERSTITIAL_AD_UNIT_ID = "sim-direct/interstitial/1033173712";
    static constexpr const char* BANNER_AD_UNIT_ID = "sim-direct/banner/2014213617";
    static constexpr const char* REQUEST_KEYWORD = "casual-puzzle-game";

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    IDirectAdSdk* Sdk() const;
    bool CollapsibleOn() const;
    void CreateBannerView();
    void LoadCollapsibleBanner();
    void OnInterstitialEnded();
    void OnBannerLoaded();
    // Rebuilds the banner as a strip that cannot open over the screen.
    void ReplaceWithStrip();
    void OnBannerPaid(const AdValue& value);
    void StartWait(bool GoogleMobileAdsManager::*flag, int seconds);

    engine::Handle<AdNetworkHost> _network;
    engine::EventSubscriptions _interstitialHandlers;
    engine::EventSubscriptions _bannerHandlers;
    bool _registered = false;
    // The current banner view was asked for with the collapsible request.
    bool _bannerCollapsible = false;
    bool _bannerExpanded = false;
};

}  // namespace services
