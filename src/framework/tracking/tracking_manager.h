#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/class_value.h"
#include "framework/core/singleton.h"
#include "framework/tracking/tracking_adapter.h"

namespace Korvane {

// Routes tracking calls to the adapters on its object (and below it), keyed by type.
// With ETrackingAdapterType::None a call goes to every adapter; with a type, to that
// adapter only. Every call returns at once when the build switches tracking off.
class TrackingManager : public SingletonMono<TrackingManager> {
  public:
    void Init(std::shared_ptr<TrackingAdapterConfig> config = nullptr,
              ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackEvent(const std::string& eventName,
                    ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackEvent(const std::string& eventName, const TrackingParameters& parameters,
                    ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackAdImpression(const AdsRevenueData& data,
                           ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);

    // False on an empty registry; the first adapter for None; else the one of the type.
    bool TryGetAdapter(ETrackingAdapterType type, TrackingAdapterBase*& adapter) const;

    std::map<ETrackingAdapterType, engine::Handle<TrackingAdapterBase>> AdapterDic;

    // Tests turn tracking off the way the build switch does.
    static inline engine::ClassValue<bool> noTrackingOverride{false};

  protected:
    void Awake() override;

  private:
    template <class Call>
    void ForAdapters(ETrackingAdapterType type, Call call);
    static bool IsNoTracking();
};

}  // namespace Korvane
