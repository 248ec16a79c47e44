/*
 * Plays a direct ad network: a load waits out the configured latency, rolls for a fill and reports
 * an ad or an error through the network's Raise. Interstitial and app-open ads share a template
 * that spends the ad on its first Show, while a banner view keeps its own flags and opens over the
 * screen at most once. The SDK holds only weak pointers to the newest banner view and native
 * loader, so whoever asked for them must keep them alive. The time of the last expansion lives in
 * the SDK, so one cap covers successive banner views.
 */
#include "services/ads/sim/sim_direct_ad_sdk.h"

#include "engine/core/runtime.h"
#include "services/ads/sim/sim_advertisers.h"
#include "services/ads/sim/simulated_ad_network.h"

namespace services {

namespace {

constexpr int ERROR_NO_FILL = 3;
constexpr int ERROR_NETWORK = 2;
constexpr int ERROR_PRESENT = 1;
constexpr long long MICROS_PER_DOLLAR = 1000000;

// Called after a missed fill, it tells the two causes apart by whether the network is online at
// that moment.
AdError LoadError() {
    return SimulatedAdNetwork::IsOnline() ? AdError{ERROR_NO_FILL, "No fill."}
                                          : AdError{ERROR_NETWORK, "Network error."};
}

// Turns the rolled dollars into whole micros, dropping any fraction: 0.25 dollars becomes 250000.
AdValue Paid(SimulatedAdNetwork& network) {
    return AdValue{"USD", static_cast<long long>(network.RollRevenue() * MICROS_PER_DOLLAR)};
}

// One interstitial or app-open ad: shown once, then spent.
template <class Base>
class FullScreenAd : public Base, public std::enable_shared_from_this<FullScreenAd<Base>> {
  public:
    FullScreenAd(SimulatedAdNetwork& network, SimulatedAdNetwork::FullScreenKind kind)
        : _network(network), _kind(kind) {}

    bool Spent() const { return _spent; }

    void Show() override {
        const std::weak_ptr<FullScreenAd> weak = this->shared_from_this();
        // The raised event holds a weak pointer, so it is dropped if the ad has been released by
        // the time it runs.
        auto raise = [this, weak](auto event) {
            _network.Raise([weak, event] {
                if (auto self = weak.lock()) {
                    event(*self);
                }
            });
        };
        if (_spent) {
            raise([](FullScreenAd& ad) {
                ad.OnAdFullScreenContentFailed.Invoke(AdError{ERROR_PRESENT, "Ad already shown."});
            });
            return;
        }
        // Spent before the attempt to present, so a failed display uses the ad up too and a second
        // Show reports "Ad already shown."
        _spent = true;
        SimulatedAdNetwork::FullScreenCallbacks callbacks;
        callbacks.closed = [raise] {
            raise([](FullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); });
        };
        // The display roll comes first; when it fails, PresentFullScreen is not called and the
        // screen stays free.
        if (_network.RollDisplayFailure() || !_network.PresentFullScreen(_kind, callbacks)) {
            raise([](FullScreenAd& ad) {
                ad.OnAdFullScreenContentFailed.Invoke(AdError{ERROR_PRESENT, "Failed to present."});
            });
            return;
        }
        // Rolled once here and copied into the event, so the value is fixed when the ad is
        // presented.
        const AdValue value = Paid(_network);
        raise([value](FullScreenAd& ad) { ad.Opened(value); });
    }

  protected:
    // What a kind of ad reports once it is on screen; it runs inside the raised event, not inside
    // Show.
    virtual void Opened(const AdValue& value) = 0;

  private:
    SimulatedAdNetwork& _network;
    SimulatedAdNetwork::FullScreenKind _kind;
    bool _spent = false;
};

class SimInterstitial : public FullScreenAd<IDirectInterstitialAd> {
  public:
    using FullScreenAd::FullScreenAd;
    bool CanShowAd() const override { return !Spent() && !_destroyed; }
    void Destroy() override { _destroyed = true; }

