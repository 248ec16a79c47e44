#pragma once

#include "services/notifications/notification_content.h"

namespace Varnel {

class DailySaveData;
class HotModeSaveData;
class MinigameSaveData;

// What the loaded progress has opened up, as the reminder texts need to know it: the
// challenge and hot craft modes unlocked, a daily element tried. A mode whose record is
// missing (null) counts as not opened.
services::ReminderUnlocks ReminderUnlocksOfProgress(const MinigameSaveData* challenge,
                                                    const HotModeSaveData* hotCraft,
                                                    const DailySaveData* daily);

}  // namespace Varnel
