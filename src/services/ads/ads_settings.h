#pragma once

#include <cstdint>
#include <string>

namespace services {

// How this run reaches advertising, from the development settings:
//   --set ads=sim    the simulated ad network (what `make play` uses);
//   --set ads=debug  the managers' debug mode: no network, every break and every
//                    rewarded video completes at once (the default, so tests and tools
//                    that do not care about ads stay instant and deterministic);
//   --set ads=off    the build switch that turns ads off: no network either, breaks and
//                    rewards complete at once, and the adapter layer serves nothing.
enum class EAdsMode { Sim, Debug, Off };

namespace AdsSettings {

inline constexpr const char* MODE = "ads";

EAdsMode Mode();
// Unknown values fall back to debug with a warning.
EAdsMode ParseMode(const std::string& text);

}  // namespace AdsSettings

// The simulated network's knobs. Times are seconds of real time.
struct SimulatedAdConfig {
    uint32_t seed = 1;
    double fillRate = 1.0;                // chance that a load brings an ad ("ads_fill")
    double loadLatency = 0.0;             // "ads_latency"
    double displayFailRate = 0.0;         // chance that a show fails ("ads_display_fail")
    double initDelay = 0.0;               // until the SDKs report initialised ("ads_init_delay")
    double revenueMin = 0.0005;           // US dollars per impression ("ads_revenue_min")
    double revenueMax = 0.02;             // ("ads_revenue_max")
    bool consentRequired = false;         // the player is in a consent region ("ads_consent=1")
    double interstitialCloseDelay = 3.0;  // before the close button shows ("ads_close_delay")
    double rewardedSeconds = 5.0;         // the rewarded countdown ("ads_reward_seconds")
    double appOpenCloseDelay = 2.0;       // ("ads_app_open_close_delay")
    // The network's own cap: a collapsible banner opens over the screen only when none
    // did within this long ("ads_collapsible_cap").
    double collapsibleCapSeconds = 60.0;

    // The settings a player gets from `make play`: most loads fill, after a short wait.
    static SimulatedAdConfig ForPlay();
    // The play defaults with every knob given by --set applied (bad values are logged
    // and ignored).
    static SimulatedAdConfig FromDevSettings();
};

}  // namespace services
