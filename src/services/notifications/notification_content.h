#pragma once

#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "services/notifications/app_identity.h"
#include "services/notifications/notification_config.h"

namespace services {

// What the player has opened up, as the reminders know it. The month is scheduled at the
// first start in it, before the save is read, so the game keeps this in the preference
// store as it goes (StoreReminderUnlocks) and the schedule reads the last one kept.
struct ReminderUnlocks {
    bool challenge = false;
    bool hotCraft = false;
    bool daily = false;  // has tried a daily element at least once
};
ReminderUnlocks StoredReminderUnlocks(engine::PreferenceStore& prefs);
void StoreReminderUnlocks(engine::PreferenceStore& prefs, const ReminderUnlocks& unlocks);

// The notifications' authored content, as the first scene sets it on the manager: the
// channels and icons of each schedule slot, and the reminder texts one is drawn from:
// those that speak only of what a player with `unlocks` can do.
NotificationConfig AuthoredNotificationConfig();
std::vector<std::string> AuthoredNotificationContents(const ReminderUnlocks& unlocks = {});

}  // namespace services
