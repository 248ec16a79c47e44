// Damage the scramble cannot show: a flipped bit in a file that still parses, a record
// its participant cannot read while the rest of the file can, a file written under an
// identifier the installation has since lost track of.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/files/atomic_write.h"
#include "engine/log.h"
#include "save_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using test_files::FileNames;
using test_files::ReadBytes;
using test_files::WriteBytes;
using test_save::TestParticipant;

const Json kFirstSave = Json{{"score", 1}};
const Json kSecondSave = Json{{"score", 2}};

class SaveDamage : public test_save::SaveTest {
  protected:
    // Main holds kSecondSave, the backup kFirstSave.
    void SaveTwoGoodSaves() {
        ASSERT_TRUE(SaveRecord(kFirstSave));
        ASSERT_TRUE(SaveRecord(kSecondSave));
    }

    std::vector<std::string> AsideCopiesOfMain() const {
        std::vector<std::string> copies;
        const std::string prefix = std::string(Korvane::SaveStore::SAVE_NAME) + ".unreadable-";
        for (const std::string& name : FileNames(folder)) {
            if (name.starts_with(prefix)) {
                copies.push_back(name);
            }
        }
        return copies;
    }
};

// Without a check, most single flipped bits still parse, with a changed value.
TEST_F(SaveDamage, AnyFlippedBitOfTheMainFileLoadsTheIntactBackupWhichIsNotRotatedAway) {
    SaveTwoGoodSaves();
    const std::string good = ReadBytes(Main());
    const std::string backup = ReadBytes(Backup());
    for (std::size_t offset = 0; offset < good.size(); offset += good.size() / 11 + 1) {
        for (int bit : {0, 5}) {
            SCOPED_TRACE("offset " + std::to_string(offset) + ", bit " + std::to_string(bit));
            std::string damaged = good;
            damaged[offset] = static_cast<char>(damaged[offset] ^ (1 << bit));
            WriteBytes(Main(), damaged);
            WriteBytes(Backup(), backup);

            engine::Log::StartCapture();
            EXPECT_EQ(LoadRecordText(), kFirstSave.dump());
            // The next start's first save keeps the damaged file aside, not as the backup.
            TestParticipant user("UserData");
            auto store = MakeStore();
            store->RegisterSaveData(user);
            store->Load(true);
            user.Change(kSecondSave);
            ASSERT_TRUE(store->Save(true));
            engine::Log::StopCapture();
            EXPECT_EQ(ReadBytes(Backup()), backup);
            EXPECT_EQ(LoadRecordText(), kSecondSave.dump());
        }
    }
    EXPECT_FALSE(AsideCopiesOfMain().empty());
}

TEST_F(SaveDamage, FilesWithoutChecksumsLoadAsBeforeAndAreVouchedForByTheNextSave) {
    SaveTwoGoodSaves();
    // Files of an earlier build: no list beside them.
    std::filesystem::remove(folder / Korvane::SaveStore::CHECKSUM_NAME);
    EXPECT_EQ(LoadRecordText(), kSecondSave.dump());

    ASSERT_TRUE(SaveRecord(Json{{"score", 3}}));  // main: 3, backup: the earlier build's 2
    // One flipped bit turns the 3 into a 7: a file that reads, with a changed value.
    const std::size_t digit = MainText().find(R"(score\":3)") + 8;
    std::string damaged = ReadBytes(Main());
    damaged[digit] = static_cast<char>(damaged[digit] ^ 0x04);
    WriteBytes(Main(), damaged);
    ASSERT_NE(MainText().find(R"(score\":7)"), std::string::npos);
    engine::Log::StartCapture();
    EXPECT_EQ(LoadRecordText(), kSecondSave.dump());
    engine::Log::StopCapture();
}

TEST_F(SaveDamage, ADamagedChecksumListChecksNothingAndIsReplacedByTheNextSave) {
    SaveTwoGoodSaves();
    WriteBytes(folder / Korvane::SaveStore::CHECKSUM_NAME, "fnv1a64 zz\n");
    engine::Log::StartCapture();
    EXPECT_EQ(LoadRecordText(), kSecondSave.dump());
    ASSERT_TRUE(SaveRecord(Json{{"score", 3}}));
    engine::Log::StopCapture();
    EXPECT_EQ(LoadRecordText(), Json({{"score", 3}}).dump());
}

