/*
 * Holds the challenge mode's next level and unlock flag, and converts them to and from JSON.
 * Unlocking counts the elements in the UserData singleton, so that record must be loaded first.
 */
#include "game/progress/minigame_save_data.h"

#include "engine/log.h"
#include "framework/save/save_value.h"
#include "game/progress/user_data.h"

namespace Varnel {

void MinigameSaveData::SetCurLevel(int level) {
    _saveData.level = level;
    // Listeners run after the new level is stored, so CurLevel() already gives it to them; they
    // also run when the level is set to its present value.
    OnCurLevelChanged.Invoke();
    _dataChanged = true;
}

void MinigameSaveData::SetIsUnlockMode(bool unlocked) {
    _saveData.isUnlockMode = unlocked;
    _dataChanged = true;
}

bool MinigameSaveData::TryUnlockMinigame() {
    if (_saveData.isUnlockMode) {
        return false;
    }
    if (!UserData::IsSingletonAlive()) {
        engine::Log::Error("MinigameSaveData: there is no player record to count elements in");
        return false;
    }
    // With 19 elements the mode stays locked; the 20th lets it open.
    if (UserData::I()->ElementsUnlocked().size() < UNLOCK_ELEMENT_COUNT) {
        return false;
    }
    SetIsUnlockMode(true);
    return true;
}

bool MinigameSaveData::SetData(const std::string& data) {
    const bool read = ModeRecordParticipant::SetData(data);
    // Checked after the base call, which replaces the record and may clear the changed flag.
    // Raising the flag again here gets the corrected level saved.
    if (_saveData.level < 1) {
        engine::Log::Warning("MinigameSaveData: saved challenge level ", _saveData.level,
                             " read as 1");
        _saveData.level = 1;
        _dataChanged = true;
    }
    return read;
}

void to_json(nlohmann::ordered_json& json, const MinigameRecord& data) {
    json = nlohmann::ordered_json::object();
    json["level"] = data.level;
    json["isUnlockMode"] = data.isUnlockMode;
}

void from_json(const nlohmann::ordered_json& json, MinigameRecord& data) {
    Korvane::ReadSaveMember(json, "level", data.level);
    Korvane::ReadSaveMember(json, "isUnlockMode", data.isUnlockMode);
}

}  // namespace Varnel
