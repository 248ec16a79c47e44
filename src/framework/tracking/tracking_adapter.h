#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/component.h"
#include "framework/tracking/ads_revenue_data.h"

namespace Korvane {

// The framework's network-neutral tracking layer: adapters, one per analytics
// network, registered with the TrackingManager on the same object. The game itself
// sends its events through AnalyticsManager; this layer is the reusable piece.
enum class ETrackingAdapterType { None = 0, FirebaseAnalytics = 1, AppsFlyer = 2 };

// Settings handed to adapters; empty in this build.
struct TrackingAdapterConfig {};

using TrackingValue = std::variant<std::string, double>;
using TrackingParameters = std::map<std::string, TrackingValue>;

class TrackingAdapterBase : public engine::Component {
  public:
    virtual ETrackingAdapterType AdapterType() const { return ETrackingAdapterType::None; }
    // Stores the settings; adapters that come up set IsInitialized themselves.
    virtual void Init(std::shared_ptr<TrackingAdapterConfig> config) {
        _config = std::move(config);
    }

    // Forward to the network only once initialised.
    void TrackEvent(const std::string& eventName);
    void TrackEvent(const std::string& eventName, const TrackingParameters& parameters);
    // Tracks "ad_impression" with the record's platform, source, unit, format, currency
    // (texts) and value (number).
    void TrackAdImpression(const AdsRevenueData& data);

    bool IsInitialized = false;

  protected:
    virtual void TrackEventSDK(const std::string& eventName) { (void)eventName; }
    virtual void TrackEventSDK(const std::string& eventName, const TrackingParameters& parameters) {
        (void)eventName;
        (void)parameters;
    }

    std::shared_ptr<TrackingAdapterConfig> _config;
};

class FirebaseAnalyticsAdapter : public TrackingAdapterBase {
  public:
    ETrackingAdapterType AdapterType() const override {
        return ETrackingAdapterType::FirebaseAnalytics;
    }
};

}  // namespace Korvane
