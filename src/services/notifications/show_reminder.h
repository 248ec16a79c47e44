#pragma once

#include <filesystem>
#include <memory>

#include "services/notifications/local_date_time.h"
#include "services/notifications/notification_display.h"

namespace services {

// The game's show-reminder mode (--show-reminder ID), which a session timer starts when a
// reminder comes due, whether the game runs or not. It reads the game's schedule
// ("notifications.json" in `dataFolder`) and nothing else: the id is only looked up in
// it, and the text shown is the schedule's. It never opens the save or the preferences,
// which a running game may hold, and never writes the schedule; it only marks the
// reminder as shown (ReminderClaims), so the game does not show it again (unless no
// notification service answered: then the game shows it at its next start). It shows the
// reminder only while it is the latest one due and nobody has shown it yet. Every step
// is logged to the console (the session's journal keeps it). Returns the exit code: 0
// when it showed the reminder or rightly showed nothing, 1 when the schedule would not
// read.
int ShowScheduledReminder(int id, const std::filesystem::path& dataFolder, LocalClock clock,
                          std::unique_ptr<INotificationDisplay> display);

// The same on this device: the system clock and the desktop's notification service.
int ShowScheduledReminder(int id, const std::filesystem::path& dataFolder);

}  // namespace services
