/*
 * Puts simulated ads on a gallery stage and reports which parts of a popup they cover. StageAds
 * creates the ad network and its managers as objects of the stage's runtime and keeps plain
 * pointers to them, so it is usable only while that runtime lives. PartsUnderAds gathers the
 * popup's card and buttons as canvas rectangles and tests each against the ads the overlay lists.
 */
#include "game/ui/gallery/popups_under_ads.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/device/device_info.h"
#include "framework/device/network_reachability.h"
#include "framework/views/base_popup.h"
#include "framework/views/popup_animator.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_mobile_ads_manager.h"
#include "services/ads/sim/sim_direct_ad_sdk.h"
#include "services/ads/sim/simulated_ad_network.h"

namespace Varnel {
namespace {

// Strict comparisons, so rectangles that only share an edge don't overlap: one ending at x = 100
// is clear of one starting at x = 100.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

struct Part {
    std::string name;
    engine::Rect rect;
};

// An inactive object ends its whole branch, so buttons below it are not collected.
void CollectButtons(const engine::GameObject& object, std::vector<Part>& parts) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (object.GetComponent<engine::Button>()) {
        parts.push_back(
            {"button " + object.name(), engine::RectTransform::PlacementOf(object).CanvasBounds()});
    }
    for (const auto& child : object.Children()) {
        CollectButtons(*child, parts);
    }
}

// The card counts only for a BasePopup whose animator has one; other views are judged by their
// buttons alone.
std::vector<Part> PressedOrRead(Korvane::BaseUIView& popup) {
    std::vector<Part> parts;
    auto* animated = dynamic_cast<Korvane::BasePopup*>(&popup);
    const Korvane::PopupAnimator* animator = animated ? animated->Animator() : nullptr;
    if (const engine::GameObject* card = animator ? animator->Card() : nullptr) {
        parts.push_back({"card", engine::RectTransform::PlacementOf(*card).CanvasBounds()});
    }
    CollectButtons(*popup.gameObject(), parts);
    return parts;
}

}  // namespace

struct StageAds::Online : Korvane::NetworkReachability {
    bool IsReachable() override { return true; }
};

// DeviceInfo is handed a plain pointer to _online, so the destructor must unset it before the
// member is freed.
StageAds::StageAds(engine::Runtime& rt) : _online(std::make_unique<Online>()) {
    Korvane::DeviceInfo::UseReachability(_online.get());
    _network = rt.CreateGameObject("AdNetwork")->AddComponent<services::SimulatedAdNetwork>();
    services::SimulatedAdConfig config;
    config.loadLatency = LOAD_SECONDS;
    // The banner is opened again before every popup, so a cap between openings could leave later
    // popups without it.
    config.collapsibleCapSeconds = 0.0;
    _network->Configure(config);
    _ads = rt.CreateGameObject("AdsManager")->AddComponent<services::AdsManager>();
    _ads->isDebug = false;
    _direct = rt.CreateGameObject("GoogleMobileAdsManager")
                  ->AddComponent<services::GoogleMobileAdsManager>();
    _direct->isDebug = false;
}

StageAds::~StageAds() {
    Korvane::DeviceInfo::UseReachability(nullptr);
}

// Runs the stage for 0.9 seconds in all: 0.6 for the banner to load and open, then 0.3 for the
// rectangle.
void StageAds::OpenBannerAndRectangle(const std::function<void(double)>& settle) {
    _direct->LoadBannerAds(false);
    settle(LOAD_SECONDS * 2.0);
    // After the banner: its load hides the rectangle a popup asked for.
    _ads->ShowMRECsBottom();
    settle(LOAD_SECONDS);
}

std::vector<services::SimAdOverlay::ShownAd> StageAds::OnScreen() const {
    // Without an overlay there is nothing drawn, which reads as no ads.
    const services::SimAdOverlay* overlay = _network->Overlay();
    return overlay ? overlay->AdsOnScreen() : std::vector<services::SimAdOverlay::ShownAd>{};
}

bool StageAds::BannerExpanded() const {
    return _network->DirectSim().Banner().expanded;
}

std::vector<std::string> AdsOver(const engine::Rect& rect,
                                 const std::vector<services::SimAdOverlay::ShownAd>& ads) {
    std::vector<std::string> over;
    for (const services::SimAdOverlay::ShownAd& ad : ads) {
        if (Overlap(rect, ad.rect)) {
            over.push_back(ad.name);
        }
    }
    return over;
}

// Gives one line per pair of part and ad, the card's first: a button under both the banner and the
// rectangle is listed twice.
std::vector<std::string> PartsUnderAds(Korvane::BaseUIView& popup,
                                       const std::vector<services::SimAdOverlay::ShownAd>& ads) {
    std::vector<std::string> covered;
    for (const Part& part : PressedOrRead(popup)) {
        for (const std::string& ad : AdsOver(part.rect, ads)) {
            covered.push_back(part.name + " under " + ad);
        }
    }
    return covered;
}

}  // namespace Varnel
