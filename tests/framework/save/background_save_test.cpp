// Saves written on the store's worker thread: the frame only builds the bytes, a save
// handed over while another is written replaces the one waiting, outcomes come back on
// the main thread through the dispatcher, and quitting or destroying the store leaves
// the newest save on disk.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/dispatcher.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/save/save_manager.h"
#include "save_fixture.h"
#include "write_gate.h"

namespace {

using Json = nlohmann::ordered_json;
using test_save::TestParticipant;

class BackgroundSave : public test_save::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        store = MakeStore();
        store->RegisterSaveData(user);
        store->WriteInBackground(dispatcher);
        store->OnSaved.Subscribe([this] { Note(saved); });
        store->OnSaveFailed.Subscribe([this] { Note(failed); });
    }
    void TearDown() override { gate.Open(); }

    // Counts an outcome and checks it arrived on the test's (main) thread.
    void Note(int& outcomes) {
        ++outcomes;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    }

    bool Save(const Json& record) {
        user.Change(record);
        return store->Save(true);
    }

    std::string Saved(int score) const { return Json{{"score", score}}.dump(); }
    std::string BackupRecordText() const {
        return Json::parse(Json::parse(BackupText())["_values"][0].get<std::string>()).dump();
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    test_save::WriteGate gate;
    engine::MainThreadDispatcher dispatcher;
    TestParticipant user{"UserData"};
    std::unique_ptr<Korvane::SaveStore> store;
    int saved = 0;
    int failed = 0;
};

TEST_F(BackgroundSave, SaveReturnsBeforeTheWriteAndItsOutcomeArrivesThroughTheDispatcher) {
    gate.HoldAt(files, "create");
    ASSERT_TRUE(Save(Json{{"score", 1}}));
    gate.WaitUntilHeld();  // Save has returned while the worker sits in the write
    EXPECT_FALSE(user.DataChanged()) << "the record was taken for the write";
    gate.Open();
    store->Files();  // waits for the worker, delivers nothing
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(dispatcher.Pending(), 1u);
    dispatcher.Drain();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(LoadRecordText(), Saved(1));
}

TEST_F(BackgroundSave, ASaveHandedOverDuringAWriteReplacesTheOneWaitingAndTheNewestIsWritten) {
    gate.HoldAt(files, "create");
    ASSERT_TRUE(Save(Json{{"score", 1}}));
    gate.WaitUntilHeld();
    ASSERT_TRUE(Save(Json{{"score", 2}}));  // waits behind the write of 1...
    ASSERT_TRUE(Save(Json{{"score", 3}}));  // ...and gives way to 3
    gate.Open();
    store->Flush();
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(LoadRecordText(), Saved(3));
    EXPECT_EQ(BackupRecordText(), Saved(1)) << "2 never reached the disk";
    EXPECT_EQ(store->RecordText("UserData"), Saved(3));
}

TEST_F(BackgroundSave, AFailedWriteIsReportedOnTheMainThreadAndTheNextSaveRetries) {
    ASSERT_TRUE(Save(Json{{"score", 1}}));
    store->Flush();
    files.Reset();
    files.FailCall(3, std::errc::no_space_on_device);  // the checksum list's write
    engine::Log::StartCapture();
    ASSERT_TRUE(Save(Json{{"score", 2}}));
    store->Files();
    EXPECT_EQ(failed, 0) << "not raised on the worker";
    EXPECT_FALSE(user.DataChanged());
    dispatcher.Drain();
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("No space left on device"), std::string::npos) << log;
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(user.DataChanged()) << "marked again, so the next save retries";
    EXPECT_EQ(store->RecordText("UserData"), Saved(1));

    ASSERT_TRUE(store->Save(true));
    store->Flush();
    EXPECT_EQ(saved, 2);
    EXPECT_FALSE(user.DataChanged());
    EXPECT_EQ(LoadRecordText(), Saved(2));
}

