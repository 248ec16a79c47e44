#pragma once

#include <memory>
#include <string>

#include "services/ads/network/direct_ad_sdk.h"

namespace services {

class SimulatedAdNetwork;

// The simulated direct ad network: its interstitial, the collapsible banner (which
// expands once after it has loaded and shows, until the player collapses it), app-open
// ads and native ads.
class SimDirectAdSdk : public IDirectAdSdk {
  public:
    explicit SimDirectAdSdk(SimulatedAdNetwork& network) : _network(network) {}

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { _mainThread = onMainThread; }
    void Initialize(std::function<void()> onInitialized) override;
    void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                            InterstitialLoaded completion) override;
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth() const override;
    std::shared_ptr<IDirectBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                        AdViewPosition position) override;
    void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                       AppOpenLoaded completion) override;
    std::shared_ptr<INativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;

    // The collapsible banner as a player sees it.
    struct BannerState {
        bool visible = false;   // loaded, shown and not destroyed
        bool expanded = false;  // the collapsible banner opened over the screen
        std::string advertiser;
        AdSize size;
    };
    BannerState Banner() const;
    // The player's collapse button on an expanded banner.
    void CollapseBanner();
    int BannerLoadRequests() const { return _bannerLoads; }
    int NativeLoadersMade() const { return _nativeLoaders; }
    // Test hook: the last native ad loader made, for clicking its ad.
    std::shared_ptr<INativeAdLoader> LastNativeLoader() const { return _lastNativeLoader.lock(); }
    // The player taps a native ad: it reports the click, the advertiser's page opens and
    // the app goes to the background; `returnToApp` brings it back and closes the ad.
    void ClickNativeAd(bool returnToApp = true);

    class BannerView;

  private:
    // The network's cap on expansions: true (and counted) when a banner may open now.
    bool TakeExpansion();

    SimulatedAdNetwork& _network;
    bool _mainThread = false;
    std::weak_ptr<BannerView> _banner;
    std::weak_ptr<INativeAdLoader> _lastNativeLoader;
    int _bannerLoads = 0;
    int _nativeLoaders = 0;
    double _lastExpansion = -1e9;
};

}  // namespace services
