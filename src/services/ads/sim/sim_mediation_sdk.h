/*
 * Keeps the state of simulated ads in memory, in four maps keyed by ad unit id: two of full-screen
 * slots and two of on-screen views. Interstitial and rewarded ads share one slot type and one pair
 * of private helpers, Load and Show; banners and medium rectangles share AdView and Create. The
 * network passed to the constructor is borrowed, not owned. The const accessors at the end of the
 * public part let drawing code and tests read views and load counts without changing them.
 */
#pragma once

#include <map>
#include <string>

#include "services/ads/network/mediation_sdk.h"

namespace services {

class SimulatedAdNetwork;

// The simulated mediation SDK: interstitial and rewarded ads per unit id, one banner and
// one medium rectangle per unit id.
class SimMediationSdk : public IMediationSdk {
  public:
    // Only binds the reference: the network builds this object inside its own constructor, before
    // its timers and full-screen state exist, so nothing may be called on it here.
    explicit SimMediationSdk(SimulatedAdNetwork& network) : _network(network) {}

    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

    void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float widthPixels) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;

    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;
    void UpdateMRecPosition(const std::string& adUnitId, float x, float y) override;
    void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;

    float ScreenDensity() const override;

    // What is on screen, for drawing and for tests.
    struct AdView {
        bool loaded = false;
        bool shown = false;
        int generation = 0;  // a re-created view drops the load of the one before
        AdViewPosition position = AdViewPosition::BottomCenter;
        // Chooses between the two ways to place a view: x and y when true, the anchor in position
        // when false.
        bool explicitPosition = false;
        float x = 0, y = 0;  // density-independent, top-left, when explicitPosition
        engine::Color background = engine::Color::Hex(0x000000);
        // In pixels, unlike x and y. At the network's density of 3, a width of 960 here spans 320
        // density-independent units.
        float widthPixels = 0;
        std::string advertiser;
        // The two flags are independent: a view asked to show before its load is done stays
        // invisible until loaded turns true as well.
        bool Visible() const { return loaded && shown; }
    };
    const AdView* BannerView() const;
    const AdView* MRecView() const;
    int InterstitialLoadRequests() const { return _interstitialLoads; }
    int RewardedLoadRequests() const { return _rewardedLoads; }

  private:
    // A fresh slot has both flags false: no load under way and nothing to show.
    struct FullScreenSlot {
        bool loading = false;
        bool ready = false;
    };
    void Load(FullScreenSlot& slot, FullScreenEvents& events, const std::string& adUnitId,
              const char* format);
    void Show(FullScreenSlot& slot, FullScreenEvents& events, const std::string& adUnitId,
              const std::string& placement, const char* format, bool rewarded);
    // Takes the whole map, not one view, because the entry for the unit id may not exist yet.
    void Create(std::map<std::string, AdView>& views, AdViewEvents& events,
                const std::string& adUnitId, AdViewPosition position, const char* format);
    AdInfo Info(const std::string& adUnitId, const char* format, const std::string& placement);

    SimulatedAdNetwork& _network;
    std::string _sdkKey;
    bool _initialized = false;
    bool _initializing = false;
    std::map<std::string, FullScreenSlot> _interstitials;
    std::map<std::string, FullScreenSlot> _rewarded;
    std::map<std::string, AdView> _banners;
    std::map<std::string, AdView> _mrecs;
    int _interstitialLoads = 0;
    int _rewardedLoads = 0;
};

}  // namespace services
