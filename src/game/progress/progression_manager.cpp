/*
 * Computes progress figures on demand from the player record and the main catalogue, keeping no
 * state of its own. The accessors turn a missing source into 0, and the percentage is built from
 * two of those counts.
 */
#include "game/progress/progression_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "game/progress/catalogue_access.h"
#include "game/progress/user_data.h"

namespace Varnel {

namespace {

const UserData* Record() {
    if (!UserData::IsSingletonAlive()) {
        engine::Log::Error("ProgressionManager: there is no player record");
        return nullptr;
    }
    return UserData::I();
}

}  // namespace

int ProgressionManager::GetTotalElementCount() const {
    const ElementDataSO* catalogue = MainCatalogue("ProgressionManager");
    return catalogue ? catalogue->ElementCount() : 0;
}

int ProgressionManager::GetTotalUnlockedElementCount() const {
    const UserData* record = Record();
    return record ? static_cast<int>(record->ElementsUnlocked().size()) : 0;
}

int ProgressionManager::GetUnlockedGroupCount(int group) const {
    const UserData* record = Record();
    if (!record) {
        return 0;
    }
    const auto found = record->TierUnlockProgressDic().find(group);
    // A band with no entry in the record counts as 0.
    return found == record->TierUnlockProgressDic().end() ? 0 : found->second;
}

int ProgressionManager::GetMaxElementGroupCount(int group) const {
    const ElementDataSO* catalogue = MainCatalogue("ProgressionManager");
    return catalogue ? catalogue->GetGroupElementCount(group) : 0;
}

float ProgressionManager::GetUnlockPercentage() const {
    const int total = GetTotalElementCount();
    // Guards the division below; a missing catalogue also ends here, since its count reads 0.
    if (total <= 0) {
        engine::Log::Error("ProgressionManager: the catalogue counts ", total, " elements");
        return 1.0f;
    }
    const float percent =
        static_cast<float>(GetTotalUnlockedElementCount()) * 100.0f / static_cast<float>(total);
    // With a catalogue of 400, 3 unlocked give 0.75, raised to 1, and 399 give 99.75, floored to
    // 99, so 100 is not shown early. A missing player record also reads as 1.
    return std::floor(std::clamp(percent, 1.0f, 100.0f));
}

}  // namespace Varnel
