#pragma once

namespace services {

// The full-screen ads that cover the game, and the game clock they stop. From the moment
// a manager asks its SDK to show an interstitial, a rewarded video or an app-open ad until
// that ad has closed or failed, game time stands still (the challenge clock, phase timers,
// scaled waits), as it does under the settings popup; real time, and with it the ad's own
// countdown and the reward's short delay, runs on. A reward granted while its video is
// still up (a continue, added time) therefore starts counting when the player is back.
//
// Each format holds the clock on its own: a second show of the same format changes
// nothing, and the end of one format leaves another's hold in place. Managers end their
// formats when they are destroyed, so no ad outlives its manager as a frozen game.
namespace FullScreenAdCover {

enum class Format {
    Interstitial,        // the mediation network's
    Rewarded,            // the mediation network's
    DirectInterstitial,  // the direct network's fallback
    AppOpen,
};

void Begin(Format format);
void End(Format format);
// True while `format` holds the game clock.
bool IsCovering(Format format);

}  // namespace FullScreenAdCover

}  // namespace services
