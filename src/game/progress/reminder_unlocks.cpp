/*
 * Condenses three progress records into flags for the reminder texts; each pointer is tested
 * before use, so a null record gives false and callers need not check first.
 */
#include "game/progress/reminder_unlocks.h"

#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"

namespace Varnel {

services::ReminderUnlocks ReminderUnlocksOfProgress(const MinigameSaveData* challenge,
                                                    const HotModeSaveData* hotCraft,
                                                    const DailySaveData* daily) {
    return {challenge && challenge->IsUnlockMode(), hotCraft && hotCraft->IsUnlockMode(),
            daily && daily->HasTried()};
}

}  // namespace Varnel
