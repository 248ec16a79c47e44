// Reminders handed to systemd user timers, against fake systemctl and systemd-run programs
// on PATH that record the argument lists they are given.

#include "services/notifications/systemd_reminder_timers.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "services/notifications/desktop_notification_service.h"
#include "support/fake_systemd.h"
#include "support/scoped_env.h"

namespace fs = std::filesystem;
using test_support::FakeSystemd;
using test_support::ScopedEnv;

namespace {

const std::vector<std::string> SHOW = {"/opt/elemix/elemix", "--data-dir", "/home/p/$HOME x",
                                       "--show-reminder"};

std::string StateLine() {
    return "systemctl [--user] [is-system-running]";
}

std::string SetLine(int id, const std::string& utc) {
    const std::string unit = "elemix-reminder-" + std::to_string(id);
    return "systemd-run [--user] [--quiet] [--collect] [--unit=" + unit +
           "] [--description=Elemix reminder " + std::to_string(id) + "] [--on-calendar=" + utc +
           "] [--timer-property=AccuracySec=1min] [--timer-property=RemainAfterElapse=no] "
           "[/opt/elemix/elemix] [--data-dir] [/home/p/$$HOME x] [--show-reminder] [" +
           std::to_string(id) + "]";
}

std::string StopLine(const std::vector<int>& ids) {
    std::string line = "systemctl [--user] [stop]";
    for (const int id : ids) {
        line += " [elemix-reminder-" + std::to_string(id) + ".timer]";
    }
    return line;
}

struct SystemdReminderTimersTest : ::testing::Test {
    fs::path dir = fs::path(ELEMIX_TEST_TMP) / "systemd-timers" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ScopedEnv zone{"TZ", "UTC0"};

    void SetUp() override {
        tzset();
        fs::remove_all(dir);
    }
    void TearDown() override { tzset(); }

    std::unique_ptr<services::DesktopNotificationService> Open() {
        services::DesktopNotificationService::Settings settings;
        settings.queueFile = dir / "notifications.json";
        settings.clock = [] { return services::LocalDateTime{2099, 6, 10, 9, 0, 0}; };
        return std::make_unique<services::DesktopNotificationService>(
            settings, nullptr, std::make_unique<services::SystemdReminderTimers>(SHOW));
    }

    static services::GameNotification At(services::LocalDateTime when) {
        services::GameNotification n;
        n.title = "Elemix";
        n.body = "Mix something";
        n.deliveryTime = when;
        return n;
    }
};

}  // namespace

// What the schedule asks of the session: a timer per reminder, the timers of cancelled and
// replaced reminders stopped, the ones still ahead set again at the next start, nothing
// at all where there is no systemd user manager.
TEST_F(SystemdReminderTimersTest, TheScheduleIsMirroredInUserTimers) {
    const services::LocalDateTime noon{2099, 6, 10, 12, 0, 0};
    const services::LocalDateTime evening{2099, 6, 10, 21, 0, 0};
    const services::LocalDateTime past{2020, 6, 10, 21, 0, 0};
    struct Case {
        const char* what;
        const char* state;
        std::function<void(services::DesktopNotificationService&)> act;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"schedule",
         "running",
         [&](services::DesktopNotificationService& s) {
             s.ScheduleNotification(At(noon));
             s.ScheduleNotification(At(evening));
             s.ScheduleNotification(At(past));  // gone by: the game shows it itself
         },
         {StateLine(), SetLine(1, "2099-06-10 12:00:00 UTC"),
          SetLine(2, "2099-06-10 21:00:00 UTC")}},
        {"reschedule: the month's pass replaces the schedule",
         "degraded",
         [&](services::DesktopNotificationService& s) {
             s.ScheduleNotification(At(noon));
             s.ScheduleNotification(At(evening));
             s.CancelAllNotifications();
             s.ScheduleNotification(At(evening));
         },
         {StateLine(), SetLine(1, "2099-06-10 12:00:00 UTC"), SetLine(2, "2099-06-10 21:00:00 UTC"),
          StopLine({1, 2}), SetLine(3, "2099-06-10 21:00:00 UTC")}},
        {"cancel one",
         "running",
         [&](services::DesktopNotificationService& s) {
             s.ScheduleNotification(At(noon));
             s.ScheduleNotification(At(evening));
             s.CancelNotification(1);
             s.CancelNotification(7);  // not in the schedule: nothing to stop
         },
         {StateLine(), SetLine(1, "2099-06-10 12:00:00 UTC"), SetLine(2, "2099-06-10 21:00:00 UTC"),
          StopLine({1})}},
        {"no systemd user manager",
         "offline",
         [&](services::DesktopNotificationService& s) {
             s.ScheduleNotification(At(noon));
             s.CancelAllNotifications();
         },
         {StateLine()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "notifications.json");
        const FakeSystemd systemd(dir, c.state);
        Open().reset();  // an empty schedule asks nothing, not even the state
        EXPECT_TRUE(systemd.Calls().empty());
        engine::Log::StartCapture();
        {
            auto service = Open();
            c.act(*service);
        }  // its programs have run once it is gone
        const std::string logged = engine::Log::StopCapture();
        EXPECT_EQ(systemd.Calls(), c.calls);
        EXPECT_EQ(logged.find("warning"), std::string::npos) << logged;
    }
}

