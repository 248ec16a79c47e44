/*
 * Stops and restarts the game clock around full-screen ads by turning each format into a reason
 * text that the clock holds by. Begin, End and IsCovering all do nothing, or answer false, when
 * there is no current runtime.
 */
#include "services/ads/full_screen_ad_cover.h"

#include <string_view>

#include "engine/core/runtime.h"

namespace services {

namespace FullScreenAdCover {
namespace {

// The reason each format gives the clock.
std::string_view HoldReason(Format format) {
    // Hold, Release and IsHeldFor must be given the same text for a format, so all three take it
    // from here; two formats sharing a text would release each other's hold.
    switch (format) {
        case Format::Interstitial:
            return "interstitial ad on screen";
        case Format::Rewarded:
            return "rewarded video on screen";
        case Format::DirectInterstitial:
            return "direct network interstitial on screen";
        case Format::AppOpen:
            return "app-open ad on screen";
    }
    return "full-screen ad on screen";
}

}  // namespace

void Begin(Format format) {
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        rt->clock().Hold(HoldReason(format));
    }
}

void End(Format format) {
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        rt->clock().Release(HoldReason(format));
    }
}

bool IsCovering(Format format) {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt && rt->clock().IsHeldFor(HoldReason(format));
}

}  // namespace FullScreenAdCover

}  // namespace services
