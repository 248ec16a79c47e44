/*
 * Turns reminders into calls of systemd-run and systemctl, made on one worker thread. Set, Stop
 * and Restore only copy their arguments into a job and return; the jobs do the checks and run the
 * programs. Available is the gate in front of them: its first answer is kept in available_, which
 * Run turns to false for the rest of the run when a call times out. Only jobs touch available_, so
 * it needs no lock.
 */
#include "services/notifications/systemd_reminder_timers.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/app/app.h"
#include "engine/app/dev_settings.h"
#include "engine/app/run_program.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace services {

namespace {

std::string FirstWord(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) {
        return {};
    }
    // For two blanks, "running" and a line break, start is 2 and the next blank is at 9, so 7
    // characters are taken. With no blank after the word, substr stops at the end of the text.
    return text.substr(start, text.find_first_of(" \t\r\n", start) - start);
}

// The moment a local date and time names; empty for one that is no time at all.
std::optional<std::time_t> Moment(const LocalDateTime& when) {
    if (!IsValid(when)) {
        return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0: 2027-01-04 becomes 127, 0 and 4.
    std::tm local{};
    local.tm_year = when.year - 1900;
    local.tm_mon = when.month - 1;
    local.tm_mday = when.day;
    local.tm_hour = when.hour;
    local.tm_min = when.minute;
    local.tm_sec = when.second;
    local.tm_isdst = -1;  // whatever the zone says for that day
    const std::time_t moment = std::mktime(&local);
    return moment == static_cast<std::time_t>(-1) ? std::nullopt : std::optional(moment);
}

// systemd replaces $NAME in a command's arguments when it starts it; "$$" is a "$".
std::string KeptFromExpansion(const std::string& argument) {
    std::string kept;
    // The path /data/a$b goes out as /data/a$$b and reaches the game as /data/a$b again.
    for (const char c : argument) {
        kept += c == '$' ? "$$" : std::string(1, c);
    }
    return kept;
}

}  // namespace

SystemdReminderTimers::SystemdReminderTimers(std::vector<std::string> showCommand)
    : showCommand_(std::move(showCommand)), worker_(std::make_unique<engine::JobThread>()) {}

// Jobs hold a plain `this`, so the worker has to finish before showCommand_ and available_ are
// destroyed.
SystemdReminderTimers::~SystemdReminderTimers() {
    worker_.reset();  // runs what was asked for first
}

std::unique_ptr<IReminderTimers> SystemdReminderTimers::ForThisRun() {
    const engine::App* app = engine::App::Current();
    const bool playersOwnRun = app && !app->Options().headless && app->Options().dataDir.empty();
    if (!engine::DevSettings::GetBool(SETTING, playersOwnRun)) {
        return std::make_unique<NoReminderTimers>();
    }
    std::vector<std::string> command = ShowCommandOfThisGame();
    if (command.empty()) {
        engine::Log::Info(
            "This game's own program is not known (no /proc/self/exe): a reminder "
            "due while the game is closed shows at its next start");
        return std::make_unique<NoReminderTimers>();
    }
    return std::make_unique<SystemdReminderTimers>(std::move(command));
}

std::vector<std::string> SystemdReminderTimers::ShowCommandOfThisGame() {
    std::error_code error;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    // A package upgrade while the game runs replaces the file; the new one is the one to run.
    constexpr std::string_view REPLACED = " (deleted)";
    // Linux adds this ending to the link's target once the file is removed: "/usr/bin/game
    // (deleted)" is cut back to "/usr/bin/game".
    if (self.ends_with(REPLACED)) {
        self.resize(self.size() - REPLACED.size());
    }
    const std::filesystem::path data = std::filesystem::absolute(engine::Paths::DataDir(), error);
    // `error` by now tells of absolute() alone, which clears it on success; a failed read_symlink
    // shows as an empty `self`.
    if (self.empty() || error) {
        return {};
    }
    // A timer's command does not start in the game's working directory, hence the absolute data
    // folder. SetTimer appends the id that --show-reminder needs.
    return {self, "--data-dir", data.string(), "--show-reminder"};
}

std::string SystemdReminderTimers::UnitName(int id) {
    return UNIT_PREFIX + std::to_string(id);
}

