/*
 * Routes ad calls to the adapters found among its object's children and keeps the consent status.
 * Awake fills AdapterDic, so it has to run before Init or a request can reach a network. Loads go
 * to every usable match, an interstitial or rewarded show goes to one adapter, and full-screen
 * shows are refused while any adapter has its full-screen flag set. Consent lives in _saveData,
 * which GetData and SetData convert to and from JSON.
 */
#include "framework/ads/ads_manager.h"

#include <vector>

#include "engine/files/untrusted_json.h"
#include "engine/log.h"
#include "framework/device/device_info.h"
#include "framework/save/save_manager.h"

namespace Korvane::Ads {

// Both flags are needed: with honourAdsOffSwitch false, ads run even when the device switch says
// off.
bool AdsManager::IsAdsOff() {
    return DeviceInfo::IsAdsOff && honourAdsOffSwitch;
}

void AdsManager::Awake() {
    SingletonMono<AdsManager>::Awake();
    std::vector<AdsAdapterBase*> adapters;
    gameObject()->GetComponentsInChildren(adapters, true);
    for (AdsAdapterBase* adapter : adapters) {
        // One adapter per type: when two share a type, the one listed later replaces the earlier.
        AdapterDic[adapter->AdapterType()] = adapter;
    }
}

bool AdsManager::TryGetAdapter(EAdsAdapterType type, AdsAdapterBase*& adapter) const {
    adapter = nullptr;
    if (AdapterDic.empty()) {
        return false;
    }
    if (type == EAdsAdapterType::None) {
        // None means whichever entry the map holds first. If that handle is dead the lookup fails;
        // later entries are not tried.
        adapter = AdapterDic.begin()->second.Get();
    } else if (auto it = AdapterDic.find(type); it != AdapterDic.end()) {
        adapter = it->second.Get();
    }
    return adapter != nullptr;
}

// Applies `call` to each living adapter that matches the type and is initialised for the format.
// None matches all types; with ads off nothing is called.
template <class Call>
void AdsManager::ForUsable(EAdsType format, EAdsAdapterType type, Call call) {
    if (IsAdsOff()) {
        return;
    }
    for (auto& [key, handle] : AdapterDic) {
        AdsAdapterBase* adapter = handle.Get();
        if (adapter && (type == EAdsAdapterType::None || key == type) &&
            adapter->IsUsable(format)) {
            call(*adapter);
        }
    }
}

AdsAdapterBase* AdsManager::FirstDeclaring(EAdsType format, EAdsAdapterType type) const {
    // A named adapter is returned without asking whether it declares the format; callers check
    // IsUsable afterwards, which covers that as well as initialisation.
    if (type != EAdsAdapterType::None) {
        AdsAdapterBase* adapter = nullptr;
        return TryGetAdapter(type, adapter) ? adapter : nullptr;
    }
    for (const auto& [key, handle] : AdapterDic) {
        if (AdsAdapterBase* adapter = handle.Get(); adapter && adapter->Declares(format)) {
            return adapter;
        }
    }
    return nullptr;
}

void AdsManager::Init(EAdsAdapterType specificAdapterType, IAdsCallbackListener* listener) {
    if (IsAdsOff()) {
        return;
    }
    auto config = std::make_shared<AdsAdapterConfig>(_defaultBannerPosition, listener);
    for (auto& [key, handle] : AdapterDic) {
        AdsAdapterBase* adapter = handle.Get();
        const bool wanted =
            specificAdapterType == EAdsAdapterType::None || key == specificAdapterType;
        // Adapters already initialised are passed over, so Init can be called again for another
        // type without disturbing them.
        if (adapter && wanted && !adapter->IsInitialized) {
            adapter->Init(config);
        }
    }
}

bool AdsManager::IsInterReady(EAdsAdapterType type) const {
    // With ads off this reports not ready, although Show would still answer such a request with
    // true.
    const AdsAdapterBase* adapter = IsAdsOff() ? nullptr : FirstDeclaring(EAdsType::Inter, type);
    return adapter && adapter->IsUsable(EAdsType::Inter) && adapter->IsInterReadySDK();
}

bool AdsManager::IsRewardReady(EAdsAdapterType type) const {
    const AdsAdapterBase* adapter = IsAdsOff() ? nullptr : FirstDeclaring(EAdsType::Reward, type);
    return adapter && adapter->IsUsable(EAdsType::Reward) && adapter->IsRewardReadySDK();
}

bool AdsManager::IsAOAReady(EAdsAdapterType type) const {
    const AdsAdapterBase* adapter = IsAdsOff() ? nullptr : FirstDeclaring(EAdsType::AOA, type);
    return adapter && adapter->IsUsable(EAdsType::AOA) && adapter->IsAOAReadySDK();
}

void AdsManager::LoadInter(EAdsAdapterType type) {
    ForUsable(EAdsType::Inter, type, [](AdsAdapterBase& a) { a.LoadInterSDK(); });
}

void AdsManager::LoadReward(EAdsAdapterType type) {
    ForUsable(EAdsType::Reward, type, [](AdsAdapterBase& a) { a.LoadRewardSDK(); });
}

void AdsManager::LoadBanner(EAdsAdapterType type) {
    ForUsable(EAdsType::Banner, type, [](AdsAdapterBase& a) { a.LoadBannerSDK(); });
}

void AdsManager::ShowBanner(EAdsAdapterType type) {
    ForUsable(EAdsType::Banner, type, [](AdsAdapterBase& a) { a.ShowBannerSDK(); });
}

void AdsManager::LoadAOA(EAdsAdapterType type) {
    ForUsable(EAdsType::AOA, type, [](AdsAdapterBase& a) { a.LoadAOASDK(); });
}

// Hiding and destroying do not ask the switch: a banner is never left on screen.
void AdsManager::HideBanner(EAdsAdapterType type) {
    for (auto& [key, handle] : AdapterDic) {
        AdsAdapterBase* adapter = handle.Get();
        const bool wanted = type == EAdsAdapterType::None
                                ? adapter && adapter->Declares(EAdsType::Banner)
                                : key == type;
        if (adapter && wanted) {
            adapter->HideBanner();
        }
    }
}

void AdsManager::DestroyBanner(bool forceAll, EAdsAdapterType type) {
    // This branch resolves a single adapter and only hides its banner. With forceAll the type is
    // ignored and every living adapter that declares banners destroys its own.
    if (!forceAll) {
        AdsAdapterBase* adapter = nullptr;
        if (TryGetAdapter(type, adapter)) {
            adapter->HideBanner();
        }
        return;
    }
    for (auto& [key, handle] : AdapterDic) {
        if (AdsAdapterBase* adapter = handle.Get();
            adapter && adapter->Declares(EAdsType::Banner)) {
            adapter->DestroyBanner();
        }
    }
}

void AdsManager::Show(AdsShowData data, EAdsAdapterType type,
                      void (AdsAdapterBase::*show)(AdsShowData)) {
    if (IsAdsOff()) {
        if (data.callback) {
            // With ads off the request counts as completed, so a rewarded flow goes on as if the
            // ad had been watched.
            data.callback(true);
        }
        return;
    }
    AdsAdapterBase* adapter = nullptr;
    // The full-screen test looks at all adapters, not just the chosen one. `data` is moved only
    // when this condition holds, so its callback is still intact for the refusal below.
    if (!IsFullscreenAdShowing() && TryGetAdapter(type, adapter)) {
        (adapter->*show)(std::move(data));
    } else if (data.callback) {
        data.callback(false);
    }
}

void AdsManager::ShowInter(AdsShowData data, EAdsAdapterType type) {
    Show(std::move(data), type, &AdsAdapterBase::ShowInter);
}

void AdsManager::ShowReward(AdsShowData data, EAdsAdapterType type) {
    Show(std::move(data), type, &AdsAdapterBase::ShowReward);
}

void AdsManager::ShowAOA(EAdsAdapterType type) {
    if (IsAdsOff() || IsFullscreenAdShowing()) {
        return;
    }
    for (auto& [key, handle] : AdapterDic) {
        AdsAdapterBase* adapter = handle.Get();
        const bool wanted = type == EAdsAdapterType::None
                                ? adapter && adapter->Declares(EAdsType::AOA)
                                : key == type;
        if (adapter && wanted) {
            adapter->ShowAOA();
        }
    }
}

bool AdsManager::IsAllAdapterInitialized() const {
    // Destroyed adapters are skipped, and an empty map counts as all initialised.
    for (const auto& [key, handle] : AdapterDic) {
        if (const AdsAdapterBase* adapter = handle.Get(); adapter && !adapter->IsInitialized) {
            return false;
        }
    }
    return true;
}

bool AdsManager::IsFullscreenAdShowing() const {
    for (const auto& [key, handle] : AdapterDic) {
        if (const AdsAdapterBase* adapter = handle.Get();
            adapter && adapter->IsFullscreenAdShowing) {
            return true;
        }
    }
    return false;
}

void AdsManager::SetConsentStatus(EConsentStatus status) {
    if (status == _saveData.consentStatus) {
        return;
    }
    // Stored before the event, so handlers that read the status back see the new one.
    _saveData.consentStatus = status;
    _dataChanged = true;
    OnConsentStatusChanged.Invoke(status);
    if (SaveManager* save = SaveManager::I()) {
        save->Save(true);
    }
}

nlohmann::ordered_json AdsManager::GetData() const {
    return {{"consentStatus", static_cast<int>(_saveData.consentStatus)}};
}

bool AdsManager::SetData(const std::string& data) {
    // Cleared first, so the early returns leave default data rather than the previous status.
    _saveData = SaveData{};
    if (data.empty()) {
        _dataChanged = true;
        return true;
    }
    const std::optional<nlohmann::ordered_json> json = engine::ParseUntrustedJson(data);
    // The key is tested with contains before it is read, because operator[] on a const JSON object
    // may not be used with a missing key.
    const auto* status = json && json->is_object() && json->contains("consentStatus")
                             ? &(*json)["consentStatus"]
                             : nullptr;
    if (!status || !status->is_number_integer()) {
        engine::Log::Error("Ads: unreadable consent record, starting fresh");
        return false;
    }
    const int value = status->get<int>();
    // An unknown status from a later build reads as not asked yet.
    if (value >= 0 && value <= static_cast<int>(EConsentStatus::No)) {
        _saveData.consentStatus = static_cast<EConsentStatus>(value);
    }
    // A 2 is taken as No, while a 3 keeps the default and still counts as a successful read.
    return true;
}

}  // namespace Korvane::Ads
