#pragma once

#include <vector>

#include "services/notifications/local_date_time.h"

namespace services {

// The session's own scheduler, which shows a reminder when it comes due even while the
// game is closed (on the desktop: a systemd user timer that starts the game's
// show-reminder mode). Calls return at once; the work may happen on another thread.
// Where the session has no such scheduler every call does nothing, and the game shows
// what came due at its next start.
class IReminderTimers {
  public:
    virtual ~IReminderTimers() = default;
    // Asks for reminder `id` of the schedule to be shown at `when` (local time).
    virtual void Set(int id, const LocalDateTime& when) = 0;
    // Takes back what Set asked for these reminders (cancelled, replaced, or shown).
    virtual void Stop(const std::vector<int>& ids) = 0;
    // The schedule as a start finds it: sets again what the scheduler has lost since (a
    // scheduler that keeps nothing across a logout), leaves what it still has.
    struct TimedReminder {
        int id = 0;
        LocalDateTime when;
    };
    virtual void Restore(const std::vector<TimedReminder>& schedule) = 0;
};

// A session without a scheduler: the game shows what came due at its next start.
class NoReminderTimers : public IReminderTimers {
  public:
    void Set(int, const LocalDateTime&) override {}
    void Stop(const std::vector<int>&) override {}
    void Restore(const std::vector<TimedReminder>&) override {}
};

}  // namespace services
