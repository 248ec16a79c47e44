/*
 * Runs a simulated ad network on a frame-driven clock, with one-shot timers, seeded random rolls
 * and at most one full-screen ad at a time. Update drives it: due timers fire, the ad on screen
 * ages, and the overlay is built once there is a layer for it. PresentFullScreen stores an ad with
 * its callbacks and CloseFullScreenAd releases both. The mediation, direct and consent services
 * are owned here and get a reference back to this object. Time is unscaled throughout, so the
 * game's time scale does not affect ads.
 */
#include "services/ads/sim/simulated_ad_network.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/current_run.h"
#include "engine/core/dispatcher.h"
#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "framework/device/device_info.h"
#include "framework/views/ui_manager.h"
#include "services/ads/ad_screen.h"
#include "services/ads/sim/sim_ad_overlay.h"
#include "services/ads/sim/sim_advertisers.h"
#include "services/ads/sim/sim_consent_service.h"
#include "services/ads/sim/sim_direct_ad_sdk.h"
#include "services/ads/sim/sim_mediation_sdk.h"

namespace services {

// Relies on the declaration order in the class: _config comes before _rng, so the generator is
// seeded from the default settings until Configure is called.
SimulatedAdNetwork::SimulatedAdNetwork()
    : _rng(_config.seed),
      _mediation(std::make_unique<SimMediationSdk>(*this)),
      _direct(std::make_unique<SimDirectAdSdk>(*this)),
      _consent(std::make_unique<SimConsentService>(*this)) {}

// Defined here because the header only forward-declares the three services, and unique_ptr needs
// their complete types to delete them.
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// Reseeding restarts the random sequence, so the same settings and the same order of calls give
// the same rolls. Timers already queued keep their due times, while the close delays are read live
// and change even for an ad on screen.
void SimulatedAdNetwork::Configure(const SimulatedAdConfig& config) {
    _config = config;
    _rng.seed(config.seed);
}

IMediationSdk& SimulatedAdNetwork::Mediation() {
    return *_mediation;
}

IDirectAdSdk& SimulatedAdNetwork::Direct() {
    return *_direct;
}

IConsentService& SimulatedAdNetwork::Consent() {
    return *_consent;
}

void SimulatedAdNetwork::OnDestroy() {
    AdNetworkHost::OnDestroy();
    _timers.clear();
    // The overlay sits on its own game object in the view manager's layer, so it has to be
    // destroyed explicitly. There may be none, as in tests.
    if (SimAdOverlay* overlay = _overlay.Get()) {
        engine::CurrentRun::Destroy(overlay->gameObject());
    }
}

// --- the network's clock ---------------------------------------------------------------

void SimulatedAdNetwork::After(double seconds, std::function<void()> action) {
    // A negative delay counts as zero. At time 10.0, a delay of 1.5 is due at 11.5 and one of -2
    // at 10.0; either way the action waits for a pass of RunDueTimers and never runs inside this
    // call.
    const double now = engine::CurrentRun::clock().UnscaledTime();
    _timers.push_back({now + std::max(0.0, seconds), std::move(action)});
}

void SimulatedAdNetwork::Raise(std::function<void()> event) {
    // The event is tied to a handle, so one still queued when the network is gone is dropped
    // instead of calling into dead objects.
    const engine::Handle<SimulatedAdNetwork> self(this);
    engine::CurrentRun::dispatcher().Post(
        engine::IfAlive(self, [event = std::move(event)](SimulatedAdNetwork&) { event(); }));
}

void SimulatedAdNetwork::Update() {
    // Timers go first, so an ad presented by a timer is already aged by this frame's delta.
    RunDueTimers();
    AdvanceFullScreen(engine::CurrentRun::clock().UnscaledDeltaTime());
    EnsureOverlay();
}

void SimulatedAdNetwork::RunDueTimers() {
    const double now = engine::CurrentRun::clock().UnscaledTime();
    // Timers may add timers: take the due ones out first.
    std::vector<Timer> due;
    // The stable partition keeps due timers in the order they were added, not sorted by due time.
    // At time 6, timers due at 5, 9 and 4 run as 5, then 4, and 9 stays queued.
    auto firstLater = std::stable_partition(_timers.begin(), _timers.end(),
                                            [now](const Timer& t) { return t.due <= now; });
    std::move(_timers.begin(), firstLater, std::back_inserter(due));
    // Erased before any action runs, because an action may call After and grow this vector. A
    // timer added that way waits for the next Update, even with a delay of zero.
    _timers.erase(_timers.begin(), firstLater);
    for (Timer& timer : due) {
        timer.action();
    }
}

// --- rolls -----------------------------------------------------------------------------

bool SimulatedAdNetwork::IsOnline() {
    return Korvane::DeviceInfo::HasInternet();
}

bool SimulatedAdNetwork::RollFill() {
    // Offline returns without drawing a number, so the random sequence does not advance.
    if (!IsOnline()) {
        return false;
    }
    // The draw lies in [0, 1) and the comparison is strict: a rate of 0 never fills and a rate of
    // 1 fills whenever online.
    return std::uniform_real_distribution<double>(0.0, 1.0)(_rng) < _config.fillRate;
}

bool SimulatedAdNetwork::RollDisplayFailure() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(_rng) < _config.displayFailRate;
}

