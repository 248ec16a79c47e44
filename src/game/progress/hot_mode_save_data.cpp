/*
 * Keeps the hot craft mode's unlock flag and its lists of unlocked and won levels, and converts
 * them to and from JSON. Opening the mode depends on the challenge level in MinigameSaveData, and
 * opening a free level depends on the price in AllConfig. When the singleton a rule needs is not
 * alive, the rule logs an error and changes nothing. Setters that change the record also raise
 * _dataChanged, which the save side reads through DataChanged().
 */
#include "game/progress/hot_mode_save_data.h"

#include <algorithm>

#include "engine/log.h"
#include "framework/save/save_value.h"
#include "game/content/all_config.h"
#include "game/progress/minigame_save_data.h"

namespace Varnel {

void HotModeSaveData::SetIsUnlockMode(bool unlocked) {
    _saveData.isUnlockMode = unlocked;
    _dataChanged = true;
}

bool HotModeSaveData::CanUnlockHotMode() const {
    if (!MinigameSaveData::IsSingletonAlive()) {
        engine::Log::Error("HotModeSaveData: there is no challenge progress to check");
        return false;
    }
    // CurLevel() is the level to play next, so 2 (one win) is refused and 3 (two wins) passes.
    return MinigameSaveData::I()->CurLevel() >= UNLOCK_CHALLENGE_LEVEL;
}

bool HotModeSaveData::UnlockHotMode() {
    // The flag is tested first, so an open mode returns without needing the challenge record.
    if (_saveData.isUnlockMode || !CanUnlockHotMode()) {
        return false;
    }
    SetIsUnlockMode(true);
    return true;
}

void HotModeSaveData::UnlockLevel(int id) {
    _saveData.LevelUnlocked.push_back(id);
    _dataChanged = true;
}

void HotModeSaveData::CompleteLevel(int id) {
    // Keeps ids unique, and a repeated win does not mark the record changed.
    if (!IsLevelCompleted(id)) {
        _saveData.LevelCompleted.push_back(id);
        _dataChanged = true;
    }
}

bool HotModeSaveData::IsLevelCompleted(int id) const {
    return std::find(_saveData.LevelCompleted.begin(), _saveData.LevelCompleted.end(), id) !=
           _saveData.LevelCompleted.end();
}

bool HotModeSaveData::IsLevelUnlocked(int id) const {
    return std::find(_saveData.LevelUnlocked.begin(), _saveData.LevelUnlocked.end(), id) !=
           _saveData.LevelUnlocked.end();
}

void HotModeSaveData::CheckUnlockFreeLevel(int id) {
    if (!AllConfig::IsSingletonAlive()) {
        engine::Log::Error("HotModeSaveData: the hot craft levels are not loaded");
        return;
    }
    const HotModeLevelDic& levels = AllConfig::I()->HotModeLevelConfigDic();
    const auto level = levels.find(id);
    if (level == levels.end()) {
        engine::Log::Error("HotModeSaveData: there is no hot craft level ", id);
        return;
    }
    // The second test matters because UnlockLevel appends without looking for duplicates; calling
    // this again for a free level adds nothing.
    if (level->second.UnlockPrice == 0 && !IsLevelUnlocked(id)) {
        UnlockLevel(id);
    }
}

void to_json(nlohmann::ordered_json& json, const HotModeRecord& data) {
    json = nlohmann::ordered_json::object();
    json["isUnlockMode"] = data.isUnlockMode;
    json["LevelUnlocked"] = data.LevelUnlocked;
    if (!data.LevelCompleted.empty()) {
        json["LevelCompleted"] = data.LevelCompleted;
    }
}

void from_json(const nlohmann::ordered_json& json, HotModeRecord& data) {
    Korvane::ReadSaveMember(json, "isUnlockMode", data.isUnlockMode);
    Korvane::ReadSaveMember(json, "LevelUnlocked", data.LevelUnlocked);
    Korvane::ReadSaveMember(json, "LevelCompleted", data.LevelCompleted);
}

}  // namespace Varnel