TEST_F(BackgroundSave, AChangeMadeWhileItsSaveIsWrittenIsSavedNext) {
    gate.HoldAt(files, "create");
    ASSERT_TRUE(Save(Json{{"score", 1}}));
    gate.WaitUntilHeld();
    user.Change(Json{{"score", 2}});
    gate.Open();
    store->Flush();
    EXPECT_TRUE(user.DataChanged()) << "the finished write of 1 must not clear the mark of 2";
    ASSERT_TRUE(store->Save(true));
    store->Flush();
    EXPECT_EQ(LoadRecordText(), Saved(2));
}

// Its newest text is in a save still waiting for the disk, not yet the store's own copy.
TEST_F(BackgroundSave, AParticipantGoneWhileItsSaveIsInFlightKeepsItsNewestRecord) {
    auto sound = std::make_unique<TestParticipant>("SoundManager");
    store->RegisterSaveData(*sound);
    gate.HoldAt(files, "create");
    sound->Change(Json{{"music", 0.5}});
    ASSERT_TRUE(store->Save(true));
    gate.WaitUntilHeld();
    sound.reset();
    ASSERT_TRUE(Save(Json{{"score", 7}}));
    gate.Open();
    store->Flush();
    EXPECT_EQ(Json::parse(MainText())["_values"],
              Json::parse(R"(["{\"score\":7}","{\"music\":0.5}"])"));
}

TEST_F(BackgroundSave, DestroyingTheStoreFinishesTheWriteInFlightAndTheOneWaiting) {
    gate.HoldAt(files, "create");
    ASSERT_TRUE(Save(Json{{"score", 1}}));
    gate.WaitUntilHeld();
    ASSERT_TRUE(Save(Json{{"score", 2}}));
    gate.Open();
    store.reset();
    EXPECT_EQ(LoadRecordText(), Saved(2));
    dispatcher.Drain();  // what the worker posted finds the store gone and does nothing
    EXPECT_EQ(saved, 0) << "no outcome is raised from a store being destroyed";
}

TEST_F(BackgroundSave, WritingOnTheMainThreadAgainDeliversWhatTheWorkerFinished) {
    gate.HoldAt(files, "create");
    ASSERT_TRUE(Save(Json{{"score", 1}}));
    gate.WaitUntilHeld();
    gate.Open();
    store->WriteOnMainThread();
    EXPECT_EQ(saved, 1);
    ASSERT_TRUE(Save(Json{{"score", 2}}));
    EXPECT_EQ(saved, 2) << "written before Save returned";
    EXPECT_EQ(LoadRecordText(), Saved(2));
}

// The component writes its autosaves in the background; going to the background and
// quitting wait for the disk, since the system may end the process right after.
class BackgroundSaveManager : public test_save::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        Korvane::SaveManager::UseStore(MakeStore());
        runtime.CreateGameObject("SaveManager")->AddComponent<Korvane::SaveManager>();
        Korvane::SaveManager::Store().RegisterSaveData(user);
        runtime.Frame(0.0);
    }
    void TearDown() override {
        gate.Open();
        Korvane::SaveManager::UseStore(nullptr);
    }

    test_save::WriteGate gate;
    engine::Runtime runtime;
    TestParticipant user{"UserData"};
};

TEST_F(BackgroundSaveManager, QuittingWithAnAutosaveInFlightEndsWithTheNewestSaveOnDisk) {
    gate.HoldAt(files, "create");
    user.Change(Json{{"score", 1}});
    runtime.Advance(51, 0.1);  // the autosave hands its bytes to the worker
    gate.WaitUntilHeld();
    user.Change(Json{{"score", 2}});
    gate.Open();
    runtime.NotifyQuit();
    EXPECT_EQ(LoadRecordText(), R"({"score":2})");
}

TEST_F(BackgroundSaveManager, GoingToTheBackgroundSavesToTheDiskBeforeTheEventReturns) {
    user.Change(Json{{"score", 4}});
    runtime.NotifyPause(true);
    EXPECT_EQ(LoadRecordText(), R"({"score":4})");
}

}  // namespace
