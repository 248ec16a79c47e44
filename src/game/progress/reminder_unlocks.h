#pragma once

#include "services/notifications/notification_content.h"

namespace Varnel {

// What the loaded progress has opened up, as the reminder texts need to know it: the
// challenge and hot craft modes unlocked, a daily element tried. Modes whose record is
// not in the scene count as not opened.
ReminderUnlocks ReminderUnlocksOfProgress();

}  // namespace Varnel
