// The daily progress: streaks over the calendar's edges and a clock set back, the day in
// play, and the record through the real save store in builds with and without it.

#include "game/progress/daily_save_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/files/file_system.h"
#include "engine/files/scratch_folder.h"
#include "engine/files/wall_clock.h"
#include "engine/log.h"
#include "framework/save/save_store.h"
#include "game/progress/reminder_unlocks.h"
#include "game/progress/tried_pair_memory.h"
#include "progress_fixture.h"

namespace Varnel::testing {
namespace {

// Drives the daily record through its calls and checks what it reports back: streaks, results by
// day, the attempt in play and the saved text. The tests share the fixture's one record, reset
// before each test and again wherever a table row needs a fresh one. Results have to go in by
// ascending date, as a day on or before the last solved one is refused. The last test leaves that
// record aside and passes a scratch folder from one save store to the next, with and without the
// daily record registered.
CalendarDate Day(const char* text) {
    return ParseDate(text).value();
}

class DailySaveDataTest : public ProgressTest {
  protected:
    void SetUp() override {
        ProgressTest::SetUp();
        daily->SetData("");
    }

    // Set by a member initialiser, so the component already exists when SetUp resets it.
    DailySaveData* daily = runtime.CreateGameObject("DailySaveData")->AddComponent<DailySaveData>();
    std::filesystem::path folder = test_files::ScratchFolder();
};

TEST_F(DailySaveDataTest, StreaksFollowTheCalendar) {
    struct Case {
        const char* what;
        std::vector<const char*> solved;
        const char* today;
        int streak;
        // The longest run among the recorded days, whatever today is: with the clock set back to
        // the 5th, the 10th and 11th still give 2 while the streak is 0.
        int best;
    };
    // An unsolved today does not break a streak, a missed yesterday does. In the row where a gap
    // splits runs, the 1st to 3rd make the best of 3, and on the 6th only the 5th still counts,
    // giving 1.
    const Case cases[] = {
        {"nothing solved", {}, "2027-01-10", 0, 0},
        {"today solved", {"2027-01-10"}, "2027-01-10", 1, 1},
        {"yesterday solved, today still open", {"2027-01-09"}, "2027-01-10", 1, 1},
        {"a missed day ends it", {"2027-01-07", "2027-01-08"}, "2027-01-10", 0, 2},
        {"across a month end", {"2027-01-30", "2027-01-31", "2027-02-01"}, "2027-02-01", 3, 3},
        {"across a leap day", {"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", 3, 3},
        {"across a year end", {"2027-12-31", "2028-01-01"}, "2028-01-02", 2, 2},
        {"a gap splits runs",
         {"2027-01-01", "2027-01-02", "2027-01-03", "2027-01-05"},
         "2027-01-06",
         1,
         3},
        {"a clock set back ignores the days after it",
         {"2027-01-10", "2027-01-11"},
         "2027-01-05",
         0,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset a row would inherit the days before it: after the leap day row ends
        // on 2028-03-01, recording 2027-12-31 would be refused.
        daily->SetData("");
        for (const char* day : c.solved) {
            ASSERT_TRUE(daily->RecordSolved(Day(day), 5, 4));
        }
        EXPECT_EQ(daily->StreakOn(Day(c.today)), c.streak);
        EXPECT_EQ(daily->BestStreak(), c.best);
    }
}

TEST_F(DailySaveDataTest, OneResultPerDayAndNoneForADayBeforeTheLastOneSolved) {
    ASSERT_TRUE(daily->RecordSolved(Day("2027-01-10"), 7, 5));
    // Taken before the refused calls, so that comparing against it shows they leave the whole
    // record alone, not just the result of that day.
    const std::string saved = SavedText(*daily);
    struct Case {
        const char* what;
        const char* day;
    };
    for (const Case& c : {Case{"a second play the same day", "2027-01-10"},
                          Case{"yesterday, replayed", "2027-01-09"},
                          Case{"a clock set back a month", "2026-12-10"}}) {
        SCOPED_TRACE(c.what);
        // CanRecord has to give the same answer as RecordSolved, which is tried with the same day
        // next.
        EXPECT_FALSE(daily->CanRecord(Day(c.day)));
        EXPECT_FALSE(daily->RecordSolved(Day(c.day), 3, 5));
        EXPECT_EQ(SavedText(*daily), saved);
    }
    // ResultOn returns a pointer, so this stops the test before the next line would dereference
    // null.
    ASSERT_NE(daily->ResultOn(Day("2027-01-10")), nullptr);
    EXPECT_EQ(*daily->ResultOn(Day("2027-01-10")), (DailyResult{"2027-01-10", 7, 5}));
    // The clock back where it was, the next day counts on.
    EXPECT_TRUE(daily->RecordSolved(Day("2027-01-11"), 4, 4));
    EXPECT_EQ(daily->StreakOn(Day("2027-01-11")), 2);
    EXPECT_EQ(daily->SolvedDaysIn(std::chrono::year{2027} / std::chrono::January),
              (std::vector<int>{10, 11}));
    EXPECT_TRUE(daily->SolvedDaysIn(std::chrono::year{2027} / std::chrono::February).empty());
}

TEST_F(DailySaveDataTest, TheDayInPlayGoesOnUntilTheNextDay) {
    EXPECT_FALSE(daily->HasTried());
    const std::vector<std::string> basics{"B", "C", "D", "E"};
    daily->BeginAttempt(Day("2027-01-10"), basics);
    EXPECT_TRUE(daily->HasTried());
    daily->CountTry();
    daily->CountTry();
    daily->AddAttemptElement("S");
    // The second S must not be stored twice: the attempt expected below holds it once, after the
    // four basics.
    daily->AddAttemptElement("S");
    // Leaving and coming back the same day: the same field and count.
    const DailyAttempt& again = daily->BeginAttempt(Day("2027-01-10"), basics);
    // Two tries and the added S survive the second BeginAttempt, although it was handed only the
    // basics again.
    EXPECT_EQ(again, (DailyAttempt{"2027-01-10", 2, {"B", "C", "D", "E", "S"}}));
    DailySaveData reloaded;
    ASSERT_TRUE(reloaded.SetData(SavedText(*daily)));
    EXPECT_EQ(reloaded.Attempt(), again);
    EXPECT_TRUE(reloaded.HasTried());
    // The next day starts afresh; solving ends the attempt.
    EXPECT_EQ(daily->BeginAttempt(Day("2027-01-11"), basics),
              (DailyAttempt{"2027-01-11", 0, basics}));
    daily->CountTry();
    // The tries are read from the attempt as an argument, before the call runs; afterwards the
    // attempt is back to its default and the count of 1 would be gone.
    ASSERT_TRUE(daily->RecordSolved(Day("2027-01-11"), daily->Attempt().tries, 4));
    EXPECT_EQ(daily->Attempt(), DailyAttempt{});
    EXPECT_TRUE(daily->HasTried());
}

// The day's reminder joins the others only once a daily has been tried, in this run or
// in the saved record.
TEST_F(DailySaveDataTest, TheDailyReminderJoinsOnceADailyIsTried) {
    // Asks for the reminder texts anew on each call, so it follows later changes to the record. It
    // counts matches, so a reminder offered twice would show up as 2.
    auto offered = [this] {
        const std::vector<std::string> texts = services::AuthoredNotificationContents(
            ReminderUnlocksOfProgress(nullptr, nullptr, daily));
        return std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
            return text.find("Today's element") != std::string::npos;
        });
    };
    EXPECT_EQ(offered(), 0) << "never tried";
    daily->BeginAttempt(Day("2027-01-10"), {"B"});
    // A second day tried must not add a second reminder.
    daily->BeginAttempt(Day("2027-01-11"), {"B"});
    EXPECT_EQ(offered(), 1);
    const std::string saved = SavedText(*daily);
    daily->SetData("");
    EXPECT_EQ(offered(), 0) << "a fresh record";
    ASSERT_TRUE(daily->SetData(saved));
    EXPECT_EQ(offered(), 1) << "from the saved record";
}

TEST_F(DailySaveDataTest, UnreadableRecordsStartFreshAndBadResultsAreDropped) {
    std::vector<HostileText> cases = HostileTexts("results");
    cases.push_back({"a streak that is text", R"({"bestStreak":"many"})"});
    cases.push_back({"an attempt's elements of numbers", R"({"attempt":{"elements":[1,2]}})"});
    for (const HostileText& hostile : cases) {
        SCOPED_TRACE(hostile.what);
        // Gives each case something to lose, so the empty results below prove a reset. It can
        // succeed on every pass only because the case before emptied the record; otherwise the
        // same day would be refused.
        ASSERT_TRUE(daily->RecordSolved(Day("2027-01-10"), 7, 5));
        engine::Log::StartCapture();
        EXPECT_FALSE(daily->SetData(hostile.text));
        // The warning has to name the save key, so that the log tells which record was unreadable.
        EXPECT_NE(engine::Log::StopCapture().find(DailySaveData::SAVE_KEY), std::string::npos);
        EXPECT_TRUE(daily->Results().empty());
        EXPECT_EQ(daily->BestStreak(), 0);
    }
    // Entries that are not days are dropped one by one; the rest is kept, sorted, once each.
    engine::Log::StartCapture();
    // Of the six entries, the one dated "yesterday", the one with -3 tries and the bare 7 are
    // dropped. The 12th comes twice and its first entry wins, with 4 tries and not 9. The stored
    // best of -2 gives way to 2, the run of the 11th and 12th.
    ASSERT_TRUE(daily->SetData(
        R"({"results":[{"date":"2027-01-12","tries":4,"par":4},{"date":"yesterday","tries":1,"par":1},)"
        R"({"date":"2027-01-11","tries":6,"par":4},{"date":"2027-01-12","tries":9,"par":4},)"
        R"({"date":"2027-01-13","tries":-3,"par":4},7],"bestStreak":-2})"));
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("yesterday"), std::string::npos);
    EXPECT_EQ(daily->Results(),
              (std::vector<DailyResult>{{"2027-01-11", 6, 4}, {"2027-01-12", 4, 4}}));
    EXPECT_EQ(daily->BestStreak(), 2);
}

// The records a build before the daily element knew, in a store registered as it did.
struct OlderBuild {
    explicit OlderBuild(const std::filesystem::path& folder) : store(MakeSaveStore(folder)) {
        store->RegisterSaveData(user);
        store->RegisterSaveData(minigame);
        store->RegisterSaveData(hotMode);
        store->RegisterSaveData(tried);
    }
    UserData user;
    MinigameSaveData minigame;
    HotModeSaveData hotMode;
    TriedPairMemory tried;
    // Declared last, so it is destroyed first and does not outlive the records registered with it.
    std::unique_ptr<Korvane::SaveStore> store;
};

// A save of a build without the daily element loads unchanged, the daily starting empty;
// a save with it loads in a build without it, the older records as they were.
TEST_F(DailySaveDataTest, SavesLoadBothWaysWithAndWithoutTheDailyRecord) {
    std::string olderUser;
    {
        // Each build lives in its own block, so its store is gone before the next one opens the
        // same folder.
        OlderBuild older(folder);
        older.store->Load(true);
        older.user.SaveRecipe("S", "B", "C");
        older.minigame.SetCurLevel(3);
        older.tried.Remember(EGameMode::Endless, "B", "D");
        ASSERT_TRUE(older.store->Save(true));
        olderUser = SavedText(older.user);
    }
    const auto expectOlderRecords = [&olderUser](const OlderBuild& build) {
        EXPECT_EQ(SavedText(build.user), olderUser);
        EXPECT_EQ(build.minigame.CurLevel(), 3);
        // Asked with the ingredients swapped: the pair was remembered as B and D, and the order
        // must not matter.
        EXPECT_TRUE(build.tried.WasTried(EGameMode::Endless, "D", "B"));
    };
    {
        OlderBuild newer(folder);
        DailySaveData d;
        // Has to come before Load, which fills the records registered by then.
        newer.store->RegisterSaveData(d);
        newer.store->Load(true);
        expectOlderRecords(newer);
        EXPECT_TRUE(d.Results().empty());
        EXPECT_FALSE(d.HasTried());
        d.BeginAttempt(Day("2027-01-10"), {"B", "C", "D", "E"});
        ASSERT_TRUE(d.RecordSolved(Day("2027-01-10"), 6, 5));
        ASSERT_TRUE(newer.store->Save(true));
    }
    const auto loadInOlderBuild = [&](bool thenSave) {
        OlderBuild older(folder);
        older.store->Load(true);
        expectOlderRecords(older);
        if (thenSave) {
            // Comes after the comparison with the first build's user text, since it changes that
            // record.
            older.user.UpdatePlayerName("Ana");
            ASSERT_TRUE(older.store->Save(true));
        }
    };
    // Registers the daily record alone and never saves, so asking for the streak leaves the folder
    // as it was.
    const auto dailyInNewerBuild = [&] {
        DailySaveData d;
        auto store = MakeSaveStore(folder);
        store->RegisterSaveData(d);
        store->Load(true);
        return d.StreakOn(Day("2027-01-10"));
    };
    // The pass that only loads has to run first, as the saving one removes the daily record that
    // the next check still expects.
    loadInOlderBuild(false);
    EXPECT_EQ(dailyInNewerBuild(), 1) << "reading a save changes nothing in it";
    // An older build writes only the records it knows: the daily starts over, quietly.
    loadInOlderBuild(true);
    EXPECT_EQ(dailyInNewerBuild(), 0);
}

}  // namespace
}  // namespace Varnel::testing