  private:
    // Empty, so a successful interstitial raises nothing from here until it closes.
    void Opened(const AdValue&) override {}
    bool _destroyed = false;
};

class SimAppOpenAd : public FullScreenAd<IAppOpenAd> {
  public:
    using FullScreenAd::FullScreenAd;

  private:
    // Opened comes first, then the impression, then the payment, all within one raised event.
    void Opened(const AdValue& value) override {
        OnAdFullScreenContentOpened.Invoke();
        OnAdImpressionRecorded.Invoke();
        OnAdPaid.Invoke(value);
    }
};

class SimNativeAd : public INativeAd {
  public:
    explicit SimNativeAd(const SimAdvertisers::Advertiser& advertiser) : _advertiser(advertiser) {}
    NativeAdImage GetIconTexture() const override {
        return {_advertiser.symbolIndex, _advertiser.colorRgb};
    }
    NativeAdImage GetAdChoicesLogoTexture() const override { return {3007, 0xFFFFFF}; }
    std::string GetHeadlineText() const override { return _advertiser.headline; }
    std::string GetAdvertiserText() const override { return _advertiser.name; }
    std::string GetCallToActionText() const override { return _advertiser.callToAction; }
    // Registering stores nothing: the pointer converts to bool, so any object succeeds and null
    // fails. The other Register methods do the same.
    bool RegisterIconImageGameObject(engine::GameObject* object) override { return object; }
    bool RegisterAdChoicesLogoGameObject(engine::GameObject* object) override { return object; }
    bool RegisterHeadlineTextGameObject(engine::GameObject* object) override { return object; }
    bool RegisterCallToActionGameObject(engine::GameObject* object) override { return object; }
    bool RegisterAdvertiserTextGameObject(engine::GameObject* object) override { return object; }

  private:
    // A reference, not a copy: it must point at an entry of the advertiser table, which outlives
    // the ad. A temporary would dangle.
    const SimAdvertisers::Advertiser& _advertiser;
};

class SimNativeAdLoader : public INativeAdLoader,
                          public std::enable_shared_from_this<SimNativeAdLoader> {
  public:
    explicit SimNativeAdLoader(SimulatedAdNetwork& network) : _network(network) {}

    void LoadAd(const AdRequest&) override {
        const std::weak_ptr<SimNativeAdLoader> weak = shared_from_this();
        _network.After(_network.Config().loadLatency, [this, weak] {
            // Dropping the loader cancels its load. This check has to come before the first use of
            // the network, which is reached through the loader itself.
            if (weak.expired()) {
                return;
            }
            if (_network.RollFill()) {
                auto ad = std::make_shared<SimNativeAd>(SimAdvertisers::Pick(_network));
                _network.Raise([weak, ad] {
                    if (auto self = weak.lock()) {
                        self->OnNativeAdLoaded.Invoke(ad);
                    }
                });
            } else {
                const AdError error = LoadError();
                _network.Raise([weak, error] {
                    if (auto self = weak.lock()) {
                        self->OnAdFailedToLoad.Invoke(error);
                    }
                });
            }
        });
    }

  private:
    SimulatedAdNetwork& _network;
};

}  // namespace

