#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/haptics/haptics.h"
#include "framework/core/singleton.h"
#include "framework/haptics/haptic_cues.h"
#include "framework/save/saveable.h"

namespace Korvane {

// Plays haptic presets while the player has haptics on; the switch is saved.
class VibrationManager : public SingletonMono<VibrationManager>,
                         public ISaveable,
                         public IHapticCues {
  public:
    // The haptics library's presets, passed to it unchanged: Selection, Success, Warning,
    // Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, None.
    using EHapticType = engine::HapticPreset;

    struct SaveData {
        bool status = true;
    };

    static inline engine::ClassEvent<bool> OnStatusChanged;

    bool Status() const { return _saveData.status; }
    // A new value is stored, marks the record changed and raises OnStatusChanged.
    void SetStatus(bool status);

    // Plays the preset when haptics are on.
    void Haptic(EHapticType type) override;

    // ISaveable
    std::string SaveKey() const override { return "VibrationManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    nlohmann::ordered_json GetData() const override;
    // Empty or unreadable text (logged; false) gives haptics on; then raises
    // OnStatusChanged with the loaded status.
    bool SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

  private:
    SaveData _saveData;
    bool _dataChanged = false;
};

void to_json(nlohmann::ordered_json& json, const VibrationManager::SaveData& data);
void from_json(const nlohmann::ordered_json& json, VibrationManager::SaveData& data);

}  // namespace Korvane
