/*
 * Public calls check IsInitialized and then reach the virtual TrackEventSDK overloads, which do
 * nothing until a subclass overrides them.
 */
#include "framework/tracking/tracking_adapter.h"

namespace Korvane {

void TrackingAdapterBase::TrackEvent(const std::string& eventName) {
    if (IsInitialized) {
        TrackEventSDK(eventName);
    }
}

void TrackingAdapterBase::TrackEvent(const std::string& eventName,
                                     const TrackingParameters& parameters) {
    if (IsInitialized) {
        TrackEventSDK(eventName, parameters);
    }
}

void TrackingAdapterBase::TrackAdImpression(const AdsRevenueData& data) {
    TrackingParameters parameters;
    parameters["ad_platform"] = data.adPlatform;
    parameters["ad_source"] = data.adSource;
    parameters["ad_unit_name"] = data.adUnitName;
    parameters["ad_format"] = data.adFormat;
    parameters["currency"] = data.currency;
    parameters["value"] = data.value;
    // Going through TrackEvent applies the same check, and a subclass receives the impression as
    // an ordinary event with parameters.
    TrackEvent("ad_impression", parameters);
}

}  // namespace Korvane
