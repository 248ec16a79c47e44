// The save must survive any interruption: each step of a save failing on its own, the
// program dying at each step, a full disk, damaged or foreign files, and leftovers of
// an interrupted write.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "engine/files/atomic_write.h"
#include "engine/log.h"
#include "save_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using test_files::FileNames;
using test_files::ReadBytes;
using test_files::WriteBytes;

const Json kFirst = Json{{"score", 1}};
const Json kSecond = Json{{"score", 2}};
const Json kThird = Json{{"score", 3}};

class CrashSafety : public test_save::SaveTest {
  protected:
    // Main holds kSecond, the backup kFirst.
    void SaveTwoGoodSaves() {
        files.Reset();
        ASSERT_TRUE(SaveRecord(kFirst));
        ASSERT_TRUE(SaveRecord(kSecond));
    }

    // Replays the save of kThird with the `step`-th file call failing (or, with
    // `dies`, failing with every call after it). Returns what a fresh start loads.
    std::string SaveThirdBreakingStep(int step, bool dies, std::size_t writeSize) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SaveTwoGoodSaves();
        files.Reset();
        files.LimitWriteSize(writeSize);
        dies ? files.FailFromCall(step) : files.FailCall(step, std::errc::no_space_on_device);
        engine::Log::StartCapture();
        SaveRecord(kThird);
        files.Reset();
        std::string loaded = LoadRecordText();
        engine::Log::StopCapture();
        return loaded;
    }

    int StepsOfASave(std::size_t writeSize) {
        SaveTwoGoodSaves();
        files.Reset();
        files.LimitWriteSize(writeSize);
        EXPECT_TRUE(SaveRecord(kThird));
        return static_cast<int>(files.Calls().size());
    }

    bool HasTempFile() const { return std::filesystem::exists(engine::TempPathFor(Main())); }
};

TEST_F(CrashSafety, AnyFailingStepKeepsTheLastGoodSaveAndLeavesNoTemporaryFile) {
    for (std::size_t writeSize : {std::size_t{0}, std::size_t{5}}) {
        const int steps = StepsOfASave(writeSize);
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE("write size " + std::to_string(writeSize) + ", failing step " +
                         std::to_string(step));
            std::string loaded = SaveThirdBreakingStep(step, false, writeSize);
            // Only a failure of the very last step (the folder flush, after the new file is
            // in place) may already show the new save.
            EXPECT_TRUE(loaded == kSecond.dump() || (step == steps && loaded == kThird.dump()))
                << loaded;
            EXPECT_FALSE(HasTempFile());
            for (const std::string& name : FileNames(folder)) {  // nothing stray
                EXPECT_TRUE(name == Korvane::SaveStore::SAVE_NAME ||
                            name == Korvane::SaveStore::BACKUP_SAVE_NAME ||
                            name == Korvane::SaveStore::CHECKSUM_NAME)
                    << name;
            }

            ASSERT_TRUE(SaveRecord(kThird));  // the retry succeeds
            EXPECT_EQ(LoadRecordText(), kThird.dump());
        }
    }
}

TEST_F(CrashSafety, DyingAtAnyStepStartsNextTimeWithTheLastOrTheNewSave) {
    const std::size_t writeSize = 5;  // a death between writes leaves a torn file
    const int steps = StepsOfASave(writeSize);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE("dying at step " + std::to_string(step));
        std::string loaded = SaveThirdBreakingStep(step, true, writeSize);
        EXPECT_TRUE(loaded == kSecond.dump() || loaded == kThird.dump()) << loaded;

        engine::Log::StartCapture();
        ASSERT_TRUE(SaveRecord(kThird));
        engine::Log::StopCapture();
        EXPECT_EQ(LoadRecordText(), kThird.dump());
        EXPECT_FALSE(HasTempFile());
    }
}

TEST_F(CrashSafety, ADiskFullTwiceInARowKeepsTheLastSaveUntilAWriteSucceeds) {
    SaveTwoGoodSaves();
    test_save::TestParticipant user("UserData");
    auto store = MakeStore();
    store->RegisterSaveData(user);
    user.Change(kThird);
    engine::Log::StartCapture();
    for (int attempt = 0; attempt < 2; ++attempt) {
        files.Reset();
        files.FailCall(3, std::errc::no_space_on_device);  // the write of the temporary file
        EXPECT_FALSE(store->Save(true));
        EXPECT_FALSE(HasTempFile());
        EXPECT_EQ(LoadRecordText(), kSecond.dump());
    }
    engine::Log::StopCapture();
    files.Reset();
    EXPECT_TRUE(store->Save(true));
    EXPECT_EQ(LoadRecordText(), kThird.dump());
    EXPECT_EQ(Json::parse(BackupText())["_values"][0], kSecond.dump());
}

