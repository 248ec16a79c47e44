/*
 * Decides whether a reminder whose timer fired should still be shown, as a chain of checks that
 * each end the run with a log line. The schedule must exist and read, hold the id, and give it a
 * due time that has come, with no later one due as well. The claim is taken only after that, so a
 * run that stops at an earlier check leaves no mark. The outcome of the showing then decides
 * whether the claim stays.
 */
#include "services/notifications/show_reminder.h"

#include <algorithm>

#include "engine/log.h"
#include "services/notifications/desktop_notification_service.h"
#include "services/notifications/freedesktop_notification_display.h"
#include "services/notifications/notification_queue_file.h"
#include "services/notifications/reminder_claims.h"

namespace services {

int ShowScheduledReminder(int id, const std::filesystem::path& dataFolder, LocalClock clock,
                          std::unique_ptr<INotificationDisplay> display) {
    const std::filesystem::path file = dataFolder / DesktopNotificationService::QUEUE_FILE;
    const NotificationQueueRead read = ReadNotificationQueue(file);
    // A missing file counts as an empty schedule and exits with 0; one that is there but will not
    // read exits with 1.
    if (!read.found) {
        engine::Log::Info("Reminder ", id, ": there is no schedule at ", file.string(),
                          "; nothing shown");
        return 0;
    }
    if (!read.readable) {
        engine::Log::Warning("Reminder ", id, ": the schedule ", file.string(),
                             " could not be read; nothing shown");
        return 1;
    }
    // `found` and `later` point into read.queue, so `read` has to live until the showing is done.
    const std::vector<PendingNotification>& pending = read.queue.pending;
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [id](const PendingNotification& p) { return p.id == id; });
    if (found == pending.end()) {
        engine::Log::Info("Reminder ", id,
                          " is not in the schedule (cancelled, replaced or shown by the game); "
                          "nothing shown");
        return 0;
    }
    const LocalDateTime now = clock();
    const LocalDateTime due = found->notification.deliveryTime;
    if (due > now) {
        engine::Log::Info("Reminder ", id, " is due at ", ToText(due), ", not yet; nothing shown");
        return 0;
    }
    // A timer that fired late (the computer was asleep) must not bring back a stale one.
    const auto later =
        std::find_if(pending.begin(), pending.end(), [&](const PendingNotification& p) {
            // With reminders for Monday and Tuesday at 10:00, Monday's timer firing on Tuesday at
            // 10:05 finds Tuesday's and shows nothing. Two reminders with the same time do not
            // rule each other out, as the comparison is strict.
            return p.notification.deliveryTime > due && p.notification.deliveryTime <= now;
        });
    if (later != pending.end()) {
        engine::Log::Info("Reminder ", id, " of ", ToText(due), " is stale: reminder ", later->id,
                          " of ", ToText(later->notification.deliveryTime),
                          " is due too; nothing shown");
        return 0;
    }
    const ReminderClaims claims(dataFolder / ReminderClaims::FOLDER);
    const ReminderClaims::Claim claim = claims.ClaimToShow(id);
    if (claim == ReminderClaims::Claim::AlreadyShown) {
        engine::Log::Info("Reminder ", id, " of ", ToText(due),
                          " was shown already; nothing shown");
        return 0;
    }
    engine::Log::Info("Showing reminder ", id, " of ", ToText(due));
    std::optional<INotificationDisplay::DisplayId> shown;
    // The callback writes to the local `shown`, so the display must be gone before `shown` is read
    // and before this function returns.
    display->Show(
        found->notification,
        [&shown](std::optional<INotificationDisplay::DisplayId> displayId) { shown = displayId; });
    display.reset();  // makes the call before it goes
    if (shown) {
        engine::Log::Info("Reminder ", id, " is on screen (notification ", *shown, ")");
    } else if (claim == ReminderClaims::Claim::Mine) {
        // Only a mark this run made is taken back; for Unmarked there is none to release.
        claims.Release(id);
        engine::Log::Info("Reminder ", id,
                          " did not reach the screen; the game shows it at its "
                          "next start");
    }
    return 0;
}

int ShowScheduledReminder(int id, const std::filesystem::path& dataFolder) {
    return ShowScheduledReminder(id, dataFolder, SystemLocalClock(),
                                 std::make_unique<FreedesktopNotificationDisplay>());
}

}  // namespace services
