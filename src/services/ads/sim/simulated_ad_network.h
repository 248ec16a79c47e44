#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "services/ads/ads_settings.h"
#include "services/ads/network/ad_network_host.h"

namespace services {

class SimMediationSdk;
class SimDirectAdSdk;
class SimConsentService;
class SimAdOverlay;

// The ad networks of the desktop build and the tests: a seeded simulator behind the same
// interfaces a phone build fills with the vendors' SDKs. Loads take `loadLatency` seconds
// of real time and fill with `fillRate` (never without a network); shows fail with
// `displayFailRate`; every impression pays a random revenue in the configured range. Its
// events reach the managers through the main-thread dispatcher, one frame or more after
// the call, as a real SDK's do.
//
// What a player sees is drawn in the view manager's top layer (see SimAdOverlay): the
// full-screen cards, the banner strip, the medium rectangle, the collapsible banner and
// the consent form. Without a view manager (tests) nothing is drawn and the tests act as
// the player through the calls below.
class SimulatedAdNetwork : public AdNetworkHost {
  public:
    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    // Settings of the object; set them before the managers start.
    void Configure(const SimulatedAdConfig& config);
    const SimulatedAdConfig& Config() const { return _config; }

    IMediationSdk& Mediation() override;
    IDirectAdSdk& Direct() override;
    IConsentService& Consent() override;
    SimMediationSdk& MediationSim() { return *_mediation; }
    SimDirectAdSdk& DirectSim() { return *_direct; }
    SimConsentService& ConsentSim() { return *_consent; }

    // --- the full-screen ad on screen ------------------------------------------------
    enum class FullScreenKind { Interstitial, Rewarded, AppOpen };
    struct FullScreenCallbacks {
        std::function<void()> rewardEarned;  // rewarded only, at the end of the countdown
        std::function<void()> closed;
    };
    struct FullScreenShow {
        FullScreenKind kind = FullScreenKind::Interstitial;
        std::string advertiser;
        double elapsed = 0.0;  // seconds of real time on screen
        bool rewardEarned = false;
    };
    // Takes the screen; false (nothing shown) while another full-screen ad is on it.
    bool PresentFullScreen(FullScreenKind kind, FullScreenCallbacks callbacks);
    const std::optional<FullScreenShow>& Showing() const { return _showing; }
    // Seconds until the close button shows (0 once it does).
    double SecondsUntilClosable() const;
    // Seconds left of a rewarded countdown (0 when done or not rewarded).
    double RewardSecondsLeft() const;
    // The player's close button: false while it is not shown yet.
    bool CloseFullScreenAd();

    // What is drawn of the ads, once there is a view manager to draw in (null before).
    const SimAdOverlay* Overlay() const;

    // --- the consent form on screen ----------------------------------------------------
    bool IsConsentFormShowing() const;
    // The player's answer: consent given, or the form closed without an answer.
    void AnswerConsentForm(bool consent);

    // --- for the services behind the interfaces ---------------------------------------
    // Runs `action` after `seconds` of real time, on the network's own clock.
    void After(double seconds, std::function<void()> action);
    // Hands an event to the main thread, as an SDK calling from its own thread does.
    void Raise(std::function<void()> event);
    bool RollFill();
    bool RollDisplayFailure();
    double RollRevenue();
    int RollIndex(int count);
    static bool IsOnline();
    // The simulated screen: the canvas in pixels and its density.
    static engine::Vec2 ScreenPixels();
    static constexpr float DENSITY = 3.0f;

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    struct Timer {
        double due = 0.0;
        std::function<void()> action;
    };
    void RunDueTimers();
    void AdvanceFullScreen(double delta);
    void EnsureOverlay();

    SimulatedAdConfig _config;
    std::mt19937 _rng;
    std::unique_ptr<SimMediationSdk> _mediation;
    std::unique_ptr<SimDirectAdSdk> _direct;
    std::unique_ptr<SimConsentService> _consent;
    std::vector<Timer> _timers;
    std::optional<FullScreenShow> _showing;
    FullScreenCallbacks _showingCallbacks;
    engine::Handle<SimAdOverlay> _overlay;
};

}  // namespace services
