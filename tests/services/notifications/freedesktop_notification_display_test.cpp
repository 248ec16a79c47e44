/*
 * Drives the desktop notification display against a D-Bus session bus, or the lack of one. Each
 * test sets DBUS_SESSION_BUS_ADDRESS before it builds the display: to a dead or missing address,
 * to a private bus where nobody serves notifications, or to a private bus with a fake daemon on
 * it. Show answers through a callback, with an id or with nothing, and WaitIdle comes before those
 * answers are read. Clicks travel the other way, from the daemon to a handler, so that test polls
 * for them under a mutex.
 */
#include "services/notifications/freedesktop_notification_display.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "support/fake_notification_daemon.h"
#include "support/scoped_env.h"

namespace {

using test_support::FakeNotificationDaemon;
using test_support::PrivateBus;
using test_support::ScopedEnv;

services::GameNotification Reminder(std::string body) {
    services::GameNotification n;
    n.title = "Elemix";
    n.body = std::move(body);
    n.largeIcon = "org.elemix.Elemix";
    return n;
}

}  // namespace

TEST(FreedesktopNotificationDisplay, WithoutASessionBusTheNotificationIsLoggedAndNothingFails) {
    const std::string missing = "unix:path=" + std::string(ELEMIX_TEST_TMP) + "/no-such-bus";
    const char* addresses[] = {missing.c_str(), nullptr};
    for (const char* address : addresses) {
        SCOPED_TRACE(address ? address : "no address at all");
        ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", address);
        // With no address set, libdbus can still find a bus at $XDG_RUNTIME_DIR/bus. Pointing the
        // variable at the test folder keeps the null case away from the desktop session of whoever
        // runs the test.
        ScopedEnv runtime("XDG_RUNTIME_DIR", ELEMIX_TEST_TMP);
        std::vector<std::optional<uint32_t>> answers;
        engine::Log::StartCapture();
        {
            // The display has its own block so that it is gone before the capture stops and the
            // answers are read.
            services::FreedesktopNotificationDisplay display;
            display.Show(Reminder("Curious what Water and Fire make?"),
                         [&](std::optional<uint32_t> id) { answers.push_back(id); });
            // No id was handed out here, so closing these two must add neither an answer nor an
            // error line.
            display.Close({1, 2});
            display.WaitIdle();
        }
        const std::string log = engine::Log::StopCapture();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].has_value());
        EXPECT_NE(log.find("info: No desktop notification service"), std::string::npos) << log;
        EXPECT_NE(log.find("Elemix: Curious what Water and Fire make?"), std::string::npos) << log;
        EXPECT_EQ(log.find("error"), std::string::npos) << log;
    }
}

TEST(FreedesktopNotificationDisplay, ABusWithoutANotificationServiceLogsToo) {
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon could not start a session bus";
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    // Starts with a value, so the empty result below proves that the callback ran; an answer that
    // began empty would pass without any call.
    std::optional<uint32_t> answer = 7;
    engine::Log::StartCapture();
    {
        services::FreedesktopNotificationDisplay display;
        display.Show(Reminder("A cloud could be one drop away."),
                     [&](std::optional<uint32_t> id) { answer = id; });
        display.WaitIdle();
    }
    const std::string log = engine::Log::StopCapture();
    EXPECT_FALSE(answer.has_value());
    EXPECT_NE(log.find("No desktop notification service"), std::string::npos) << log;
}

TEST(FreedesktopNotificationDisplay, ShowsAndClosesThroughTheNotificationsInterface) {
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon could not start a session bus";
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    // Declared after the bus, so it is destroyed first, while its bus still exists.
    FakeNotificationDaemon daemon(bus.Address());
    ASSERT_TRUE(daemon.Owned());
    std::vector<std::optional<uint32_t>> answers;
    engine::Log::StartCapture();
    {
        services::FreedesktopNotificationDisplay display;
        display.Show(Reminder("Your discoveries are right where you left them."),
                     [&](std::optional<uint32_t> id) { answers.push_back(id); });
        // Not UTF-8: libdbus would end the process over it, so it goes as an empty body.
        display.Show(Reminder("bad \xff text"),
                     [&](std::optional<uint32_t> id) { answers.push_back(id); });
        display.WaitIdle();
        // The wait before this ensures that 41 has been shown. 42 is left open, which is why the
        // daemon sees a single closed id.
        display.Close({41});
        display.WaitIdle();
    }
    const std::string log = engine::Log::StopCapture();
    EXPECT_EQ(log.find("No desktop notification service"), std::string::npos) << log;
    const FakeNotificationDaemon::Seen seen = daemon.Snapshot();
    // Stops on a wrong count, since the next lines index the vector. Their order matters too: the
    // second id, 42, belongs to the reminder with the bad text.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], 41u);
    EXPECT_EQ(answers[1], 42u);
    EXPECT_EQ(seen.summaries, (std::vector<std::string>{"Elemix", "Elemix"}));
    EXPECT_EQ(seen.bodies,
              (std::vector<std::string>{"Your discoveries are right where you left them.", ""}));
    EXPECT_EQ(seen.closed, std::vector<uint32_t>{41});
    // The installed icon, the game's desktop entry, and a default action: a click on the
    // notification opens the game.
    EXPECT_EQ(seen.icons, (std::vector<std::string>{"org.elemix.Elemix", "org.elemix.Elemix"}));
    EXPECT_EQ(seen.desktopEntries,
              (std::vector<std::string>{"org.elemix.Elemix", "org.elemix.Elemix"}));
    for (const std::vector<std::string>& actions : seen.actions) {
        EXPECT_EQ(actions, (std::vector<std::string>{"default", "Open Elemix"}));
    }
}

// A click on a notification the game showed reaches the running game; clicks on other
// programs' notifications and on other actions do not.
TEST(FreedesktopNotificationDisplay, HearsClicksOnItsOwnNotifications) {
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon could not start a session bus";
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    FakeNotificationDaemon daemon(bus.Address());
    ASSERT_TRUE(daemon.Owned());
    // Both are declared before the display and so outlive it, as the click handler refers to them.
    std::mutex mutex;
    std::vector<uint32_t> clicked;
    services::FreedesktopNotificationDisplay display;
    display.SetActivated([&](uint32_t id) {
        std::lock_guard lock(mutex);
        clicked.push_back(id);
    });
    display.Show(Reminder("Fire likes company."), nullptr);
    display.WaitIdle();  // shown as 41
    // Two of these four clicks count: the wrong action and the foreign id 77 drop out, while both
    // default clicks on 41 stay and are not merged into one.
    daemon.Click(41, "other-action");
    daemon.Click(77, "default", true);  // another program's notification
    daemon.Click(41, "default", true);  // a service that tells every listener
    daemon.Click(41, "default");
    // Running out of the five seconds does not fail by itself; the final comparison then reports
    // what arrived.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard lock(mutex);
            if (clicked.size() >= 2) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Gives an unwanted third click two more read intervals to arrive; comparing as soon as two
    // are there could miss it.
    std::this_thread::sleep_for(
        std::chrono::milliseconds(2 * services::FreedesktopNotificationDisplay::SIGNAL_READ_MS));
    // Declared after the display, so it is released before the display's destructor runs.
    std::lock_guard lock(mutex);
    EXPECT_EQ(clicked, (std::vector<uint32_t>{41, 41}));
}
