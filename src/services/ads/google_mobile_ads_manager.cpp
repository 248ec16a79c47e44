/*
 * Runs the direct network's interstitial and collapsible banner, each with its own loading,
 * retries and interval gate. An interstitial is loaded ahead, shown by ShowAdInter, and loaded
 * again shortly after it ends. A banner load first brings back the mediation banner, which
 * OnBannerLoaded hides once the new view is ready. Callbacks and delayed calls hold a handle
 * instead of a bare pointer, so those that arrive after the manager is destroyed do nothing. Both
 * ads drop their event subscriptions before the ad object is destroyed.
 */
#include "services/ads/google_mobile_ads_manager.h"

#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "framework/core/invoke_delay.h"
#include "framework/core/retry_back_off.h"
#include "services/ads/ad_clear_screen.h"
#include "services/ads/ad_event_names.h"
#include "services/ads/ad_revenue_report.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/full_screen_ad_cover.h"
#include "services/ads/network/ad_network_host.h"
#include "services/remote_config/remote_tuning.h"
#include "services/service_instance.h"

namespace services {

namespace {

constexpr float RELOAD_AFTER_SHOW_DELAY = 0.5f;
// Paid values arrive in millionths of a currency unit: 2500 becomes 0.0025.
constexpr double MICROS_PER_UNIT = 1000000.0;

void Run(const std::function<void()>& action) {
    if (action) {
        action();
    }
}

AdRequest CollapsibleRequest() {
    AdRequest request;
    request.Extras["collapsible"] = "bottom";
    return request;
}

}  // namespace

GoogleMobileAdsManager* GoogleMobileAdsManager::instance() {
    return ServiceInstance<GoogleMobileAdsManager>::Get();
}

void GoogleMobileAdsManager::Awake() {
    _registered = ServiceInstance<GoogleMobileAdsManager>::Register(this);
    // Only the Sim mode clears isDebug, which lets Start load the first interstitial.
    isDebug = AdsSettings::Mode() != EAdsMode::Sim;
}

void GoogleMobileAdsManager::OnDestroy() {
    // An object that was not registered must not release the clock or clear the static action, as
    // both belong to the registered manager.
    if (_registered) {
        ServiceInstance<GoogleMobileAdsManager>::Unregister(this);
        FullScreenAdCover::End(FullScreenAdCover::Format::DirectInterstitial);
        actionFullAds = nullptr;
    }
}

void GoogleMobileAdsManager::Start() {
    if (!_registered) {
        return;
    }
    AdNetworkHost* network = AdNetworkHost::instance();
    if (!network || AdsSettings::Mode() == EAdsMode::Off) {
        return;  // no direct network: breaks end at once, no collapsible banner
    }
    _network = network;
    IDirectAdSdk& sdk = network->Direct();
    sdk.SetRaiseAdEventsOnMainThread(true);
    sdk.Initialize([] {
        engine::Log::Info("=============================================== getAdapterStatusMap");
    });
    if (!isDebug) {
        LoadInterstitialAd();
    }
}

// Null until Start has taken a network, and again once that host is gone, so callers check it on
// every use.
IDirectAdSdk* GoogleMobileAdsManager::Sdk() const {
    AdNetworkHost* network = _network.Get();
    return network ? &network->Direct() : nullptr;
}

// Waits are never cancelled: the first to end re-opens the gate.
void GoogleMobileAdsManager::StartWait(bool GoogleMobileAdsManager::*flag, int seconds) {
    // The flag is a pointer to member, so the interstitial and banner gates share this code. If a
    // 30-second wait is followed 10 seconds later by another, the gate opens at 30 seconds, not
    // 40.
    this->*flag = false;
    const engine::Handle<GoogleMobileAdsManager> self(this);
    Korvane::InvokeDelayRealtime(this, static_cast<float>(seconds), [self, flag] {
        if (GoogleMobileAdsManager* manager = self.Get()) {
            manager->*flag = true;
        }
    });
}

// --- interstitial ------------------------------------------------------------------------

void GoogleMobileAdsManager::LoadInterstitialAd() {
    _interstitialHandlers.Clear();  // before the ad whose events they listen to goes
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    IDirectAdSdk* sdk = Sdk();
    if (!sdk) {
        return;
    }
    AdRequest request;
    request.Keywords.push_back(REQUEST_KEYWORD);
    const engine::Handle<GoogleMobileAdsManager> self(this);
    sdk->LoadInterstitialAd(
        INTERSTITIAL_AD_UNIT_ID, request,
        [self](std::shared_ptr<IDirectInterstitialAd> ad, std::optional<AdError> error) {
            GoogleMobileAdsManager* manager = self.Get();
            if (!manager) {
                return;
            }
            if (!ad || error) {
                engine::Log::Info("interstitial ad failed to load an ad with error : ",
                                  error ? error->Message : "no ad");
                // The count goes up before the delay is worked out, so the first failure asks for
                // the delay of attempt 1. A successful load sets it back to 0.
                ++manager->interstitialRetryAttempt;
                Korvane::InvokeDelay(
                    manager, RetryDelaySeconds(manager->interstitialRetryAttempt),
                    engine::IfAlive(self, &GoogleMobileAdsManager::LoadInterstitialAd));
                return;
            }
            manager->interstitialRetryAttempt = 0;
            manager->interstitialAd = ad;
            manager->_interstitialHandlers.Add(
                ad->OnAdFullScreenContentClosed,
                engine::IfAlive(self, &GoogleMobileAdsManager::OnInterstitialEnded));
            // A failed show ends the same way as a closed one, so the caller's action, the clock
            // and the next load do not depend on the ad having appeared.
            manager->_interstitialHandlers.Add(
                ad->OnAdFullScreenContentFailed,
                engine::IfAlive(self, [](GoogleMobileAdsManager& live, const AdError&) {
                    live.OnInterstitialEnded();
                }));
        });
}

void GoogleMobileAdsManager::ShowAdInter(std::function<void()> action) {
    // A closed gate skips the ad but not the caller's action.
    if (!doneAdsInterval) {
        Run(action);
        return;
    }
    ShowAdInterAsAOA(std::move(action));
}

// Does not check the interval itself, so a direct call can show an ad while the gate is closed;
// showing one closes the gate all the same.
void GoogleMobileAdsManager::ShowAdInterAsAOA(std::function<void()> action) {
    if (interstitialAd && interstitialAd->CanShowAd()) {
        // Set before Show so that a return to the foreground while this ad is up does not make
        // AppOpenAdManager offer another ad on top.
        AppOpenAdManager::ResumeFromAds = true;
        doneAdsInterval = false;
        actionFullAds = std::move(action);
        FullScreenAdCover::Begin(FullScreenAdCover::Format::DirectInterstitial);
        interstitialAd->Show();
        return;
    }
    engine::Log::Info("Interstitial ad is not ready yet.");
    Run(action);
}

void GoogleMobileAdsManager::OnInterstitialEnded() {
    FullScreenAdCover::End(FullScreenAdCover::Format::DirectInterstitial);
    if (actionFullAds) {
        // The action is taken out of the slot before it is called, so anything it stores there
        // itself is kept.
        std::function<void()> action = std::move(actionFullAds);
        actionFullAds = nullptr;
        action();
        // The interval counts from the end of the ad, not from its start: with 30 seconds
        // configured, an ad shown at 0 and closed at 20 reopens the gate at 50.
        StartWait(&GoogleMobileAdsManager::doneAdsInterval,
                  services::RemoteValues().ads_interval_android);
    }
    AppOpenAdManager::ResumeFromAds = false;
    const engine::Handle<GoogleMobileAdsManager> self(this);
    Korvane::InvokeDelay(this, RELOAD_AFTER_SHOW_DELAY,
                         engine::IfAlive(self, &GoogleMobileAdsManager::LoadInterstitialAd));
}

void GoogleMobileAdsManager::SetAdsInterval() {
    StartWait(&GoogleMobileAdsManager::doneAdsInterval,
              services::RemoteValues().ads_interval_android);
}

void GoogleMobileAdsManager::SetCollapInterval() {
    StartWait(&GoogleMobileAdsManager::doneCollapInterval, services::RemoteValues().collap_capping);
}

// --- collapsible banner ------------------------------------------------------------------

bool GoogleMobileAdsManager::CollapsibleOn() const {
    return services::RemoteValues().collap_on_off != 0;
}

void GoogleMobileAdsManager::LoadBannerAds(bool isReloadMREC) {
    if (!CollapsibleOn()) {
        return;
    }
    // The old view goes first and the mediation banner takes its place, so the bottom of the
    // screen is not left empty while the new one loads.
    DestroyBanner();
    GameAds().ShowBanner();
    if (isReloadMREC) {
        GameAds().ShowMRECsBottom();
    }
    engine::Log::Info("Loading banner ad.");
    LoadCollapsibleBanner();
}

// Unlike LoadBannerAds, this removes the view even when the switch is off or the capping wait is
// still running; the mediation banner then simply stays.
void GoogleMobileAdsManager::ReloadBanner() {
    DestroyBanner();
    GameAds().ShowBanner();
    if (!CollapsibleOn() || !doneCollapInterval) {
        return;
    }
    LoadCollapsibleBanner();
}

void GoogleMobileAdsManager::LoadCollapsibleBanner() {
    CreateBannerView();
    // The view is null when there is no SDK, in which case the mediation banner shown by the
    // caller remains.
    IDirectBannerView* view = bannerViewAd.get();
    if (!view) {
        return;
    }
    const engine::Handle<GoogleMobileAdsManager> self(this);
    // Over a popup or a tutorial the banner is a plain strip: it never opens over them.
    _bannerCollapsible = !AdClearScreen::MustStayClear();
    view->LoadAd(_bannerCollapsible ? CollapsibleRequest() : AdRequest{});
    _bannerHandlers.Add(view->OnBannerAdLoaded,
                        engine::IfAlive(self, &GoogleMobileAdsManager::OnBannerLoaded));
    _bannerHandlers.Add(view->OnBannerAdLoadFailed, [self](const AdError& error) {
        GoogleMobileAdsManager* manager = self.Get();
        if (!manager) {
            return;
        }
        engine::Log::Info(
            "================================Banner view failed to load an ad with error : ",
            error.Message);
        // The retry goes through LoadBannerAds, so it checks the remote switch again and builds a
        // new view instead of reusing the failed one.
        ++manager->bannerRetryAttempt;
        // The retry cannot know whether the rectangle was asked for: it reloads without.
        Korvane::InvokeDelay(
            manager, RetryDelaySeconds(manager->bannerRetryAttempt),
            engine::IfAlive(self, [](GoogleMobileAdsManager& live) { live.LoadBannerAds(false); }));
    });
    _bannerHandlers.Add(view->OnAdFullScreenContentOpened, [self] {
        engine::Log::Info("================================OPEN");
        if (self) {
            self->_bannerExpanded = true;
            // The capping wait starts when the banner opens, not when it loads, and ReloadBanner
            // is what honours it.
            self->SetCollapInterval();
        }
    });
    _bannerHandlers.Add(
        view->OnAdFullScreenContentClosed,
        engine::IfAlive(self, [](GoogleMobileAdsManager& live) { live._bannerExpanded = false; }));
    _bannerHandlers.Add(view->OnAdPaid,
                        engine::IfAlive(self, &GoogleMobileAdsManager::OnBannerPaid));
    // CreateBannerView left the view hidden, so it must be shown explicitly; this does not wait
    // for the load to finish.
    ShowBanner();
}

void GoogleMobileAdsManager::CreateBannerView() {
    DestroyBanner();
    IDirectAdSdk* sdk = Sdk();
    if (!sdk) {
        return;
    }
    const AdSize size = sdk->CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth();
    bannerViewAd = sdk->CreateBannerView(BANNER_AD_UNIT_ID, size, AdViewPosition::BottomCenter);
    // A new view starts hidden.
    isBannerShowing = true;
    HideBanner();
}

void GoogleMobileAdsManager::ShowBanner() {
    if (!CollapsibleOn() || isBannerShowing || !bannerViewAd) {
        return;
    }
    isBannerShowing = true;
    bannerViewAd->Show();
}

void GoogleMobileAdsManager::HideBanner() {
    if (!CollapsibleOn() || !isBannerShowing) {
        return;
    }
    isBannerShowing = false;
    if (bannerViewAd) {
        bannerViewAd->Hide();
    }
}

void GoogleMobileAdsManager::DestroyBanner() {
    if (!bannerViewAd) {
        return;
    }
    engine::Log::Info("Destroying banner ad.");
    // The handlers are dropped before Destroy, so events of the old view no longer reach the
    // manager. Both state flags describe that view and are reset with it.
    _bannerHandlers.Clear();
    _bannerCollapsible = false;
    _bannerExpanded = false;
    bannerViewAd->Destroy();
    bannerViewAd.reset();
}

void GoogleMobileAdsManager::OnBannerLoaded() {
    bannerRetryAttempt = 0;
    // A popup or tutorial opened while it loaded: it would open over them now.
    if (_bannerCollapsible && AdClearScreen::MustStayClear()) {
        ReplaceWithStrip();
        return;
    }
    // The mediation ads are hidden only now, after a successful load, so a failed load leaves them
    // on screen.
    GameAds().HideBanner();
    GameAds().HideMRECs();
}

void GoogleMobileAdsManager::LateUpdate() {
    // Checked each frame because a popup can open long after the banner has expanded. Replacing
    // the banner clears _bannerExpanded, so this happens once per expansion.
    if (_bannerExpanded && AdClearScreen::MustStayClear()) {
        ReplaceWithStrip();
    }
}

void GoogleMobileAdsManager::ReplaceWithStrip() {
    engine::Log::Info("Banner kept to a strip: a popup or tutorial is open");
    DestroyBanner();  // gone even when the collapsible banner is switched off meanwhile
    LoadBannerAds(false);
}

void GoogleMobileAdsManager::OnBannerPaid(const AdValue& value) {
    // Adapter and source are read from the current view and are left empty when there is none; the
    // revenue is still reported.
    const IDirectBannerView* view = bannerViewAd.get();
    const std::string adapter = view ? view->MediationAdapterClassName() : "";
    const std::string source = view ? view->LoadedAdSourceName() : "";
    ReportAdRevenue(AdRevenueReport{.analyticsPlatform = adapter,
                                    .attributionPlatform = adapter,
                                    .mediationPlatform = AdEventNames::MEDIATION_PLATFORM_GOOGLE,
                                    .source = source,
                                    .unitName = BANNER_AD_UNIT_ID,
                                    .format = "BANNER",
                                    .placement = "",
                                    .value = static_cast<double>(value.Value) / MICROS_PER_UNIT});
}

}  // namespace services
