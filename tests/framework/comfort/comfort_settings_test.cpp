/*
 * Checks that the comfort settings read from and save to a preference store, and that they reach
 * the rest of the program only while installed. The storage tests use a real file: Reloaded opens
 * a new store on it, which stands for the next run of the program. The others use settings built
 * without a store, which hold their values in memory. ScopedComfortSettings installs one such
 * object for the length of a block.
 */
#include "framework/comfort/comfort_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/runtime.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/text.h"

namespace Korvane {
namespace {

// A preference file of this test process (CTest runs tests side by side).
class ComfortSettingsTest : public ::testing::Test {
  protected:
    // Removed before and after, so each test starts without a file and leaves none behind.
    ComfortSettingsTest() { std::filesystem::remove(file); }
    ~ComfortSettingsTest() override { std::filesystem::remove(file); }

    // Without a file the store comes back empty, and settings read from it give their defaults.
    engine::PreferenceStore Reloaded() const {
        engine::PreferenceStore store(file);
        store.Load();
        return store;
    }
    // A file as an earlier build left it: other keys only.
    void WriteEarlierFile() const {
        std::filesystem::create_directories(file.parent_path());
        engine::PreferenceStore earlier(file);
        earlier.SetInt("rate_count", 3);
        earlier.SetString("device_id", "abc");
        ASSERT_TRUE(earlier.Save());
    }

    const std::filesystem::path file = std::filesystem::path(ELEMIX_TEST_TMP) /
                                       ("comfort_prefs_" + std::to_string(::getpid()) + ".json");
};

TEST_F(ComfortSettingsTest, PreferencesWrittenBeforeTheSettingsExistedLoadAsAllOffAndUnchanged) {
    WriteEarlierFile();
    engine::PreferenceStore prefs = Reloaded();
    const ComfortSettings comfort(prefs);
    EXPECT_EQ(comfort.TextScalePercent(), 100);
    EXPECT_FALSE(comfort.ReducedMotion());
    EXPECT_FALSE(comfort.ColourBlind());
    EXPECT_FALSE(comfort.HideFinishedElements());
    EXPECT_EQ(prefs.GetInt("rate_count"), 3);
    EXPECT_EQ(prefs.GetString("device_id"), "abc");
    EXPECT_FALSE(prefs.HasUnsavedChanges()) << "reading the settings writes nothing";
}

TEST_F(ComfortSettingsTest, EveryChangeIsSavedAtOnceAndLoadsBackNextRun) {
    {
        // This store goes out of scope before the second one loads, so the values below can come
        // only from the file. No Save is called here: each setter has to do it.
        engine::PreferenceStore prefs = Reloaded();
        ComfortSettings comfort(prefs);
        comfort.SetTextScalePercent(130);
        comfort.SetReducedMotion(true);
        comfort.SetColourBlind(true);
        comfort.SetHideFinishedElements(true);
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
    engine::PreferenceStore prefs = Reloaded();
    const ComfortSettings comfort(prefs);
    EXPECT_EQ(comfort.TextScalePercent(), 130);
    EXPECT_TRUE(comfort.ReducedMotion());
    EXPECT_TRUE(comfort.ColourBlind());
    EXPECT_TRUE(comfort.HideFinishedElements());
}

TEST_F(ComfortSettingsTest, TextScaleSnapsToItsStepsAndAHandEditedValueReadsAsTheNearest) {
    struct Case {
        int stored, read;
    };
    // 120 is 5 away from 115 and 10 from 130, so it reads as 115. Values beyond the ends read as
    // the nearest end: 5000 as 130, -7 as 100.
    for (const Case c : {Case{100, 100}, Case{115, 115}, Case{130, 130}, Case{120, 115},
                         Case{5000, 130}, Case{-7, 100}}) {
        SCOPED_TRACE(c.stored);
        engine::PreferenceStore prefs = Reloaded();
        // Written straight into the store, past the setter, as a hand edit would be.
        prefs.SetInt(ComfortKeys::TEXT_SCALE, c.stored);
        EXPECT_EQ(ComfortSettings(prefs).TextScalePercent(), c.read);
    }
    // A key of the wrong type reads as the default.
    engine::PreferenceStore prefs = Reloaded();
    prefs.SetString(ComfortKeys::TEXT_SCALE, "huge");
    EXPECT_EQ(ComfortSettings(prefs).TextScalePercent(), 100);
}

TEST_F(ComfortSettingsTest, TheTextSizeStepsRoundAndBackToTheFirst) {
    ComfortSettings comfort;
    int seen[4] = {};
    for (int& step : seen) {
        // Reads before stepping on, so the fourth entry shows the step after 130, which is 100
        // again.
        step = comfort.TextScalePercent();
        comfort.SetTextScalePercent(comfort.NextTextScalePercent());
    }
    EXPECT_EQ(seen[0], 100);
    EXPECT_EQ(seen[1], 115);
    EXPECT_EQ(seen[2], 130);
    EXPECT_EQ(seen[3], 100);
}

TEST_F(ComfortSettingsTest, OnlyTheInstalledSettingsReachTheLabelsAndRaiseChanges) {
    engine::Runtime rt;  // whose listeners hear the changes
    int changes = 0;
    const auto token = ComfortSettings::OnChanged.Subscribe([&changes] { ++changes; });
    // Not installed yet: its changes raise no event and leave the label scale at 1, and Current
    // answers from other settings.
    ComfortSettings loose;
    loose.SetTextScalePercent(130);
    loose.SetColourBlind(true);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(engine::Text::PlayerScale(), 1.0f);
    EXPECT_FALSE(ComfortSettings::Current().ColourBlind());
    {
        const ScopedComfortSettings scope(loose);
        EXPECT_EQ(&ComfortSettings::Current(), &loose);
        EXPECT_FLOAT_EQ(engine::Text::PlayerScale(), 1.3f);
        // Taken after installing, so that only the changes below are counted, whatever installing
        // itself raised.
        const int before = changes;
        loose.SetTextScalePercent(115);
        loose.SetReducedMotion(true);
        loose.SetReducedMotion(true);  // no change, no event
        EXPECT_EQ(changes, before + 2);
        EXPECT_FLOAT_EQ(engine::Text::PlayerScale(), 1.15f);
    }
    // Leaving the block uninstalls loose. Current must still work and no longer show its reduced
    // motion, and labels go back from 1.15 to 1.
    EXPECT_EQ(ComfortSettings::Installed(), nullptr);
    EXPECT_FLOAT_EQ(engine::Text::PlayerScale(), 1.0f);
    EXPECT_FALSE(ComfortSettings::Current().ReducedMotion());
    // The lambda refers to the local counter, so it must not stay subscribed to a static event.
    ComfortSettings::OnChanged.Unsubscribe(token);
}

}  // namespace
}  // namespace Korvane
