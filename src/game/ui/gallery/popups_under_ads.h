#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/sim/sim_ad_overlay.h"

namespace engine {
class Runtime;
}
namespace Korvane {
class BaseUIView;
}
namespace services {
class AdsManager;
class GoogleMobileAdsManager;
class SimulatedAdNetwork;
}  // namespace services

namespace Varnel {

// The ads of `--set ads=sim` on a stage of the gallery: the simulated network drawing over
// the stage's views, online, every load filling within a short wait, a collapsible
// banner free to open each time; the mediation and direct ad managers out of their debug
// mode. Place it before the stage's first step; it leaves the network's reachability as
// it found it when it goes.
class StageAds {
  public:
    explicit StageAds(engine::Runtime& rt);
    ~StageAds();
    StageAds(const StageAds&) = delete;
    StageAds& operator=(const StageAds&) = delete;

    // What a screen without a popup can have on it: the collapsible banner asked for and
    // loaded (it opens over the screen), then the medium rectangle shown at its bottom
    // place. `settle` lets the stage run for a number of seconds.
    void OpenBannerAndRectangle(const std::function<void(double)>& settle);
    // The ads drawn now, on the stage's canvas.
    std::vector<services::SimAdOverlay::ShownAd> OnScreen() const;
    bool BannerExpanded() const;

    static constexpr double LOAD_SECONDS = 0.3;

  private:
    struct Online;
    std::unique_ptr<Online> _online;
    services::SimulatedAdNetwork* _network = nullptr;
    services::AdsManager* _ads = nullptr;
    services::GoogleMobileAdsManager* _direct = nullptr;
};

// The names of the ads of `ads` that overlap `rect` (canvas units).
std::vector<std::string> AdsOver(const engine::Rect& rect,
                                 const std::vector<services::SimAdOverlay::ShownAd>& ads);

// What of `popup` lies under an ad: its card and every active button, each overlapping
// ad as "<part> under <ad>". Empty when everything the player presses or reads is clear.
std::vector<std::string> PartsUnderAds(Korvane::BaseUIView& popup,
                                       const std::vector<services::SimAdOverlay::ShownAd>& ads);

}  // namespace Varnel
