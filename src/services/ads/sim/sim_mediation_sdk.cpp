/*
 * Plays a mediation SDK on the simulated network. Full-screen ads go through a slot per ad unit
 * that moves from loading to ready and is emptied by Show, while banners and medium rectangles are
 * views kept per ad unit, whose flags the setters change. Load and display outcomes depend on the
 * network's rolls and are reported through its Raise. Initialization has to finish before a
 * full-screen load is accepted.
 */
#include "services/ads/sim/sim_mediation_sdk.h"

#include "services/ads/sim/sim_advertisers.h"
#include "services/ads/sim/simulated_ad_network.h"

namespace services {

namespace {

constexpr int ERROR_NO_FILL = 204;
constexpr int ERROR_NO_NETWORK = -1009;
constexpr int ERROR_NOT_READY = -24;
constexpr int ERROR_DISPLAY = -23;
constexpr const char* NETWORK_NAME = "Simulated Network";

AdError LoadError() {
    return SimulatedAdNetwork::IsOnline() ? AdError{ERROR_NO_FILL, "No fill"}
                                          : AdError{ERROR_NO_NETWORK, "No network connection"};
}

// Looks up without inserting, so a setter for an ad unit that was not created does nothing instead
// of adding an empty view.
template <class Map>
auto* Find(Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void SimMediationSdk::InitializeSdk() {
    // The second flag covers the delay before completion, so a repeated call starts no second
    // initialization and raises no second event.
    if (_initialized || _initializing) {
        return;
    }
    _initializing = true;
    _network.After(_network.Config().initDelay, [this] {
        _initializing = false;
        // Set before the event is raised, so a handler can load full-screen ads straight away.
        _initialized = true;
        _network.Raise([this] { OnSdkInitializedEvent.Invoke(); });
    });
}

float SimMediationSdk::ScreenDensity() const {
    return SimulatedAdNetwork::DENSITY;
}

// Rolls a new revenue on each call, so the info sent on loading and the one sent on showing can
// name different amounts.
AdInfo SimMediationSdk::Info(const std::string& adUnitId, const char* format,
                             const std::string& placement) {
    return AdInfo{.NetworkName = NETWORK_NAME,
                  .AdUnitIdentifier = adUnitId,
                  .AdFormat = format,
                  .Placement = placement,
                  .Revenue = _network.RollRevenue()};
}

// --- full-screen formats -------------------------------------------------------------

void SimMediationSdk::Load(FullScreenSlot& slot, FullScreenEvents& events,
                           const std::string& adUnitId, const char* format) {
    // Such a call is dropped without an event: the running load will report, and a ready ad is
    // kept until it is shown.
    if (!_initialized || slot.loading || slot.ready) {
        return;
    }
    slot.loading = true;
    // The slot and events are captured by reference, so the slot's entry must stay in place until
    // the reply arrives.
    _network.After(_network.Config().loadLatency, [this, &slot, &events, adUnitId, format] {
        // Cleared for both outcomes, so a failed load can be tried again.
        slot.loading = false;
        if (_network.RollFill()) {
            slot.ready = true;
            const AdInfo info = Info(adUnitId, format, "");
            _network.Raise([&events, info] { events.OnAdLoadedEvent.Invoke(info); });
        } else {
            const AdError error = LoadError();
            _network.Raise([&events, error] { events.OnAdLoadFailedEvent.Invoke(error); });
        }
    });
}

void SimMediationSdk::Show(FullScreenSlot& slot, FullScreenEvents& events,
                           const std::string& adUnitId, const std::string& placement,
                           const char* format, bool rewarded) {
    // Made once for the whole showing, so the displayed, paid, reward and hidden events carry the
    // same revenue and placement. The failure events need it too, hence its place before the ready
    // check.
    const AdInfo info = Info(adUnitId, format, placement);
    if (!slot.ready) {
        const AdError error{ERROR_NOT_READY, "Ad not ready"};
        _network.Raise(
            [&events, error, info] { events.OnAdDisplayFailedEvent.Invoke(error, info); });
        return;
    }
    // Emptied before presenting, so a failed display also costs the ad and another load is needed.
    slot.ready = false;
    SimulatedAdNetwork::FullScreenCallbacks callbacks;
    callbacks.closed = [this, &events, info] {
        _network.Raise([&events, info] { events.OnAdHiddenEvent.Invoke(info); });
    };
    if (rewarded) {
        callbacks.rewardEarned = [this, info] {
            _network.Raise([this, info] { Rewarded.OnAdReceivedRewardEvent.Invoke(info); });
        };
    }
    const auto kind = rewarded ? SimulatedAdNetwork::FullScreenKind::Rewarded
                               : SimulatedAdNetwork::FullScreenKind::Interstitial;
    // A failed display roll skips PresentFullScreen, which may itself refuse; both end in the same
    // error.
    if (_network.RollDisplayFailure() || !_network.PresentFullScreen(kind, callbacks)) {
        const AdError error{ERROR_DISPLAY, "Failed to display ad"};
        _network.Raise(
            [&events, error, info] { events.OnAdDisplayFailedEvent.Invoke(error, info); });
        return;
    }
    // One raise for both events keeps the display ahead of its revenue.
    _network.Raise([&events, info] {
        events.OnAdDisplayedEvent.Invoke(info);
        events.OnAdRevenuePaidEvent.Invoke(info);
    });
}

void SimMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    ++_interstitialLoads;
    Load(_interstitials[adUnitId], Interstitial, adUnitId, "INTER");
}

bool SimMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    // Uses find because the indexing operator would add a slot just for asking, which a const
    // method can't do.
    const auto it = _interstitials.find(adUnitId);
    return it != _interstitials.end() && it->second.ready;
}

void SimMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    // An unknown ad unit gets an empty slot here, so it is reported as not ready rather than
    // ignored.
    Show(_interstitials[adUnitId], Interstitial, adUnitId, placement, "INTER", false);
}

void SimMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    ++_rewardedLoads;
    Load(_rewarded[adUnitId], Rewarded, adUnitId, "REWARDED");
}

bool SimMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    const auto it = _rewarded.find(adUnitId);
    return it != _rewarded.end() && it->second.ready;
}

void SimMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Show(_rewarded[adUnitId], Rewarded, adUnitId, placement, "REWARDED", true);
}

// --- banner and medium rectangle -------------------------------------------------------

void SimMediationSdk::Create(std::map<std::string, AdView>& views, AdViewEvents& events,
                             const std::string& adUnitId, AdViewPosition position,
                             const char* format) {
    AdView& view = views[adUnitId];
    // The number survives the reset below so that a late reply can be told apart: re-creating a
    // view at 4 makes it 5, and the reply holding 4 is dropped.
    const int generation = view.generation + 1;
    // Re-creating wipes the colour, width, position and shown flag, so these must be set again
    // afterwards.
    view = AdView{};
    view.generation = generation;
    view.position = position;
    view.advertiser = SimAdvertisers::Pick(_network).name;
    _network.After(
        _network.Config().loadLatency, [this, &views, &events, adUnitId, format, generation] {
            AdView* current = Find(views, adUnitId);
            if (!current || current->generation != generation) {
                return;  // re-created meanwhile
            }
            if (_network.RollFill()) {
                current->loaded = true;
                const AdInfo info = Info(adUnitId, format, "");
                _network.Raise([&events, info] {
                    events.OnAdLoadedEvent.Invoke(info);
                    events.OnAdRevenuePaidEvent.Invoke(info);
                });
            } else {
                // The view stays in the map after a failed fill and can still be shown or hidden,
                // but nothing here tries again until it is re-created.
                const AdError error = LoadError();
                _network.Raise([&events, error] { events.OnAdLoadFailedEvent.Invoke(error); });
            }
        });
}

void SimMediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    Create(_banners, Banner, adUnitId, position, "BANNER");
}

// Extra parameters are accepted and ignored.
void SimMediationSdk::SetBannerExtraParameter(const std::string&, const std::string&,
                                              const std::string&) {}

void SimMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    if (AdView* view = Find(_banners, adUnitId)) {
        view->background = color;
    }
}

void SimMediationSdk::SetBannerWidth(const std::string& adUnitId, float widthPixels) {
    if (AdView* view = Find(_banners, adUnitId)) {
        view->widthPixels = widthPixels;
    }
}

// Only sets the flag, so it may be called before the load has finished.
void SimMediationSdk::ShowBanner(const std::string& adUnitId) {
    if (AdView* view = Find(_banners, adUnitId)) {
        view->shown = true;
    }
}

void SimMediationSdk::HideBanner(const std::string& adUnitId) {
    if (AdView* view = Find(_banners, adUnitId)) {
        view->shown = false;
    }
}

void SimMediationSdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    Create(_mrecs, MRec, adUnitId, position, "MREC");
}

void SimMediationSdk::ShowMRec(const std::string& adUnitId) {
    if (AdView* view = Find(_mrecs, adUnitId)) {
        view->shown = true;
    }
}

void SimMediationSdk::HideMRec(const std::string& adUnitId) {
    if (AdView* view = Find(_mrecs, adUnitId)) {
        view->shown = false;
    }
}

void SimMediationSdk::UpdateMRecPosition(const std::string& adUnitId, float x, float y) {
    if (AdView* view = Find(_mrecs, adUnitId)) {
        // The flag tells which position counts: the coordinates here, or the named position once
        // the other overload clears it. That overload leaves the old coordinates stored.
        view->explicitPosition = true;
        view->x = x;
        view->y = y;
    }
}

void SimMediationSdk::UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) {
    if (AdView* view = Find(_mrecs, adUnitId)) {
        view->explicitPosition = false;
        view->position = position;
    }
}

// Gives the first view in key order, not the first created: with "b" made before "a", it is "a".
// It is null until a banner has been created.
const SimMediationSdk::AdView* SimMediationSdk::BannerView() const {
    return _banners.empty() ? nullptr : &_banners.begin()->second;
}

const SimMediationSdk::AdView* SimMediationSdk::MRecView() const {
    return _mrecs.empty() ? nullptr : &_mrecs.begin()->second;
}

}  // namespace services
