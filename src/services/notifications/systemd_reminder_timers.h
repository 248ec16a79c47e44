#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app/run_program.h"
#include "engine/core/job_thread.h"
#include "services/notifications/reminder_timers.h"

namespace services {

// Reminders as systemd user timers, so they arrive while the game is closed: each one a
// transient timer "elemix-reminder-<id>" (systemd-run --user --on-calendar) that starts
// the game's show-reminder mode with the reminder's id; stopped with systemctl --user
// stop. Whether the session has a systemd user manager is asked once, on first use
// (systemctl --user is-system-running); without one nothing is handed over and the game
// shows due reminders at its next start. A start restores the timers the session lost (a
// logout or a restart ends transient units). Both programs are found on PATH and run with
// argument lists, never through a shell, on a thread of their own.
class SystemdReminderTimers : public IReminderTimers {
  public:
    static constexpr const char* UNIT_PREFIX = "elemix-reminder-";
    // --set reminder_timers=1 or 0: hand reminders to the session or not. By default only
    // a windowed run on the player's own data folder does (tests and development runs
    // with --data-dir or --headless never fill the session with timers).
    static constexpr const char* SETTING = "reminder_timers";

    // `showCommand` shows a reminder: the program and its arguments, the id goes last.
    explicit SystemdReminderTimers(std::vector<std::string> showCommand);
    ~SystemdReminderTimers() override;

    // The timers this run should use: systemd's, or none (see SETTING).
    static std::unique_ptr<IReminderTimers> ForThisRun();
    // This game's binary with its data folder and --show-reminder; empty when the binary
    // cannot be known.
    static std::vector<std::string> ShowCommandOfThisGame();

    void Set(int id, const LocalDateTime& when) override;
    void Stop(const std::vector<int>& ids) override;
    // Sets the timers the user manager has not got (systemctl --user list-units).
    void Restore(const std::vector<TimedReminder>& schedule) override;
    // Blocks until the programs asked for so far have run (tests).
    void WaitIdle();

    static std::string UnitName(int id);
    // The moment as systemd's calendar reads it, in UTC ("2027-01-04 11:00:00 UTC"), so the
    // user manager's own time zone cannot shift it; empty for a time that is not one.
    static std::optional<std::string> UtcCalendar(const LocalDateTime& when);

  private:
    static constexpr std::chrono::milliseconds CALL_LIMIT{5000};

    // The worker's only:
    bool Available();
    void SetTimer(int id, const LocalDateTime& when);
    // The names of this game's timers the user manager has loaded.
    std::set<std::string> LoadedTimers();
    engine::ProgramResult Run(const std::vector<std::string>& argv);

    std::vector<std::string> showCommand_;
    std::optional<bool> available_;
    std::unique_ptr<engine::JobThread> worker_;  // last: stops before the rest goes
};

}  // namespace services
