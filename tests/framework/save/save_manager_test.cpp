/*
 * Checks when SaveManager saves: on a real-time interval, on losing focus or pausing, and on
 * quitting, each time only if something changed. The fixture installs a store, then creates the
 * manager and runs one frame so its routine starts. Tests then drive the runtime and count
 * user.Writes.
 */
#include "framework/save/save_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "save_fixture.h"

namespace {

using Korvane::SaveManager;
using test_save::TestParticipant;

class SaveManagerTest : public test_save::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveManager::UseStore(MakeStore());
        manager = runtime.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
        manager->RegisterSaveData(user);
        runtime.Frame(0.0);  // Start: the autosave routine begins
        user.Change({{"score", 1}});
    }
    // The store is set through a static call, so it is dropped here while the participant and file
    // system it works with still exist.
    void TearDown() override { SaveManager::UseStore(nullptr); }

    engine::Runtime runtime;
    SaveManager* manager = nullptr;
    TestParticipant user{"UserData"};
};

TEST_F(SaveManagerTest, AutosavesEveryFiveSecondsOfRealTimeOnlyWhenSomethingChanged) {
    runtime.clock().SetTimeScale(0.0f);  // paused game: real time still runs
    // 49 steps make 4.9 s, just short of the interval; two more reach 5.1 s, clear of rounding at
    // exactly 5.
    runtime.Advance(49, 0.1);
    EXPECT_EQ(user.Writes, 0);
    runtime.Advance(2, 0.1);
    EXPECT_EQ(user.Writes, 1);
    SaveManager::Store().Flush();  // the autosave writes on the store's worker
    EXPECT_EQ(LoadRecordText(), R"({"score":1})");

    runtime.Advance(60, 0.1);  // nothing changed: nothing written
    EXPECT_EQ(user.Writes, 1);
    user.Change({{"score", 2}});
    runtime.Advance(50, 0.1);
    EXPECT_EQ(user.Writes, 2);
}

TEST_F(SaveManagerTest, WithAutosaveOffOnlyTheLifecycleSaves) {
    // The fixture's manager has already started autosaving, so a new one is made and switched off
    // before its first frame. The participant is not registered again, yet quitting still writes
    // it.
    runtime.Destroy(manager->gameObject());
    runtime.Frame(0.0);
    manager = runtime.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    manager->SetAutoSave(false);
    runtime.Frame(0.0);
    runtime.Advance(100, 0.1);
    EXPECT_EQ(user.Writes, 0);
    runtime.NotifyQuit();
    EXPECT_EQ(user.Writes, 1);
}

TEST_F(SaveManagerTest, OneTripToTheBackgroundSavesOnceWhicheverEventComesFirst) {
    runtime.NotifyFocus(false);
    runtime.NotifyPause(true);
    EXPECT_EQ(user.Writes, 1);

    user.Change({{"score", 2}});
    runtime.NotifyPause(false);
    runtime.NotifyFocus(true);
    runtime.NotifyPause(true);  // next trip, pause first this time
    runtime.NotifyFocus(false);
    EXPECT_EQ(user.Writes, 2);
    EXPECT_EQ(LoadRecordText(), R"({"score":2})");
}

TEST_F(SaveManagerTest, QuittingSavesWhateverChanged) {
    runtime.NotifyFocus(false);
    user.Change({{"score", 3}});
    // Nothing flushes the store before the record is loaded, so the save must be on disk when this
    // returns.
    runtime.NotifyQuit();
    EXPECT_EQ(user.Writes, 2);
    EXPECT_EQ(LoadRecordText(), R"({"score":3})");
}

}  // namespace
