// The show-reminder mode a session timer starts: what it shows of the schedule, and what
// it leaves for the game.

#include "services/notifications/show_reminder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "services/notifications/notification_queue_file.h"
#include "services/notifications/reminder_claims.h"

namespace fs = std::filesystem;

namespace {

// What reached the desktop's notification centre.
struct ShownBodies : services::INotificationDisplay {
    // Keeps a reference to the caller's list, because the display itself is handed over to the
    // code under test and the test reads the list afterwards.
    ShownBodies(std::vector<std::string>& bodies, bool answers)
        : bodies_(bodies), answers_(answers) {}
    // Answers before it returns, so no waiting is needed. The 7 is just some id; an empty answer
    // plays a desktop without a notification service. The body is recorded in both cases, so a
    // listed body means an attempt, not a success.
    void Show(const services::GameNotification& notification, ShownCallback shown) override {
        bodies_.push_back(notification.body);
        shown(answers_ ? std::optional<DisplayId>(7) : std::nullopt);
    }
    void Close(const std::vector<DisplayId>&) override {}
    std::vector<std::string>& bodies_;
    bool answers_;
};

services::PendingNotification Reminder(int id, services::LocalDateTime when, std::string body) {
    services::PendingNotification p;
    p.id = id;
    p.notification.title = "Elemix";
    p.notification.body = std::move(body);
    p.notification.deliveryTime = when;
    return p;
}

}  // namespace

TEST(ShowScheduledReminder, ShowsOnlyTheLatestDueReminderNobodyShowedYet) {
    const fs::path dir = fs::path(ELEMIX_TEST_TMP) / "show-reminder";
    // Thirty seconds past noon: the noon reminder is due, yesterday's is due as well but older,
    // and tonight's is still ahead.
    const services::LocalDateTime now{2027, 1, 4, 12, 0, 30};
    services::NotificationQueue queue;
    // Ids 1 to 3 are in use, so 4 can stand for a reminder that the schedule does not hold.
    queue.nextId = 5;
    queue.pending = {Reminder(1, {2027, 1, 3, 21, 0, 0}, "Yesterday"),
                     Reminder(2, {2027, 1, 4, 12, 0, 0}, "Noon"),
                     Reminder(3, {2027, 1, 4, 21, 0, 0}, "Tonight")};
    const struct {
        const char* what;
        int id;
        // An empty text means that no file is written at all, which differs from a file that
        // cannot be read.
        const char* schedule;  // null: the queue above
        bool markedBefore;
        bool serviceAnswers;
        // Only the unreadable schedule gives 1. Stale, early, unknown or already shown reminders
        // are normal outcomes and exit with 0.
        int exitCode;
        std::vector<std::string> shown;
        // Differs from shown in two cases: a reminder marked earlier stays marked though nothing
        // is shown, and one that got no answer from the desktop is not marked, so the game can
        // still show it.
        bool markedAfter;
        const char* logged;
    } cases[] = {
        {"due", 2, nullptr, false, true, 0, {"Noon"}, true, "is on screen"},
        {"already shown", 2, nullptr, true, true, 0, {}, true, "was shown already"},
        {"not yet due", 3, nullptr, false, true, 0, {}, false, "not yet"},
        {"stale: a later one is due too", 1, nullptr, false, true, 0, {}, false, "is stale"},
        {"not in the schedule", 4, nullptr, false, true, 0, {}, false, "is not in the schedule"},
        {"no notification service: left to the game",
         2,
         nullptr,
         false,
         false,
         0,
         {"Noon"},
         false,
         "the game shows it at its next start"},
        {"no schedule", 2, "", false, true, 0, {}, false, "there is no schedule"},
        {"a schedule that does not read",
         2,
         "{\"pending\": 3}",
         false,
         true,
         1,
         {},
         false,
         "could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks are kept in this folder, so one left by the first case would make later cases with
        // id 2 report it as shown already.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string text = c.schedule ? c.schedule : services::NotificationQueueText(queue);
        if (!text.empty()) {
            // The stream is a temporary that closes at the end of this statement, so the file is
            // complete before it is read.
            std::ofstream(dir / "notifications.json") << text;
        }
        const services::ReminderClaims claims(dir / services::ReminderClaims::FOLDER);
        if (c.markedBefore) {
            // Plays another process that got to the reminder first.
            claims.ClaimToShow(c.id);
        }
        std::vector<std::string> shown;
        engine::Log::StartCapture();
        const int code = services::ShowScheduledReminder(
            c.id, dir, [&] { return now; }, std::make_unique<ShownBodies>(shown, c.serviceAnswers));
        const std::string log = engine::Log::StopCapture();
        EXPECT_EQ(code, c.exitCode);
        EXPECT_EQ(shown, c.shown);
        // Read through a separate object on the same folder, so the mark must have reached the
        // disk.
        EXPECT_EQ(claims.WasShown(c.id), c.markedAfter);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        if (!text.empty()) {
            std::ifstream in(dir / "notifications.json");
            // Compares the whole text, so even rewriting the file with the same content in another
            // layout would fail.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text)
                << "the schedule is the game's to write";
        }
    }
}