std::string ListLine() {
    return "systemctl [--user] [list-units] [--all] [--plain] [--no-legend] [--type=timer] "
           "[elemix-reminder-*]";
}

// A logout ends the session's timers: a start sets again those the user manager has not
// got, and only those.
TEST_F(SystemdReminderTimersTest, AStartSetsAgainWhatTheSessionHasLost) {
    const FakeSystemd systemd(dir, "running");
    {
        auto service = Open();
        service->ScheduleNotification(At({2020, 1, 1, 12, 0, 0}));
        service->ScheduleNotification(At({2099, 6, 11, 12, 0, 0}));
        service->ScheduleNotification(At({2099, 6, 11, 21, 0, 0}));
    }
    systemd.Calls();
    systemd.SetLoadedUnits(
        "elemix-reminder-3.timer loaded active waiting Elemix reminder 3\n"
        "other-thing.timer loaded active waiting Something else\n");
    Open().reset();
    EXPECT_EQ(systemd.Calls(), (std::vector<std::string>{StateLine(), ListLine(),
                                                         SetLine(2, "2099-06-11 12:00:00 UTC")}));
    systemd.SetLoadedUnits("");
    Open().reset();
    EXPECT_EQ(systemd.Calls(), (std::vector<std::string>{StateLine(), ListLine(),
                                                         SetLine(2, "2099-06-11 12:00:00 UTC"),
                                                         SetLine(3, "2099-06-11 21:00:00 UTC")}));
}

TEST_F(SystemdReminderTimersTest, ARefusedTimerIsTriedOnceMoreAfterAStopThenLeftToTheGame) {
    const FakeSystemd systemd(dir, "running");
    // systemd-run refuses while a unit of the name is loaded (a schedule file lost with
    // its timers still set); a stop frees the name, and when even that does not help the
    // reminder is left to the game.
    systemd.Install("systemd-run", R"sh(
echo "Failed to start transient timer unit: Unit elemix-reminder-1.timer was already loaded"
exit 1
)sh");
    engine::Log::StartCapture();
    Open()->ScheduleNotification(At({2099, 6, 10, 12, 0, 0}));
    const std::string logged = engine::Log::StopCapture();
    const std::string set = SetLine(1, "2099-06-10 12:00:00 UTC");
    EXPECT_EQ(systemd.Calls(), (std::vector<std::string>{StateLine(), set, StopLine({1}), set}));
    EXPECT_NE(logged.find("warning: No systemd timer for reminder 1 of 2099-06-10 12:00:00 (Failed "
                          "to start transient timer unit"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("it shows at the game's next start instead"), std::string::npos);
}

TEST(SystemdReminderTimers, TheCalendarIsTheLocalMomentInUtc) {
    const struct {
        const char* zone;
        services::LocalDateTime local;
        const char* utc;
    } cases[] = {
        {"UTC0", {2027, 1, 4, 12, 0, 0}, "2027-01-04 12:00:00 UTC"},
        // Central European time, an hour ahead in winter and two in summer.
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2027, 1, 4, 12, 0, 0}, "2027-01-04 11:00:00 UTC"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2027, 7, 4, 12, 0, 0}, "2027-07-04 10:00:00 UTC"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2027, 1, 1, 0, 30, 0}, "2026-12-31 23:30:00 UTC"},
        {"EST5EDT,M3.2.0,M11.1.0", {2027, 1, 4, 21, 0, 0}, "2027-01-05 02:00:00 UTC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + services::ToText(c.local));
        ScopedEnv zone("TZ", c.zone);
        tzset();
        EXPECT_EQ(services::SystemdReminderTimers::UtcCalendar(c.local), c.utc);
    }
    tzset();
    EXPECT_FALSE(services::SystemdReminderTimers::UtcCalendar({2027, 2, 30, 12, 0, 0}).has_value());
}
