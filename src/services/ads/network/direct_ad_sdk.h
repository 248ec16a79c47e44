#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/ads/network/ad_types.h"

namespace engine {
class GameObject;
}

namespace services {

// What the direct network ad manager, the app-open ads and the native ads need of the
// direct ad network SDK. With SetRaiseAdEventsOnMainThread(true) (the managers ask for it)
// every event and completion arrives on the main thread through the runtime's dispatcher;
// handlers that must not rely on that post their work there once more.

class IDirectInterstitialAd {
  public:
    virtual ~IDirectInterstitialAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;
};

struct AdSize {
    float Width = 0;  // density-independent units
    float Height = 0;
};

class IDirectBannerView {
  public:
    virtual ~IDirectBannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // Response information of the last load.
    virtual std::string MediationAdapterClassName() const = 0;
    virtual std::string LoadedAdSourceName() const = 0;
    engine::Event<> OnBannerAdLoaded;
    engine::Event<const AdError&> OnBannerAdLoadFailed;
    engine::Event<const AdValue&> OnAdPaid;
    // A collapsible banner expanded, and collapsed again.
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
};

class IAppOpenAd {
  public:
    virtual ~IAppOpenAd() = default;
    virtual void Show() = 0;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<const AdValue&> OnAdPaid;
};

// A picture of a native ad: an emoji of the game's sheet on a coloured tile stands in for
// the network's texture.
struct NativeAdImage {
    int SymbolIndex = 0;
    unsigned int BackgroundRgb = 0xFFFFFF;
};

class INativeAd {
  public:
    virtual ~INativeAd() = default;
    virtual NativeAdImage GetIconTexture() const = 0;
    virtual NativeAdImage GetAdChoicesLogoTexture() const = 0;
    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetAdvertiserText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    // The objects that show each part, so the network can count impressions and clicks.
    virtual bool RegisterIconImageGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterAdChoicesLogoGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterHeadlineTextGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterCallToActionGameObject(engine::GameObject* object) = 0;
    virtual bool RegisterAdvertiserTextGameObject(engine::GameObject* object) = 0;
};

class INativeAdLoader {
  public:
    virtual ~INativeAdLoader() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    engine::Event<std::shared_ptr<INativeAd>> OnNativeAdLoaded;
    engine::Event<const AdError&> OnAdFailedToLoad;
    engine::Event<> OnNativeAdClicked;
    engine::Event<> OnNativeAdClosed;
};

class IDirectAdSdk {
  public:
    virtual ~IDirectAdSdk() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;

    using InterstitialLoaded =
        std::function<void(std::shared_ptr<IDirectInterstitialAd>, std::optional<AdError>)>;
    virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                    InterstitialLoaded completion) = 0;

    // The anchored adaptive size at full width for the current orientation.
    virtual AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth() const = 0;
    virtual std::shared_ptr<IDirectBannerView> CreateBannerView(const std::string& adUnitId,
                                                                AdSize size,
                                                                AdViewPosition position) = 0;

    using AppOpenLoaded = std::function<void(std::shared_ptr<IAppOpenAd>, std::optional<AdError>)>;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                               AppOpenLoaded completion) = 0;

    virtual std::shared_ptr<INativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;
};

}  // namespace services
