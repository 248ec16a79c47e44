/*
 * Exercises the preference store through its JSON file, with each test working in its own scratch
 * folder. A test usually changes a store, saves it, and opens a second store on the same path to
 * see what really reached the disk. The file system in between can record calls and fail a chosen
 * one, which shows when the store writes and what a failed write leaves behind. Expected log lines
 * are captured so that their text can be checked.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/files/fault_injecting_file_system.h"
#include "engine/files/scratch_folder.h"
#include "engine/log.h"

namespace {

using engine::PreferenceStore;
using test_files::FileNames;
using test_files::ReadBytes;
using test_files::WriteBytes;

// A fixed midnight makes the name of a file kept aside predictable: its time part is 000000.
std::chrono::system_clock::time_point FixedTime() {
    return std::chrono::sys_days{std::chrono::year{2026} / 1 / 2};
}

class Preferences : public testing::Test {
  protected:
    void SetUp() override { folder_ = test_files::ScratchFolder(); }

    // Each call builds a new store from what is on disk, as a restart of the game would. The
    // stores share `files_`, so recorded calls and injected failures apply to all of them.
    PreferenceStore Open() {
        PreferenceStore store(File(), files_, FixedTime);
        store.Load();
        return store;
    }
    std::filesystem::path File() const { return folder_ / "prefs.json"; }

    std::filesystem::path folder_;
    engine::FaultInjectingFileSystem files_;
};

TEST_F(Preferences, TypedValuesSurviveASaveAndAReload) {
    PreferenceStore store = Open();
    store.SetInt("ad_count", -7);
    store.SetFloat("music", 0.1f);
    store.SetString("name", "Ann \xF0\x9F\x94\xA5");
    store.SetInt("gone", 1);
    // Set and deleted before the first save, so the key must not appear in the file at all.
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());

    PreferenceStore reloaded = Open();
    EXPECT_EQ(reloaded.GetInt("ad_count"), -7);
    // Compared exactly: the number written as text must read back as the very same float.
    EXPECT_EQ(reloaded.GetFloat("music"), 0.1f);
    EXPECT_EQ(reloaded.GetString("name"), "Ann \xF0\x9F\x94\xA5");
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_FALSE(reloaded.HasUnsavedChanges());
}

TEST_F(Preferences, AKeyHoldsOneTypeAndOtherTypesReadAsTheFallback) {
    PreferenceStore store = Open();
    store.SetInt("volume", 3);
    EXPECT_EQ(store.GetFloat("volume", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    // Setting another type replaces the old value, so the int 3 is gone and GetInt falls back to
    // -1.
    store.SetFloat("volume", 0.5f);
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
}

TEST_F(Preferences, RefusesValuesTheFileCouldNotHold) {
    PreferenceStore store = Open();
    store.SetFloat("music", 0.5f);
    engine::Log::StartCapture();
    // JSON has no form for infinity or NaN. The store logs the refusal and keeps the earlier 0.5.
    store.SetFloat("music", std::numeric_limits<float>::infinity());
    store.SetFloat("music", std::nanf(""));
    EXPECT_NE(engine::Log::StopCapture(), "");
    EXPECT_EQ(store.GetFloat("music"), 0.5f);
}

TEST_F(Preferences, WritesOnlyWhenSomethingChanged) {
    PreferenceStore store = Open();
    // With nothing to write, Save still reports success.
    EXPECT_TRUE(store.Save());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    // Forgets the calls of the first save, so an empty list below speaks only for the second.
    files_.Reset();
    store.SetInt("a", 1);  // same value
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(files_.Calls().empty());
}

TEST_F(Preferences, AFailedSaveKeepsTheChangesPendingAndTheOldFile) {
    PreferenceStore store = Open();
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 2);
    files_.FailCall(3, std::errc::no_space_on_device);  // the write of the temporary file
    engine::Log::StartCapture();
    EXPECT_FALSE(store.Save());
    engine::Log::StopCapture();
    EXPECT_TRUE(store.HasUnsavedChanges());
    // The second store reads the disk, where the old 1 must still stand although `store` already
    // holds 2.
    EXPECT_EQ(Open().GetInt("a"), 1);

    // No new SetInt is needed: the change stayed pending, so a plain retry writes the 2.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Open().GetInt("a"), 2);
    // The temporary file must not be left beside the real one.
    EXPECT_EQ(FileNames(folder_), std::vector<std::string>{"prefs.json"});
}

TEST_F(Preferences, AnEmptyFileLoadsEmptyAndIsRemovedNotKeptAside) {
    WriteBytes(File(), "");
    engine::Log::StartCapture();
    PreferenceStore store = Open();
    const std::string log = engine::Log::StopCapture();

    EXPECT_NE(log.find("prefs.json is empty"), std::string::npos) << log;
    // An empty file has no bytes worth keeping, so unlike a damaged one it leaves nothing aside.
    EXPECT_TRUE(FileNames(folder_).empty());
    store.SetInt("a", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Open().GetInt("a"), 5);
}

TEST_F(Preferences, ADamagedFileLoadsEmptyWithOneLogLineAndIsKeptAside) {
    const std::string cases[] = {
        "{\"int\":{\"a\":1}",             // truncated
        std::string(64, '\0'),            // zero-filled
        "\x8f\x13\xfe garbage",           // random bytes
        "[1,2,3]",                        // not an object
        R"({"int":{"a":"text"}})",        // wrong type
        R"({"int":{"a":4294967296}})",    // beyond 32 bits
        R"({"float":{"a":1e39}})",        // beyond float range
        R"({"string":{"a":1}})",          // wrong type
        "{\"string\":{\"a\":\"\xff\"}}",  // invalid UTF-8
        std::string(100000, '[') + std::string(100000, ']'),
        "\"" + std::string(2 * 1024 * 1024, 'a') + "\"",  // over the size cap
    };
    for (const std::string& bytes : cases) {
        // Some cases run to megabytes, so the trace shows just the first 40 bytes.
        SCOPED_TRACE(bytes.substr(0, 40));
        // The clock is fixed, so every case uses the same name for its aside file; a fresh folder
        // keeps the last case's file out of this one's checks.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        WriteBytes(File(), bytes);

        engine::Log::StartCapture();
        PreferenceStore store = Open();
        std::string log = engine::Log::StopCapture();

        EXPECT_FALSE(store.HasKey("a"));
        const std::string aside = "prefs.json.unreadable-20260102-000000";
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("prefs.json is unreadable"), std::string::npos) << log;
        EXPECT_NE(log.find(aside), std::string::npos) << log;
        EXPECT_EQ(FileNames(folder_), std::vector<std::string>{aside});
        // The damaged bytes are kept unchanged, so whatever they still hold can be recovered by
        // hand.
        EXPECT_EQ(ReadBytes(folder_ / aside), bytes);

        // A store that started from a damaged file must still save and reload normally.
        store.SetInt("a", 5);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Open().GetInt("a"), 5);
    }
}

}  // namespace