TEST_F(SaveDamage, ARecordItsParticipantCannotReadIsTakenFromTheOtherSavesOnDisk) {
    struct Case {
        const char* what;
        bool leftoverTemp;  // else the backup holds kFirstSave
    };
    for (const Case& c : {Case{"from the backup", false},
                          Case{"from an older leftover of an interrupted write", true}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(SaveRecord(kFirstSave));
        const std::string first = ReadBytes(Main());
        ASSERT_TRUE(SaveRecord(kSecondSave));
        if (c.leftoverTemp) {
            std::filesystem::remove(Backup());
            const std::filesystem::path temp = engine::TempPathFor(Main());
            WriteBytes(temp, first);
            std::filesystem::last_write_time(
                temp, std::filesystem::last_write_time(Main()) - std::chrono::hours(1));
        }
        const bool hadBackup = std::filesystem::exists(Backup());
        const std::string backup = hadBackup ? ReadBytes(Backup()) : "";

        TestParticipant user("UserData");
        user.Refused = kSecondSave.dump();  // damaged where the envelope cannot tell
        auto store = MakeStore();
        store->RegisterSaveData(user);
        engine::Log::StartCapture();
        store->Load(true);
        user.Change(Json{{"score", 3}});
        ASSERT_TRUE(store->Save(true));
        const std::string log = engine::Log::StopCapture();

        EXPECT_EQ(user.Received, (std::vector<std::string>{kSecondSave.dump(), kFirstSave.dump()}));
        EXPECT_NE(log.find("UserData took its record from"), std::string::npos) << log;
        // The file with the refused record is kept aside; it never replaces the backup.
        ASSERT_EQ(AsideCopiesOfMain().size(), 1u);
        EXPECT_EQ(test_save::Xor(ReadBytes(folder / AsideCopiesOfMain()[0]), test_save::kDeviceKey)
                          .find(Json(kSecondSave.dump()).dump()) != std::string::npos,
                  true);
        EXPECT_EQ(std::filesystem::exists(Backup()) ? ReadBytes(Backup()) : "", backup);
    }
}

TEST_F(SaveDamage, AFileWrittenUnderAnotherKnownIdentifierLoadsAndThatIdentifierWritesOn) {
    ASSERT_TRUE(SaveRecord(kSecondSave));  // under kDeviceKey
    // The preference file was lost: a new identifier, the old one known from the copy.
    std::vector<std::string> adopted;
    auto store = std::make_unique<Korvane::SaveStore>(Korvane::SaveFileSet(
        Korvane::SaveStore::FileNamesIn(folder),
        Korvane::SaveCodec("a-new-identifier", false, {"stale-identifier", test_save::kDeviceKey}),
        files, test_save::FixedTime));
    store->Files().SetOnKeyAdopted([&](const std::string& key) { adopted.push_back(key); });
    TestParticipant user("UserData");
    store->RegisterSaveData(user);
    engine::Log::StartCapture();
    store->Load(true);
    engine::Log::StopCapture();
    ASSERT_EQ(user.Received, std::vector<std::string>{kSecondSave.dump()});
    EXPECT_EQ(adopted, std::vector<std::string>{test_save::kDeviceKey});

    user.Change(Json{{"score", 3}});
    ASSERT_TRUE(store->Save(true));
    EXPECT_EQ(LoadRecordText(), Json({{"score", 3}}).dump()) << "written under the old identifier";
    EXPECT_TRUE(AsideCopiesOfMain().empty()) << "nothing was unreadable";
}

TEST_F(SaveDamage, WhenNoSaveReadsTheNewestKeptAsideCopyThatDoesIsTaken) {
    SaveTwoGoodSaves();
    // Kept aside by an earlier build that had lost the identifier, then started fresh
    // under a new one which was lost as well.
    std::filesystem::rename(Backup(), Backup().string() + test_save::kAsideStamp);
    std::filesystem::rename(Main(), Main().string() + test_save::kAsideStamp);
    WriteBytes(Main(),
               test_save::Xor(test_save::Xor(ReadBytes(Main().string() + test_save::kAsideStamp),
                                             test_save::kDeviceKey),
                              "lost-identifier"));
    engine::Log::StartCapture();
    EXPECT_EQ(LoadRecordText(), kSecondSave.dump());
    engine::Log::StopCapture();
}

// A write killed right after creating its temporary file leaves it empty: nothing to keep.
TEST_F(SaveDamage, AnEmptyLeftoverOfAnInterruptedWriteIsRemovedNotKeptAside) {
    SaveTwoGoodSaves();
    WriteBytes(engine::TempPathFor(Main()), "");
    engine::Log::StartCapture();
    EXPECT_EQ(LoadRecordText(), kSecondSave.dump());
    engine::Log::StopCapture();
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{Korvane::SaveStore::BACKUP_SAVE_NAME,
                                                           Korvane::SaveStore::SAVE_NAME,
                                                           Korvane::SaveStore::CHECKSUM_NAME}));
}

// The development setting writes plain saves for a developer to read and edit.
TEST_F(SaveDamage, APlainSaveEditedByHandLoadsAsEdited) {
    auto plain = [this] { return MakeStore(test_save::kDeviceKey, true); };
    TestParticipant user("UserData");
    auto store = plain();
    store->RegisterSaveData(user);
    for (const Json& record : {kFirstSave, kSecondSave}) {
        user.Change(record);
        ASSERT_TRUE(store->Save(true));
    }
    std::string text = ReadBytes(Main());
    text.replace(text.find(R"(score\":2)"), 9, R"(score\":7)");
    WriteBytes(Main(), text);

    TestParticipant next("UserData");
    auto nextStore = plain();
    nextStore->RegisterSaveData(next);
    nextStore->Load(true);
    EXPECT_EQ(next.Received, std::vector<std::string>{Json({{"score", 7}}).dump()});
}

}  // namespace