std::string RandomBytes(std::size_t size) {
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// A main file the store cannot read: the backup loads; the next save keeps the bad
// bytes aside, leaves the good backup where it is and writes a new main file.
TEST_F(CrashSafety, AnUnreadableMainFileLoadsTheBackupAndIsKeptAsideNotRotated) {
    SaveTwoGoodSaves();
    const std::string good = ReadBytes(Main());
    const std::string otherDevice =
        test_save::Xor(test_save::Xor(good, test_save::kDeviceKey), "another-device-id");
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"zero-filled", std::string(good.size(), '\0')},
        {"random bytes", RandomBytes(good.size())},
        {"empty", ""},  // nothing to keep: removed
        {"another device's", otherDevice},
        {"not an envelope", test_save::Xor("{\"score\":2}", test_save::kDeviceKey)},
        {"100,000 nested arrays",
         test_save::Xor(std::string(100000, '[') + std::string(100000, ']'),
                        test_save::kDeviceKey)},
        // Refused for its size before a byte is read, so it need not be scrambled.
        {"a 50 MB record",
         R"({"_keys":["UserData"],"_values":[")" + std::string(50 * 1024 * 1024, 'a') + "\"]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(SaveRecord(kFirst));
        std::filesystem::rename(Main(), Backup());
        WriteBytes(Main(), c.bytes);

        engine::Log::StartCapture();
        EXPECT_EQ(LoadRecordText(), kFirst.dump());
        ASSERT_TRUE(SaveRecord(kThird));
        engine::Log::StopCapture();

        EXPECT_EQ(LoadRecordText(), kThird.dump());
        EXPECT_EQ(Json::parse(BackupText())["_values"][0], kFirst.dump());
        const std::string aside =
            std::string(Korvane::SaveStore::SAVE_NAME) + test_save::kAsideStamp;
        if (c.bytes.empty()) {
            EXPECT_FALSE(std::filesystem::exists(folder / aside));
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(folder / aside));
        EXPECT_TRUE(ReadBytes(folder / aside) == c.bytes);
    }
}

TEST_F(CrashSafety, AnUnreadablePairStartsFreshAndBothFilesAreKeptAside) {
    SaveTwoGoodSaves();
    // Damaged at the opening, which also keeps the key from being found in them.
    const std::string damagedMain = "#" + ReadBytes(Main()).substr(1);
    const std::string damagedBackup = "#" + ReadBytes(Backup()).substr(1);
    WriteBytes(Main(), damagedMain);
    WriteBytes(Backup(), damagedBackup);

    engine::Log::StartCapture();
    EXPECT_EQ(LoadRecordText(), "");
    ASSERT_TRUE(SaveRecord(kFirst));
    ASSERT_TRUE(SaveRecord(kSecond));
    engine::Log::StopCapture();

    const std::string main = Korvane::SaveStore::SAVE_NAME;
    const std::string backup = Korvane::SaveStore::BACKUP_SAVE_NAME;
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{backup, backup + test_save::kAsideStamp,
                                                           main, Korvane::SaveStore::CHECKSUM_NAME,
                                                           main + test_save::kAsideStamp}));
    EXPECT_EQ(ReadBytes(folder / (main + test_save::kAsideStamp)), damagedMain);
    EXPECT_EQ(ReadBytes(folder / (backup + test_save::kAsideStamp)), damagedBackup);
    EXPECT_EQ(LoadRecordText(), kSecond.dump());
}

TEST_F(CrashSafety, ACompleteLeftoverTemporaryFileIsTheNewestSaveAndIsMovedIntoPlace) {
    SaveTwoGoodSaves();
    const std::string second = ReadBytes(Main());
    ASSERT_TRUE(SaveRecord(kThird));
    const std::string third = ReadBytes(Main());
    // As if the program died after writing the third save, before moving it into place.
    WriteBytes(Main(), second);
    WriteBytes(engine::TempPathFor(Main()), third);

    engine::Log::StartCapture();
    EXPECT_EQ(LoadRecordText(), kThird.dump());
    engine::Log::StopCapture();
    EXPECT_FALSE(HasTempFile());
    EXPECT_EQ(ReadBytes(Main()), third);
    EXPECT_EQ(ReadBytes(Backup()), second);
}

TEST_F(CrashSafety, ATornLeftoverTemporaryFileIsKeptAsideAndTheMainFileLoads) {
    SaveTwoGoodSaves();
    const std::string torn = ReadBytes(Main()).substr(0, 10);
    WriteBytes(engine::TempPathFor(Main()), torn);

    engine::Log::StartCapture();
    EXPECT_EQ(LoadRecordText(), kSecond.dump());
    engine::Log::StopCapture();
    EXPECT_FALSE(HasTempFile());
    const std::string aside =
        engine::TempPathFor(Korvane::SaveStore::SAVE_NAME).string() + test_save::kAsideStamp;
    EXPECT_EQ(ReadBytes(folder / aside), torn);
}

TEST_F(CrashSafety, ASaveTooLargeToLoadBackIsRefusedAndTheFilesStay) {
    SaveTwoGoodSaves();
    const std::string main = ReadBytes(Main());
    engine::Log::StartCapture();
    EXPECT_FALSE(SaveRecord(Json{{"playerName", std::string(9 * 1024 * 1024, 'a')}}));
    EXPECT_NE(engine::Log::StopCapture(), "");
    EXPECT_EQ(ReadBytes(Main()), main);
    EXPECT_EQ(FileNames(folder).size(), 3u);  // main, backup, checksums
}

}  // namespace
