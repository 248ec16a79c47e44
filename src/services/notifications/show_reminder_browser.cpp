#include "engine/log.h"
#include "services/notifications/show_reminder.h"

namespace services {

// A page has no session timers to start it: the mode exists on the desktop only.
int ShowScheduledReminder(int id, const std::filesystem::path&) {
    engine::Log::Warning("Reminder ", id, ": the browser build shows no reminders");
    return 2;
}

}  // namespace services
