#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/class_event.h"
#include "engine/core/class_value.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/ads/ads_adapter_base.h"
#include "framework/core/singleton.h"
#include "framework/save/saveable.h"

namespace Korvane::Ads {

// The network-neutral ads layer: routes load and show requests to the adapters on its
// object (and below it), one or all of them, and keeps the player's consent status in the
// save. With EAdsAdapterType::None a command goes to every adapter serving the format
// and a query to the first one declaring it. The build switch that turns ads off
// (DeviceInfo::IsAdsOff, set in this build) makes every request return at once: queries
// answer false, and ShowInter and ShowReward complete with true.
class AdsManager : public SingletonMono<AdsManager>, public ISaveable {
  public:
    static inline engine::ClassEvent<EConsentStatus> OnConsentStatusChanged;

    void Init(EAdsAdapterType specificAdapterType = EAdsAdapterType::None,
              IAdsCallbackListener* adsCallbackListener = nullptr);
    bool IsInterReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None) const;
    void LoadInter(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowInter(AdsShowData data, EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsRewardReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None) const;
    void LoadReward(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowReward(AdsShowData data, EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void HideBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void DestroyBanner(bool forceAll, EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsAOAReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None) const;
    void LoadAOA(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowAOA(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    // False on an empty registry; the first adapter for None; else the one of the type.
    bool TryGetAdapter(EAdsAdapterType type, AdsAdapterBase*& adapter) const;

    bool IsAllAdapterInitialized() const;
    bool IsFullscreenAdShowing() const;
    EConsentStatus ConsentStatus() const { return _saveData.consentStatus; }
    void SetConsentStatus(EConsentStatus status);

    // ISaveable
    std::string SaveKey() const override { return "AdsManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    nlohmann::ordered_json GetData() const override;
    bool SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

    std::map<EAdsAdapterType, engine::Handle<AdsAdapterBase>> AdapterDic;
    EAdsBannerPosition _defaultBannerPosition = EAdsBannerPosition::BottomCenter;

    // Tests clear it to reach the routing that this build's switch turns off.
    static inline engine::ClassValue<bool> honourAdsOffSwitch{true};

  protected:
    void Awake() override;

  private:
    struct SaveData {
        EConsentStatus consentStatus = EConsentStatus::Unknown;
    };
    static bool IsAdsOff();
    template <class Call>
    void ForUsable(EAdsType format, EAdsAdapterType type, Call call);
    AdsAdapterBase* FirstDeclaring(EAdsType format, EAdsAdapterType type) const;
    void Show(AdsShowData data, EAdsAdapterType type, void (AdsAdapterBase::*show)(AdsShowData));

    SaveData _saveData;
    bool _dataChanged = false;
};

}  // namespace Korvane::Ads
