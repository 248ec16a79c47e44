// A record text its participant could not read (it started fresh) is kept aside in the
// save folder before the next save, because two saves later neither the save file nor
// the backup would hold it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/haptics/vibration_manager.h"
#include "save_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using test_files::FileNames;
using test_files::ReadBytes;
using test_save::TestParticipant;

// Adds a way to prepare a save file with a chosen record text, and the name under which such a
// text is expected to be kept aside. Each test then loads that file through a new store, whose
// participants may fail to read their part.
class UnreadableRecord : public test_save::SaveTest {
  protected:
    // A save file in which participant `key` holds `text`, next to "UserData".
    void SaveFileWith(const std::string& key, const std::string& text) {
        // The user record is registered unchanged; the Change call on the other participant is
        // what makes the save go ahead. The text is parsed and written again, so callers pass it
        // in compact form if they want to compare it unchanged later.
        TestParticipant user("UserData", {{"score", 1}});
        TestParticipant other(key);
        auto store = MakeStore();
        store->RegisterSaveData(user);
        store->RegisterSaveData(other);
        other.Change(Json::parse(text));
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(store->Save(true));
    }

    // For the key "Sample" this gives the save file's name, a dot, "Sample" and the stamp, so
    // records of different participants get different files.
    std::string AsideName(const std::string& key) const {
        return std::string(Korvane::SaveStore::SAVE_NAME) + "." + key + test_save::kAsideStamp;
    }

    // As a fixture member it outlives the stores, which are local to the test bodies and refer to
    // components created here.
    engine::Runtime runtime;
};

TEST_F(UnreadableRecord, IsKeptAsideOnceBeforeTheNextSaveAndOutlivesBothFiles) {
    struct Case {
        const char* what;
        std::string key;
        std::string text;
        std::function<Korvane::ISaveable*()> make;
    };
    // Declared outside the cases because make returns a plain pointer: the participant has to stay
    // alive after the lambda returns, for as long as the store uses it.
    std::unique_ptr<TestParticipant> standIn;
    const Case cases[] = {
        {"a participant that says it could not read", "Sample", R"({"level":"high"})",
         [&] {
             standIn = std::make_unique<TestParticipant>("Sample");
             standIn->Readable = false;
             return standIn.get();
         }},
        {"VibrationManager", "VibrationManager", R"({"status":"loud"})",
         [&] {
             return runtime.CreateGameObject("VibrationManager")
                 ->AddComponent<Korvane::VibrationManager>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty folder, otherwise the exact file list below would include
        // what the previous case kept aside.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SaveFileWith(c.key, c.text);

        auto store = MakeStore();
        TestParticipant user("UserData");
        store->RegisterSaveData(user);
        store->RegisterSaveData(*c.make());
        engine::Log::StartCapture();
        store->Load(true);
        // After score 2 the backup still holds the old file. After score 3 the backup holds score
        // 2 and the text is gone from both. The save with score 4 gives the store one more chance
        // to write a second aside file, which it must not do.
        for (int score : {2, 3, 4}) {  // three saves: the text leaves main, then backup
            user.Change({{"score", score}});
            ASSERT_TRUE(store->Save(true));
        }
        engine::Log::StopCapture();

        const std::string main = Korvane::SaveStore::SAVE_NAME;
        const std::string backup = Korvane::SaveStore::BACKUP_SAVE_NAME;
        // The list is exact, so a second aside file or a temporary file left behind would fail
        // here.
        EXPECT_EQ(FileNames(folder), (std::vector<std::string>{backup, main, AsideName(c.key),
                                                               Korvane::SaveStore::CHECKSUM_NAME}));
        // The aside file holds just the record text, without the envelope, scrambled with the same
        // key as the save file.
        EXPECT_EQ(test_save::Xor(ReadBytes(folder / AsideName(c.key)), test_save::kDeviceKey),
                  c.text);
        // Inside the envelope the record is a JSON string with escaped quotes. Searching for the
        // plain text would never match and the check would prove nothing, so the escaped form is
        // built first.
        const std::string inEnvelope = Json(c.text).dump();
        EXPECT_EQ(MainText().find(inEnvelope), std::string::npos);
        EXPECT_EQ(BackupText().find(inEnvelope), std::string::npos);
    }
}

TEST_F(UnreadableRecord, ReadableRecordsAndEmptyTextsAreNotKeptAside) {
    SaveFileWith("VibrationManager", R"({"status":false})");
    auto store = MakeStore();
    TestParticipant user("UserData");
    TestParticipant later("MinigameSaveData");  // not in the file: the empty text
    later.Readable = false;                     // even if it answers so for the empty text
    auto* haptics =
        runtime.CreateGameObject("VibrationManager")->AddComponent<Korvane::VibrationManager>();
    store->RegisterSaveData(user);
    store->RegisterSaveData(*haptics);
    store->RegisterSaveData(later);
    store->Load(true);
    user.Change({{"score", 2}});
    ASSERT_TRUE(store->Save(true));

    // False is the value from the file, which shows that the record was really read and not merely
    // accepted.
    EXPECT_FALSE(haptics->Status());
    // There is no aside file: one record was readable, and an empty text holds nothing worth
    // keeping even when its participant answers false.
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{Korvane::SaveStore::BACKUP_SAVE_NAME,
                                                           Korvane::SaveStore::SAVE_NAME,
                                                           Korvane::SaveStore::CHECKSUM_NAME}));
}

TEST_F(UnreadableRecord, WhenItCannotBeKeptAsideTheSaveWaitsAndTheFileStillHoldsIt) {
    SaveFileWith("VibrationManager", R"({"status":"loud"})");
    // Taken before the failure so that the main file can be compared with it afterwards.
    const std::string before = MainText();
    auto store = MakeStore();
    TestParticipant user("UserData");
    auto* haptics =
        runtime.CreateGameObject("VibrationManager")->AddComponent<Korvane::VibrationManager>();
    store->RegisterSaveData(user);
    store->RegisterSaveData(*haptics);
    engine::Log::StartCapture();
    store->Load(true);
    user.Change({{"score", 2}});
    files.FailCall(2, std::errc::no_space_on_device);  // after the folder check: the aside file
    // Keeping the text aside comes first, and its failure stops the whole save. Going on would
    // start moving the only copy of the unreadable record out of the save files.
    EXPECT_FALSE(store->Save(true));
    EXPECT_EQ(MainText(), before);
    EXPECT_TRUE(user.DataChanged());

    // The store still remembers the unreadable text, and the user is still marked changed, so
    // simply saving again finishes both steps.
    ASSERT_TRUE(store->Save(true));
    engine::Log::StopCapture();
    EXPECT_EQ(
        test_save::Xor(ReadBytes(folder / AsideName("VibrationManager")), test_save::kDeviceKey),
        R"({"status":"loud"})");
}

}  // namespace
