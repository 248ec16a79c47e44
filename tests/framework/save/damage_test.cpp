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

    // Registers `user` with `store` and loads (warnings expected); the keys the store
    // adopted meanwhile.
    static std::vector<std::string> LoadNotingAdoptedKeys(Korvane::SaveStore& store,
                                                          TestParticipant& user) {
        std::vector<std::string> adopted;
        store.Files().SetOnKeyAdopted([&](const std::string& key) { adopted.push_back(key); });
        store.RegisterSaveData(user);
        engine::Log::StartCapture();
        store.Load(true);
        engine::Log::StopCapture();
        store.Files().SetOnKeyAdopted({});
        return adopted;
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
    auto store = std::make_unique<Korvane::SaveStore>(Korvane::SaveFileSet(
        Korvane::SaveStore::FileNamesIn(folder),
        Korvane::SaveCodec("a-new-identifier", false, {"stale-identifier", test_save::kDeviceKey}),
        files, test_save::FixedTime));
    TestParticipant user("UserData");
    const std::vector<std::string> adopted = LoadNotingAdoptedKeys(*store, user);
    ASSERT_EQ(user.Received, std::vector<std::string>{kSecondSave.dump()});
    EXPECT_EQ(adopted, std::vector<std::string>{test_save::kDeviceKey});

    user.Change(Json{{"score", 3}});
    ASSERT_TRUE(store->Save(true));
    EXPECT_EQ(LoadRecordText(), Json({{"score", 3}}).dump()) << "written under the old identifier";
    EXPECT_TRUE(AsideCopiesOfMain().empty()) << "nothing was unreadable";
}

TEST_F(SaveDamage, WhenNoSaveReadsTheNewestKeptAsideCopyThatDoesIsTaken) {
    SaveTwoGoodSaves();
    // Kept aside by an earlier build that had lost the identifier, then started fresh and
    // wrote a file that has since been damaged beyond reading.
    std::filesystem::rename(Backup(), Backup().string() + test_save::kAsideStamp);
    std::filesystem::rename(Main(), Main().string() + test_save::kAsideStamp);
    WriteBytes(Main(), std::string(200, '\x7f'));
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

namespace {

// Every identifier this installation knows is gone (the preference file and the copy
// beside the save): the key is found again in the file itself and writes on.
TEST_F(SaveDamage, ASaveWhoseKeyIsLostEverywhereLoadsUnderTheKeyFoundInTheFile) {
    const std::string keys[] = {"7", test_save::kDeviceKey, "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
                                std::string(80, 'k') + "-tail_01", "aaaa"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        std::filesystem::remove_all(folder);
        {
            TestParticipant user("UserData");
            auto store = MakeStore(key);
            store->RegisterSaveData(user);
            user.Change(kSecondSave);
            ASSERT_TRUE(store->Save(true));
        }
        auto store = MakeStore("new-identifier-made-at-start");
        TestParticipant user("UserData");
        const std::vector<std::string> adopted = LoadNotingAdoptedKeys(*store, user);
        ASSERT_EQ(user.Received, std::vector<std::string>{kSecondSave.dump()});
        // A key that repeats itself ("aaaa") is found as its shortest period, which
        // reads and writes the same bytes.
        ASSERT_EQ(adopted.size(), 1u);
        EXPECT_EQ(test_save::Xor(ReadBytes(Main()), adopted[0]),
                  test_save::Xor(ReadBytes(Main()), key));
        EXPECT_TRUE(store->Files().UnreadableKeptAside().empty());

        user.Change(kFirstSave);
        ASSERT_TRUE(store->Save(true));
        EXPECT_EQ(test_save::Xor(ReadBytes(Backup()), key).find("score") != std::string::npos, true)
            << "the recovered save became the backup";
        EXPECT_NE(test_save::Xor(ReadBytes(Main()), key).find(Json(kFirstSave.dump()).dump()),
                  std::string::npos)
            << "written on under the recovered key";
    }
}

// Main and backup both unreadable, even with the key looked for in the files: both are
// kept aside at once, the store says where, and the fresh start never writes over them.
TEST_F(SaveDamage, WhenNeitherFileReadsBothAreKeptAsideAndNamed) {
    const std::string good = [this] {
        SaveTwoGoodSaves();
        return ReadBytes(Main());
    }();
    const struct {
        const char* what;
        std::string main;
        std::string backup;
    } cases[] = {
        {"noise", std::string(300, '\x5a'), std::string("\x01\x02\x03", 3)},
        {"cut short", good.substr(0, good.size() / 2), good.substr(0, 40)},
        {"opening damaged", std::string("#") + good.substr(1), "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        WriteBytes(Main(), c.main);
        WriteBytes(Backup(), c.backup);

        TestParticipant user("UserData");
        auto store = MakeStore("another-identifier");
        store->RegisterSaveData(user);
        engine::Log::StartCapture();
        store->Load(true);
        const std::string logged = engine::Log::StopCapture();
        EXPECT_EQ(user.Received, std::vector<std::string>{""}) << "a fresh record";
        const std::vector<std::filesystem::path>& kept = store->Files().UnreadableKeptAside();
        ASSERT_EQ(kept.size(), 2u);
        EXPECT_EQ(ReadBytes(kept[0]), c.main);
        EXPECT_EQ(ReadBytes(kept[1]), c.backup);
        EXPECT_FALSE(std::filesystem::exists(Main()));
        EXPECT_NE(logged.find("could not be read"), std::string::npos) << logged;
        EXPECT_NE(logged.find(kept[1].string()), std::string::npos) << "names the kept copies";
        EXPECT_EQ(logged.find("error:"), std::string::npos) << logged;

        user.Change(kFirstSave);
        engine::Log::StartCapture();
        ASSERT_TRUE(store->Save(true));
        user.Change(kSecondSave);
        ASSERT_TRUE(store->Save(true));
        engine::Log::StopCapture();
        EXPECT_EQ(ReadBytes(kept[0]), c.main) << "never replaced";
        EXPECT_EQ(ReadBytes(kept[1]), c.backup);
    }
}

}  // namespace