// The collapsible banner view.
class SimDirectAdSdk::BannerView : public IDirectBannerView,
                                   public std::enable_shared_from_this<BannerView> {
  public:
    BannerView(SimulatedAdNetwork& network, AdSize size) : _network(network), _size(size) {}

    // Each call takes a new generation, and a reply counts only if its number is still the latest.
    // After two quick calls the first reply holds 1 while the view is at 2, so it is ignored and
    // only the second reports.
    void LoadAd(const AdRequest& request) override {
        _collapsible = request.Extras.count("collapsible") > 0;
        const int generation = ++_generation;
        const std::weak_ptr<BannerView> weak = shared_from_this();
        _network.After(_network.Config().loadLatency, [this, weak, generation] {
            if (weak.expired() || _destroyed || generation != _generation) {
                return;
            }
            if (_network.RollFill()) {
                _loaded = true;
                _advertiser = SimAdvertisers::Pick(_network).name;
                const AdValue value = Paid(_network);
                // The load handlers run before the view tries to expand, so a handler that calls
                // Show can already open the banner; the later ExpandOnce then does nothing.
                RaiseOnSelf([value](BannerView& view) {
                    view.OnBannerAdLoaded.Invoke();
                    view.OnAdPaid.Invoke(value);
                    view.ExpandOnce();
                });
            } else {
                // A failed reload leaves the loaded flag and the previous advertiser in place, so
                // a banner already on screen stays there.
                const AdError error = LoadError();
                RaiseOnSelf([error](BannerView& view) { view.OnBannerAdLoadFailed.Invoke(error); });
            }
        });
    }
    // Showing and loading may come in either order. Both call ExpandOnce, and the one that
    // completes the conditions opens the banner.
    void Show() override {
        _shown = true;
        ExpandOnce();
    }
    void Hide() override { _shown = false; }
    void Destroy() override { _destroyed = true; }
    std::string MediationAdapterClassName() const override {
        return "SimulatedDirectNetworkAdapter";
    }
    std::string LoadedAdSourceName() const override { return _loaded ? "Simulated Network" : ""; }

    // Expansion is reported only while the banner is visible, but hiding does not clear it: an
    // expanded banner that is hidden reads as not expanded and is expanded again after the next
    // Show.
    BannerState State() const {
        BannerState state;
        state.visible = _loaded && _shown && !_destroyed;
        state.expanded = state.visible && _expanded;
        state.advertiser = _advertiser;
        state.size = _size;
        return state;
    }
    // The closed event answers the opened one, so it is raised only if the banner was really
    // expanded; a repeated collapse does nothing.
    void Collapse() {
        if (_expanded) {
            _expanded = false;
            RaiseOnSelf([](BannerView& view) { view.OnAdFullScreenContentClosed.Invoke(); });
        }
    }

  private:
    template <class Event>
    void RaiseOnSelf(Event event) {
        const std::weak_ptr<BannerView> weak = shared_from_this();
        _network.Raise([weak, event] {
            // Checked when the event runs, so Destroy also silences events raised before it.
            if (auto self = weak.lock(); self && !self->_destroyed) {
                event(*self);
            }
        });
    }
    // A collapsible banner opens over the screen the first time it is seen, unless the
    // network's cap holds it back.
    void ExpandOnce() {
        if (!_collapsible || _expandedOnce || !_loaded || !_shown || _destroyed) {
            return;
        }
        // Set before the cap is asked, so a banner the cap refuses has lost its one chance and
        // stays small, even after a reload.
        _expandedOnce = true;
        if (!_network.DirectSim().TakeExpansion()) {
            return;
        }
        _expanded = true;
        RaiseOnSelf([](BannerView& view) { view.OnAdFullScreenContentOpened.Invoke(); });
    }

    SimulatedAdNetwork& _network;
    AdSize _size;
    std::string _advertiser;
    int _generation = 0;
    bool _collapsible = false;
    bool _loaded = false;
    bool _shown = false;
    bool _destroyed = false;
    bool _expanded = false;
    bool _expandedOnce = false;
};

bool SimDirectAdSdk::TakeExpansion() {
    const double now = engine::Runtime::Current()->clock().UnscaledTime();
    // With a cap of 30 seconds and the last expansion at 100, a try at 120 is refused and one at
    // 130 passes. A refusal does not move the time, so repeated tries don't prolong the wait. The
    // very low starting value lets the first expansion through.
    if (now - _lastExpansion < _network.Config().collapsibleCapSeconds) {
        return false;
    }
    _lastExpansion = now;
    return true;
}

