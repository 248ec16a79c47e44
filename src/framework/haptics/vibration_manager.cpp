/*
 * Gates presets on one saved flag: Haptic reads it before reaching the device, while SetStatus and
 * SetData write it and then raise OnStatusChanged. SetStatus also marks the record changed;
 * SetData does not, since it brings in a saved record.
 */
#include "framework/haptics/vibration_manager.h"

#include "engine/haptics/haptics.h"
#include "engine/log.h"
#include "framework/save/record_json.h"
#include "framework/save/save_value.h"

namespace Korvane {

void to_json(nlohmann::ordered_json& json, const VibrationManager::SaveData& data) {
    json = nlohmann::ordered_json::object();
    json["status"] = data.status;
}

void from_json(const nlohmann::ordered_json& json, VibrationManager::SaveData& data) {
    ReadSaveMember(json, "status", data.status);
}

void VibrationManager::SetStatus(bool status) {
    if (_saveData.status == status) {
        return;
    }
    _saveData.status = status;
    _dataChanged = true;
    OnStatusChanged.Invoke(status);
}

void VibrationManager::Haptic(EHapticType type) {
    if (!_saveData.status) {
        return;
    }
    engine::Haptics::Device().Play(type);
}

nlohmann::ordered_json VibrationManager::GetData() const {
    return _saveData;
}

bool VibrationManager::SetData(const std::string& data) {
    SaveData loaded;
    // Empty text short-circuits before ReadRecord, so `loaded` keeps its default status of true
    // and the result is true with no error line; only non-empty text can return false.
    const bool read = data.empty() || ReadRecord(data, loaded);
    if (!read) {
        engine::Log::Error("VibrationManager: unreadable haptics setting, using the default");
    }
    _saveData = loaded;
    OnStatusChanged.Invoke(_saveData.status);
    return read;
}

}  // namespace Korvane