double SimulatedAdNetwork::RollRevenue() {
    // The distribution requires revenueMin not to exceed revenueMax.
    return std::uniform_real_distribution<double>(_config.revenueMin, _config.revenueMax)(_rng);
}

int SimulatedAdNetwork::RollIndex(int count) {
    // A count of one or less gives 0 without a draw, since the distribution needs a range that is
    // not reversed. With an empty list the caller must not use the result as an index.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(_rng);
}

engine::Vec2 SimulatedAdNetwork::ScreenPixels() {
    return AdScreenPixels();
}

// --- full-screen ads -------------------------------------------------------------------

bool SimulatedAdNetwork::PresentFullScreen(FullScreenKind kind, FullScreenCallbacks callbacks) {
    // A refused ad's callbacks are discarded without being called, so the caller has to act on the
    // false.
    if (_showing) {
        return false;
    }
    _showing = FullScreenShow{.kind = kind, .advertiser = SimAdvertisers::Pick(*this).name};
    _showingCallbacks = std::move(callbacks);
    return true;
}

double SimulatedAdNetwork::SecondsUntilClosable() const {
    if (!_showing) {
        return 0.0;
    }
    // A rewarded video can be closed at any time; early, it grants nothing.
    const double delay = _showing->kind == FullScreenKind::Interstitial
                             ? _config.interstitialCloseDelay
                         : _showing->kind == FullScreenKind::AppOpen ? _config.appOpenCloseDelay
                                                                     : 0.0;
    // An interstitial with a delay of 5 seconds and 2 elapsed gives 3; past the delay the result
    // stays at 0, which is what CloseFullScreenAd waits for.
    return std::max(0.0, delay - _showing->elapsed);
}

double SimulatedAdNetwork::RewardSecondsLeft() const {
    if (!_showing || _showing->kind != FullScreenKind::Rewarded || _showing->rewardEarned) {
        return 0.0;
    }
    return std::max(0.0, _config.rewardedSeconds - _showing->elapsed);
}

void SimulatedAdNetwork::AdvanceFullScreen(double delta) {
    if (!_showing) {
        return;
    }
    _showing->elapsed += delta;
    if (_showing->kind == FullScreenKind::Rewarded && !_showing->rewardEarned &&
        _showing->elapsed >= _config.rewardedSeconds) {
        // Set before the callback so the reward is granted once per show, however many frames
        // follow the end of the countdown.
        _showing->rewardEarned = true;
        if (_showingCallbacks.rewardEarned) {
            _showingCallbacks.rewardEarned();
        }
    }
}

bool SimulatedAdNetwork::CloseFullScreenAd() {
    if (!_showing || SecondsUntilClosable() > 0.0) {
        return false;
    }
    // The callback is moved out and the state cleared before it is called, so it can present the
    // next ad at once. With _showing still set, PresentFullScreen would refuse; clearing
    // afterwards would wipe the new ad.
    auto closed = std::move(_showingCallbacks.closed);
    _showing.reset();
    _showingCallbacks = {};
    if (closed) {
        closed();
    }
    return true;
}

// --- consent ---------------------------------------------------------------------------

bool SimulatedAdNetwork::IsConsentFormShowing() const {
    return _consent->IsFormShowing();
}

void SimulatedAdNetwork::AnswerConsentForm(bool consent) {
    _consent->Answer(consent);
}

// --- drawing ---------------------------------------------------------------------------

const SimAdOverlay* SimulatedAdNetwork::Overlay() const {
    return _overlay.Get();
}

void SimulatedAdNetwork::EnsureOverlay() {
    if (_overlay) {
        return;
    }
    // The view manager or its layer may not exist yet; nothing is built then and the next Update
    // tries again.
    Korvane::UIManager* views = Korvane::UIManager::I();
    engine::GameObject* layer =
        views ? views->LayerContainer(Korvane::EUILayer::AlwaysOnTop) : nullptr;
    if (layer) {
        _overlay = SimAdOverlay::Build(*layer, *this);
    }
}

}  // namespace services