std::optional<std::string> SystemdReminderTimers::UtcCalendar(const LocalDateTime& when) {
    const std::optional<std::time_t> moment = Moment(when);
    std::tm utc{};
    if (!moment || !gmtime_r(&*moment, &utc)) {
        return std::nullopt;
    }
    char text[40] = {};
    // 12:00 on 2027-01-04 in a zone one hour ahead of UTC gives "2027-01-04 11:00:00 UTC".
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

engine::ProgramResult SystemdReminderTimers::Run(const std::vector<std::string>& argv) {
    engine::ProgramResult result = engine::RunProgram(argv, CALL_LIMIT);
    if (result.timedOut) {
        // A user manager that hangs would hold every later call (and the game's exit).
        engine::Log::Warning(argv[0], " gave no answer in ", CALL_LIMIT.count(),
                             " ms; no more reminders are handed to systemd in this run");
        available_ = false;
    }
    return result;
}

bool SystemdReminderTimers::Available() {
    // Asks whether an answer is there at all, not whether it is yes: a stored false also ends the
    // asking.
    if (!available_) {
        const engine::ProgramResult state = Run({"systemctl", "--user", "is-system-running"});
        // "degraded" is a running manager with a failed unit somewhere: timers still run.
        const std::string word = FirstWord(state.output);
        // The printed word decides, not the exit code, since systemctl exits with an error for
        // "degraded" too.
        available_ = !state.timedOut && state.started && (word == "running" || word == "degraded");
        if (*available_) {
            engine::Log::Info("Reminders are handed to systemd user timers (the user manager is ",
                              word, ")");
        } else {
            engine::Log::Info("No systemd user manager (",
                              state.started ? (word.empty() ? "no answer" : word) : state.output,
                              "): a reminder due while the game is closed shows at its next start");
        }
    }
    return *available_;
}

void SystemdReminderTimers::Set(int id, const LocalDateTime& when) {
    worker_->Post([this, id, when] { SetTimer(id, when); });
}

void SystemdReminderTimers::Restore(const std::vector<TimedReminder>& schedule) {
    if (schedule.empty()) {
        return;
    }
    worker_->Post([this, schedule] {
        if (!Available()) {
            return;
        }
        const std::set<std::string> loaded = LoadedTimers();
        for (const TimedReminder& reminder : schedule) {
            // With 3, 4 and 5 in the schedule and only 4 loaded, 3 and 5 are set. SetTimer asks
            // Available again, as a timeout on the way may have turned it off.
            if (!loaded.contains(UnitName(reminder.id) + ".timer")) {
                SetTimer(reminder.id, reminder.when);
            }
        }
    });
}

std::set<std::string> SystemdReminderTimers::LoadedTimers() {
    const engine::ProgramResult listed =
        Run({"systemctl", "--user", "list-units", "--all", "--plain", "--no-legend", "--type=timer",
             std::string(UNIT_PREFIX) + "*"});
    std::set<std::string> units;
    // A listing that failed counts as no timers, so Restore tries to set each reminder; a name
    // still taken is then sorted out by SetTimer's second try.
    std::istringstream lines(listed.exitCode == 0 ? listed.output : std::string());
    for (std::string line; std::getline(lines, line);) {
        if (const std::string unit = FirstWord(line); unit.starts_with(UNIT_PREFIX)) {
            units.insert(unit);
        }
    }
    return units;
}

void SystemdReminderTimers::SetTimer(int id, const LocalDateTime& when) {
    const std::optional<std::time_t> moment = Moment(when);
    // The date checks come first because they cost nothing, while Available may run systemctl. The
    // time is compared when the job runs, not when Set was called.
    if (!moment || *moment <= std::time(nullptr) || !Available()) {
        return;  // a moment gone by: the game shows it itself, now or at its next start
    }
    const std::string calendar = UtcCalendar(when).value_or("");
    // --collect and RemainAfterElapse=no let the units go once they have run, which frees the
    // name. AccuracySec=1min lets the timer fire up to a minute late but not early, which matters
    // because the show mode shows nothing before the due time.
    std::vector<std::string> argv = {
        "systemd-run",
        "--user",
        "--quiet",
        "--collect",
        "--unit=" + UnitName(id),
        "--description=Elemix reminder " + std::to_string(id),
        "--on-calendar=" + calendar,
        "--timer-property=AccuracySec=1min",
        "--timer-property=RemainAfterElapse=no",
    };
    for (const std::string& argument : showCommand_) {
        argv.push_back(KeptFromExpansion(argument));
    }
    argv.push_back(std::to_string(id));
    engine::ProgramResult result = Run(argv);
    // A call that timed out is not repeated: Run has already closed the gate, and a second try
    // could hold the worker for as long again.
    if (result.exitCode != 0 && !result.timedOut) {
        // Most likely a timer of the same name left by a schedule file that was lost:
        // the new reminder takes its place.
        Run({"systemctl", "--user", "stop", UnitName(id) + ".timer"});
        result = Run(argv);
    }
    if (result.exitCode != 0) {
        engine::Log::Warning(
            "No systemd timer for reminder ", id, " of ", ToText(when), " (",
            engine::Log::Printable(FirstWord(result.output).empty() ? "no answer" : result.output),
            "); it shows at the game's next start instead");
    }
}

void SystemdReminderTimers::Stop(const std::vector<int>& ids) {
    if (ids.empty()) {
        return;
    }
    worker_->Post([this, ids] {
        if (!Available()) {
            return;
        }
        // One systemctl call takes the whole list, so many ids cost one program start and at most
        // one time limit.
        std::vector<std::string> argv = {"systemctl", "--user", "stop"};
        for (const int id : ids) {
            argv.push_back(UnitName(id) + ".timer");
        }
        const engine::ProgramResult result = Run(argv);
        if (result.exitCode != 0) {
            // A timer that has fired is gone already (it does not outlive its moment).
            engine::Log::Info("systemctl stop of ", ids.size(),
                              " reminder timers said: ", engine::Log::Printable(result.output));
        }
    });
}

void SystemdReminderTimers::WaitIdle() {
    worker_->WaitIdle();
}

}  // namespace services
