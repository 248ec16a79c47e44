#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event_subscriptions.h"
#include "engine/core/object.h"

namespace services {

class INativeAd;
class INativeAdLoader;
class ItemNativeAds;

// Loads one native ad of the direct network when it starts and fills its slot the first
// time both the owning view and the slot's loading placeholder are shown. Failed loads
// retry after 2^min(3, n) s of game time (4 s, then 8 s); after a success it never asks
// again. Failure and close events are handled on the main thread through the dispatcher.
class NativeAdsLoadOnce : public engine::Component {
  public:
    void RequestNativeAd();

    engine::Handle<ItemNativeAds> itemNativeAds;
    // The view that owns the slot: the slot is filled only while its object is active.
    engine::Handle<engine::GameObject> canvasGroup;
    std::shared_ptr<INativeAd> adNative;
    bool nativeLoaded = false;
    std::string idNative;
    float temp = 1.0f;

    // A setting of the build.
    static constexpr const char* NATIVE_AD_UNIT_ID = "sim-direct/native/2247696110";
    static constexpr int RETRY_CAP = 3;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Load();
    void PlaceAd();
    void OnFailedToLoad();

    std::shared_ptr<INativeAdLoader> _loader;
    engine::EventSubscriptions _loaderHandlers;
};

}  // namespace services
