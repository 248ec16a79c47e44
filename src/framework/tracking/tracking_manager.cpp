/*
 * Sends each tracking call to one registered adapter or to all of them. Awake fills the registry,
 * so calls made before it find no adapter. Init and the track methods share ForAdapters, which
 * holds both the no-tracking check and the choice of targets.
 */
#include "framework/tracking/tracking_manager.h"

#include <vector>

#include "framework/device/device_info.h"

namespace Korvane {

bool TrackingManager::IsNoTracking() {
    return DeviceInfo::IsNoTracking || noTrackingOverride;
}

void TrackingManager::Awake() {
    SingletonMono<TrackingManager>::Awake();
    std::vector<TrackingAdapterBase*> adapters;
    gameObject()->GetComponentsInChildren(adapters, true);
    for (TrackingAdapterBase* adapter : adapters) {
        // With two adapters of one type the later in the list replaces the earlier; one that does
        // not override AdapterType is filed under None.
        AdapterDic[adapter->AdapterType()] = adapter;
    }
}

bool TrackingManager::TryGetAdapter(ETrackingAdapterType type,
                                    TrackingAdapterBase*& adapter) const {
    adapter = nullptr;
    if (AdapterDic.empty()) {
        return false;
    }
    if (type == ETrackingAdapterType::None) {
        // The map is ordered by enum value, so FirebaseAnalytics (1) comes before AppsFlyer (2).
        // Only this first entry is tried, even if its handle gives null.
        adapter = AdapterDic.begin()->second.Get();
    } else if (auto it = AdapterDic.find(type); it != AdapterDic.end()) {
        adapter = it->second.Get();
    }
    return adapter != nullptr;
}

// The template can be defined here because its callers are all in this file; a caller elsewhere
// would need the definition in the header.
template <class Call>
void TrackingManager::ForAdapters(ETrackingAdapterType type, Call call) {
    if (IsNoTracking()) {
        return;
    }
    if (type == ETrackingAdapterType::None) {
        for (auto& [key, handle] : AdapterDic) {
            if (TrackingAdapterBase* adapter = handle.Get()) {
                call(*adapter);
            }
        }
        return;
    }
    TrackingAdapterBase* adapter = nullptr;
    if (TryGetAdapter(type, adapter)) {
        call(*adapter);
    }
}

void TrackingManager::Init(std::shared_ptr<TrackingAdapterConfig> config,
                           ETrackingAdapterType specificAdapterType) {
    if (!config) {
        config = std::make_shared<TrackingAdapterConfig>();
    }
    const bool everyAdapter = specificAdapterType == ETrackingAdapterType::None;
    ForAdapters(specificAdapterType, [&](TrackingAdapterBase& adapter) {
        // A broadcast leaves adapters that are already up alone, while naming a type runs Init on
        // that adapter again.
        if (!everyAdapter || !adapter.IsInitialized) {
            adapter.Init(config);
        }
    });
}

void TrackingManager::TrackEvent(const std::string& eventName,
                                 ETrackingAdapterType specificAdapterType) {
    // An adapter that is not initialised drops the event, so nothing sent before Init is queued
    // for later.
    ForAdapters(specificAdapterType,
                [&](TrackingAdapterBase& adapter) { adapter.TrackEvent(eventName); });
}

void TrackingManager::TrackEvent(const std::string& eventName, const TrackingParameters& parameters,
                                 ETrackingAdapterType specificAdapterType) {
    ForAdapters(specificAdapterType,
                [&](TrackingAdapterBase& adapter) { adapter.TrackEvent(eventName, parameters); });
}

void TrackingManager::TrackAdImpression(const AdsRevenueData& data,
                                        ETrackingAdapterType specificAdapterType) {
    ForAdapters(specificAdapterType,
                [&](TrackingAdapterBase& adapter) { adapter.TrackAdImpression(data); });
}

}  // namespace Korvane
