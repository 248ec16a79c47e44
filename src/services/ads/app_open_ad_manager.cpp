/*
 * Keeps one app-open ad ready, shows it when offered or when the app returns to the foreground,
 * and runs the caller's action afterwards. Awake subscribes to the runtime's pause event, and
 * Start takes the network and begins loading. ShowAdIfAvailable attaches handlers to the ad and
 * stores the action in the static actionFullAds; the ad's events then run that action and load a
 * replacement. Event work is posted to the dispatcher, so it runs later than the event itself.
 */
#include "services/ads/app_open_ad_manager.h"

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "services/ads/ads_settings.h"
#include "services/ads/full_screen_ad_cover.h"
#include "services/ads/network/ad_network_host.h"
#include "services/remote_config/remote_tuning.h"
#include "services/service_instance.h"

namespace services {

AppOpenAdManager* AppOpenAdManager::instance() {
    return ServiceInstance<AppOpenAdManager>::Get();
}

// An object that Register turns down stays inert: it subscribes to nothing, Start returns early,
// and OnDestroy leaves the shared statics alone.
void AppOpenAdManager::Awake() {
    _registered = ServiceInstance<AppOpenAdManager>::Register(this);
    if (!_registered) {
        return;
    }
    const engine::Handle<AppOpenAdManager> self(this);
    _appEvents.Add(engine::Runtime::Current()->OnApplicationPause, [self](bool paused) {
        if (self && !paused) {
            self->OnAppReturned();
        }
    });
}

void AppOpenAdManager::OnDestroy() {
    if (!_registered) {
        return;
    }
    ServiceInstance<AppOpenAdManager>::Unregister(this);
    FullScreenAdCover::End(FullScreenAdCover::Format::AppOpen);
    _appEvents.Clear();
    // The two statics outlive the object, so they are reset here; otherwise the next manager would
    // begin with this one's action or a stale ResumeFromAds.
    actionFullAds = nullptr;
    ResumeFromAds = false;
}

void AppOpenAdManager::Start() {
    AdNetworkHost* network = AdNetworkHost::instance();
    if (!_registered || !network || AdsSettings::Mode() == EAdsMode::Off) {
        return;  // no network: every offer completes at once
    }
    // Set only here. While the handle is empty LoadAd does nothing, so `ad` stays null and
    // ShowAdIfAvailable runs its action straight away.
    _network = network;
    LoadAd();
}

void AppOpenAdManager::OnMainThread(std::function<void(AppOpenAdManager&)> work) {
    const engine::Handle<AppOpenAdManager> self(this);
    engine::Runtime::Current()->dispatcher().Post([self, work = std::move(work)] {
        // The handle is resolved when the work runs, not when it is posted, so work still queued
        // after the manager's destruction is skipped.
        if (AppOpenAdManager* manager = self.Get()) {
            work(*manager);
        }
    });
}

// Empties the slot before calling the action. A later event of the same ad finds nothing to run,
// and an action that makes a new offer can store its own without it being wiped on return.
void AppOpenAdManager::RunAndClearAction() {
    std::function<void()> action = std::move(actionFullAds);
    actionFullAds = nullptr;
    if (action) {
        action();
    }
}

// --- loading -----------------------------------------------------------------------------

void AppOpenAdManager::LoadAd() {
    if (ad) {
        return;
    }
    AdNetworkHost* network = _network.Get();
    if (!network) {
        return;
    }
    engine::Log::Info("------------------------App open ad is loading...");
    RequestLoad();
}

void AppOpenAdManager::RequestLoad() {
    AdNetworkHost* network = _network.Get();
    if (!network) {
        return;
    }
    const engine::Handle<AppOpenAdManager> self(this);
    network->Direct().LoadAppOpenAd(
        AD_UNIT_ID, AdRequest{},
        [self](std::shared_ptr<IAppOpenAd> loaded, std::optional<AdError> error) {
            AppOpenAdManager* manager = self.Get();
            if (!manager) {
                return;
            }
            if (!loaded || error) {
                engine::Log::Info("======Failed to load the ad. (reason: ",
                                  error ? error->Message : "no ad", ")");
                // tierIndex is the number of the attempt being made. From 1, the first failure
                // gives 2 and the second gives 3, and both load again; the third gives 4, which
                // exceeds LOAD_ATTEMPTS, so loading stops.
                if (++manager->tierIndex <= LOAD_ATTEMPTS) {
                    manager->LoadAd();
                } else {
                    manager->tierIndex = 1;  // the chain ends here
                }
                return;
            }
            engine::Log::Info("-======App open ad is loaded.");
            manager->ad = loaded;
            manager->tierIndex = 1;
            actionFullAds = nullptr;
        });
}

// --- showing -----------------------------------------------------------------------------

void AppOpenAdManager::ShowAdIfAvailable(std::function<void()> actionDone) {
    const bool debug = !GameAds().ReachesNetwork();
    const bool switchedOff = services::RemoteValues().appOpenAds == 0;
    // Every refusal still runs actionDone, so a caller waiting to move on is never held up by a
    // missing ad.
    if (debug || switchedOff || !ad || isShowingAd) {
        if (actionDone) {
            actionDone();
        }
        return;
    }
    // Handlers, action and clock hold are all in place before Show, so even an event raised during
    // that call finds them ready.
    RegisterHandlers(ad);
    actionFullAds = std::move(actionDone);
    FullScreenAdCover::Begin(FullScreenAdCover::Format::AppOpen);
    ad->Show();
}

void AppOpenAdManager::RegisterHandlers(const std::shared_ptr<IAppOpenAd>& shownAd) {
    // The old subscriptions go before _shownAd is replaced, because that pointer may be the last
    // one keeping their ad alive.
    _adHandlers.Clear();
    _shownAd = shownAd;
    IAppOpenAd& shown = *shownAd;
    const engine::Handle<AppOpenAdManager> self(this);
    auto post = [self](std::function<void(AppOpenAdManager&)> work) {
        if (AppOpenAdManager* manager = self.Get()) {
            manager->OnMainThread(std::move(work));
        }
    };
    _adHandlers.Add(shown.OnAdFullScreenContentClosed, [post] {
        post([](AppOpenAdManager& manager) {
            FullScreenAdCover::End(FullScreenAdCover::Format::AppOpen);
            // The ad is dropped before the action runs, so an offer made inside the action finds
            // none and completes at once. LoadAd comes last and needs `ad` to be null, or it would
            // return without loading.
            manager.ad.reset();
            manager.isShowingAd = false;
            RunAndClearAction();
            manager.LoadAd();
        });
    });
    _adHandlers.Add(shown.OnAdFullScreenContentFailed, [post](const AdError&) {
        post([](AppOpenAdManager& manager) {
            FullScreenAdCover::End(FullScreenAdCover::Format::AppOpen);
            manager.ad.reset();
            RunAndClearAction();
            manager.LoadAd();
        });
    });
    _adHandlers.Add(shown.OnAdFullScreenContentOpened, [post] {
        post([](AppOpenAdManager& manager) {
            engine::Log::Info("Displayed app open ad");
            manager.isShowingAd = true;
        });
    });
    _adHandlers.Add(shown.OnAdImpressionRecorded, [post] {
        post([](AppOpenAdManager&) { engine::Log::Info("Recorded ad impression"); });
    });
    _adHandlers.Add(shown.OnAdPaid, [post](const AdValue& value) {
        // The value is captured by copy because the posted work runs after this handler, and its
        // reference parameter, are gone.
        post([value](AppOpenAdManager&) {
            // The offer's action runs here, while the ad is still on screen.
            RunAndClearAction();
            engine::Log::Info("Received paid event. (currency: ", value.CurrencyCode,
                              ", value: ", value.Value);
        });
    });
}

void AppOpenAdManager::OnAppReturned() {
    if (ConfigResumeApp && !ResumeFromAds && !isStart) {
        // Nothing waits for this offer, so its action is empty.
        ShowAdIfAvailable([] {});
    }
}

}  // namespace services