void SimDirectAdSdk::Initialize(std::function<void()> onInitialized) {
    _network.After(_network.Config().initDelay, [this, onInitialized = std::move(onInitialized)] {
        _network.Raise(onInitialized);
    });
}

void SimDirectAdSdk::LoadInterstitialAd(const std::string&, const AdRequest&,
                                        InterstitialLoaded completion) {
    _network.After(_network.Config().loadLatency, [this, completion = std::move(completion)] {
        if (_network.RollFill()) {
            auto ad = std::make_shared<SimInterstitial>(
                _network, SimulatedAdNetwork::FullScreenKind::Interstitial);
            // The completion gets either an ad or an error. The SDK keeps no pointer to the ad, so
            // the receiver has to hold on to it.
            _network.Raise([completion, ad] { completion(ad, std::nullopt); });
        } else {
            const AdError error = LoadError();
            _network.Raise([completion, error] { completion(nullptr, error); });
        }
    });
}

AdSize SimDirectAdSdk::CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth() const {
    // Pixels divided by density give density-independent units: 1080 pixels at a density of 3 make
    // 360. The height is fixed.
    const float widthDp = SimulatedAdNetwork::ScreenPixels().x / SimulatedAdNetwork::DENSITY;
    return AdSize{widthDp, 50.0f};
}

std::shared_ptr<IDirectBannerView> SimDirectAdSdk::CreateBannerView(const std::string&, AdSize size,
                                                                    AdViewPosition) {
    // Counts views made, not LoadAd calls on them.
    ++_bannerLoads;
    auto view = std::make_shared<BannerView>(_network, size);
    // The newest view replaces the older one here, so Banner and CollapseBanner act on it alone.
    _banner = view;
    return view;
}

SimDirectAdSdk::BannerState SimDirectAdSdk::Banner() const {
    const auto view = _banner.lock();
    // Without a live view the default state is returned, which reads as not visible and not
    // expanded.
    return view ? view->State() : BannerState{};
}

void SimDirectAdSdk::CollapseBanner() {
    if (const auto view = _banner.lock()) {
        view->Collapse();
    }
}

void SimDirectAdSdk::LoadAppOpenAd(const std::string&, const AdRequest&, AppOpenLoaded completion) {
    _network.After(_network.Config().loadLatency, [this, completion = std::move(completion)] {
        if (_network.RollFill()) {
            auto ad = std::make_shared<SimAppOpenAd>(_network,
                                                     SimulatedAdNetwork::FullScreenKind::AppOpen);
            _network.Raise([completion, ad] { completion(ad, std::nullopt); });
        } else {
            const AdError error = LoadError();
            _network.Raise([completion, error] { completion(nullptr, error); });
        }
    });
}

std::shared_ptr<INativeAdLoader> SimDirectAdSdk::CreateNativeAdLoader(const std::string&) {
    ++_nativeLoaders;
    auto loader = std::make_shared<SimNativeAdLoader>(_network);
    _lastNativeLoader = loader;
    return loader;
}

void SimDirectAdSdk::ClickNativeAd(bool returnToApp) {
    // The locked pointer keeps the loader alive while the click and pause handlers run. If the
    // loader is gone, the tap does nothing and the app isn't paused.
    const auto loader = _lastNativeLoader.lock();
    if (!loader) {
        return;
    }
    // The click is reported directly, before the app pauses.
    loader->OnNativeAdClicked.Invoke();
    engine::Runtime* rt = engine::Runtime::Current();
    rt->NotifyPause(true);  // the advertiser's page takes the screen
    // Without a return the app stays paused and no closed event follows; with it, the closed event
    // is raised after the app has resumed.
    if (returnToApp) {
        rt->NotifyPause(false);
        const std::weak_ptr<INativeAdLoader> weak = loader;
        _network.Raise([weak] {
            if (auto self = weak.lock()) {
                self->OnNativeAdClosed.Invoke();
            }
        });
    }
}

}  // namespace services
