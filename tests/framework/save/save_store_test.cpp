/*
 * Runs the save store through whole save and load cycles and checks the bytes on disk as well as
 * the texts handed to participants. Participants are registered with a store, at least one is
 * marked changed, and Save then writes one envelope in which a key and its record share an index.
 * Load takes the envelope apart and hands each registered participant its text, or the empty text
 * where the file has none. Several tests read or write the files directly, which pins the
 * scrambling, the backup and the envelope layout independently of the store's own reading code.
 */
#include "framework/save/save_store.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "framework/save/serializable_dictionary.h"
#include "save_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using test_files::FileNames;
using test_files::ReadBytes;
using test_save::TestParticipant;

class SaveStoreTest : public test_save::SaveTest {};

TEST_F(SaveStoreTest, WritesTheEnvelopeByteForByteAndReadsItBack) {
    // The records cover the kinds of value that must survive the text form: a nested dictionary,
    // whole numbers, fractions, flags, text and an empty array.
    TestParticipant user("UserData",
                         Json{{"tierUnlockProgressDic",
                               Json(Korvane::SerializableDictionary<int, int>{{0, 4}, {1, 0}})},
                              {"score", 12},
                              {"playerName", "Ann"}});
    TestParticipant sound("SoundManager", Json{{"musicVolume", 0.5}, {"soundVolume", 1.0}});
    TestParticipant vibration("VibrationManager", Json{{"isOn", true}});
    TestParticipant challenge("MinigameSaveData", Json{{"level", 1}, {"isUnlockMode", false}});
    TestParticipant hot("HotSaveData",
                        Json{{"isUnlockMode", false}, {"LevelUnlocked", Json::array()}});
    auto store = MakeStore();
    for (TestParticipant* p : {&user, &sound, &vibration, &challenge, &hot}) {
        store->RegisterSaveData(*p);
    }
    // One changed participant is enough for a save, and the envelope still holds the records of
    // all five, not just the changed one.
    sound.SetDataChanged(true);
    ASSERT_TRUE(store->Save(true));

    // The layout lists the keys twice, as _keyValues and as _keys, so both places are built from
    // this one string.
    const std::string keys =
        R"(["UserData","SoundManager","VibrationManager","MinigameSaveData","HotSaveData"])";
    // Each entry of _values is a record already turned into text and then stored as a JSON string,
    // hence the escaped quotes. The comparison is byte for byte: member order matters, and 1.0
    // must not shrink to 1.
    const std::string expected =
        R"({"reorderableList":{},"reqReferences":{"instanceID":0},"isExpanded":false,)"
        R"("_keyValues":)" +
        keys + R"(,"_keys":)" + keys +
        R"(,"_values":[)"
        R"("{\"tierUnlockProgressDic\":{\"reorderableList\":{},\"reqReferences\":{\"instanceID\":0},)"
        R"(\"isExpanded\":false,\"_keyValues\":[0,1],\"_keys\":[0,1],\"_values\":[4,0]},)"
        R"(\"score\":12,\"playerName\":\"Ann\"}",)"
        R"("{\"musicVolume\":0.5,\"soundVolume\":1.0}",)"
        R"("{\"isOn\":true}",)"
        R"("{\"level\":1,\"isUnlockMode\":false}",)"
        R"("{\"isUnlockMode\":false,\"LevelUnlocked\":[]}"]})";
    EXPECT_EQ(MainText(), expected);
    EXPECT_NE(ReadBytes(Main()), expected);  // scrambled on disk
    EXPECT_FALSE(sound.DataChanged());

    // The vector is filled completely before anything is registered. The store goes on using the
    // registered objects during Load, and a later emplace_back could reallocate the vector and
    // leave the store with references to moved objects.
    std::vector<TestParticipant> again;
    for (const char* key :
         {"UserData", "SoundManager", "VibrationManager", "MinigameSaveData", "HotSaveData"}) {
        again.emplace_back(key);
    }
    auto reloaded = MakeStore();
    for (TestParticipant& p : again) {
        reloaded->RegisterSaveData(p);
    }
    reloaded->Load(true);
    // Received must hold exactly one text, so a participant that was given its data twice would
    // fail here too.
    EXPECT_EQ(again[0].Received, std::vector<std::string>{user.GetData().dump()});
    EXPECT_EQ(again[1].Received,
              std::vector<std::string>{R"({"musicVolume":0.5,"soundVolume":1.0})"});
    EXPECT_EQ(again[4].Received, std::vector<std::string>{hot.GetData().dump()});
}

TEST_F(SaveStoreTest, WithNothingChangedSaveWritesNothing) {
    TestParticipant user("UserData", Json{{"score", 1}});
    auto store = MakeStore();
    store->RegisterSaveData(user);
    // False here means there was nothing to write, and the empty call list shows that the store
    // returned before touching the file system at all.
    EXPECT_FALSE(store->Save(true));
    EXPECT_TRUE(files.Calls().empty());
    EXPECT_TRUE(FileNames(folder).empty());
}

TEST_F(SaveStoreTest, AfterTwoSavesTheBackupHoldsTheFirstAndDeletingMainLoadsIt) {
    ASSERT_TRUE(SaveRecord(Json{{"score", 1}}));
    const std::string first = ReadBytes(Main());
    ASSERT_TRUE(SaveRecord(Json{{"score", 2}}));
    // The backup must equal the first main file byte for byte, still scrambled, which is why the
    // raw bytes are compared and not the decoded text.
    EXPECT_EQ(ReadBytes(Backup()), first);
    EXPECT_EQ(LoadRecordText(), R"({"score":2})");

    // With the main file gone, Load has to fall back to the backup, so the older score 1 comes
    // back instead of an empty record.
    std::filesystem::remove(Main());
    EXPECT_EQ(LoadRecordText(), R"({"score":1})");
}

TEST_F(SaveStoreTest, AFirstStartGivesEveryoneTheEmptyTextThenNotifiesInOrder) {
    std::vector<std::string> journal;
    TestParticipant a("UserData", {}, &journal);
    TestParticipant b("SoundManager", {}, &journal);
    auto store = MakeStore();
    store->RegisterSaveData(a);
    store->RegisterSaveData(b);
    store->Load(true);
    // Both SetData calls come before the first OnAllDataLoaded, so a participant may rely on the
    // others having their data once it is notified.
    EXPECT_EQ(journal, (std::vector<std::string>{"UserData.SetData", "SoundManager.SetData",
                                                 "UserData.OnAllDataLoaded",
                                                 "SoundManager.OnAllDataLoaded"}));
    EXPECT_EQ(a.Received, std::vector<std::string>{""});

    // Passing false hands out the data again but leaves out the notification.
    journal.clear();
    store->Load(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"UserData.SetData", "SoundManager.SetData"}));
}

TEST_F(SaveStoreTest, ScrambleIsItsOwnInverseAndTheDevelopmentSettingWritesPlainJson) {
    auto store = MakeStore();
    // The name holds a four-byte UTF-8 character, so the scramble is also tried on bytes above
    // 0x7F, where a signed char is negative on many platforms.
    std::string bytes = "{\"name\":\"\xF0\x9F\x94\xA5\"}";
    const std::string original = bytes;
    store->SimpleEncrypt(bytes);
    EXPECT_EQ(bytes, test_save::Xor(original, test_save::kDeviceKey));
    store->SimpleEncrypt(bytes);
    EXPECT_EQ(bytes, original);

    TestParticipant user("UserData");
    // With the second argument true the file can be parsed straight from its raw bytes, without
    // undoing the scramble first.
    auto plain = MakeStore(test_save::kDeviceKey, true);
    plain->RegisterSaveData(user);
    user.Change(Json{{"score", 3}});
    ASSERT_TRUE(plain->Save(true));
    EXPECT_EQ(Json::parse(ReadBytes(Main()))["_values"][0], R"({"score":3})");
}

TEST_F(SaveStoreTest, ParticipantsMissingFromTheFileGetTheEmptyText) {
    // An envelope whose _values is shorter than _keys, and a participant added since.
    const std::string envelope =
        R"({"_keys":["UserData","SoundManager"],"_values":["{\"score\":5}"]})";
    test_files::WriteBytes(Main(), test_save::Xor(envelope, test_save::kDeviceKey));
    TestParticipant user("UserData"), sound("SoundManager"), added("HotSaveData");
    auto store = MakeStore();
    for (TestParticipant* p : {&user, &sound, &added}) {
        store->RegisterSaveData(*p);
    }
    store->Load(true);
    EXPECT_EQ(user.Received, std::vector<std::string>{R"({"score":5})"});
    EXPECT_EQ(sound.Received, std::vector<std::string>{""});
    EXPECT_EQ(added.Received, std::vector<std::string>{""});
}

TEST_F(SaveStoreTest, TheEnvelopeHoldsExactlyTheRegisteredParticipantsInRegistrationOrder) {
    // "Gone" is in the file but is never registered, so the next save must drop it instead of
    // carrying it along.
    test_files::WriteBytes(Main(),
                           test_save::Xor(R"({"_keys":["Gone","UserData"],"_values":["{}","{}"]})",
                                          test_save::kDeviceKey));
    TestParticipant first("UserData", Json{{"v", 1}});
    TestParticipant sound("SoundManager", Json{{"v", 2}});
    TestParticipant replacement("UserData", Json{{"v", 3}});
    auto store = MakeStore();
    store->RegisterSaveData(first);
    store->RegisterSaveData(sound);
    store->RegisterSaveData(replacement);  // replaces `first`, keeps its place
    store->Load(true);
    // The replaced object must no longer be reached by Load, otherwise two objects would answer
    // for one key.
    EXPECT_TRUE(first.Received.empty());
    sound.SetDataChanged(true);
    ASSERT_TRUE(store->Save(true));
    EXPECT_EQ(Json::parse(MainText())["_keys"], Json::parse(R"(["UserData","SoundManager"])"));
    // Index 0 holds v 3 from the replacement, although it registered last and only SoundManager
    // was marked changed.
    EXPECT_EQ(Json::parse(MainText())["_values"][0], R"({"v":3})");
}

TEST_F(SaveStoreTest, AFailedWriteKeepsParticipantsChangedSoTheNextSaveRetries) {
    TestParticipant user("UserData");
    auto store = MakeStore();
    store->RegisterSaveData(user);
    user.Change(Json{{"score", 9}});
    files.FailCall(3, std::errc::no_space_on_device);  // the first write of the temporary file
    engine::Log::StartCapture();
    // The changed flag may be cleared only after the write has succeeded. Here it stays set, so
    // the second Save has something to do without another Change; a cleared flag would make it
    // return false and the score 9 would be lost.
    EXPECT_FALSE(store->Save(true));
    engine::Log::StopCapture();
    EXPECT_TRUE(user.DataChanged());
    EXPECT_TRUE(store->Save(true));
    EXPECT_FALSE(user.DataChanged());
    EXPECT_EQ(LoadRecordText(), R"({"score":9})");
}

// Names from the player: never a failed save; valid text comes back as it was, invalid
// bytes come back replaced.
TEST_F(SaveStoreTest, PlayerNamesWithEmojiBidiMarksOrBrokenUtf8NeverFailASave) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string name;
        std::string readBack;
    };
    // The last two cases show how damage is counted: the single byte FF becomes one replacement
    // character, and the two bytes E2 82 of a cut sequence also become one, not two.
    const Case cases[] = {
        {"emoji", "Ann \xF0\x9F\x94\xA5\xF0\x9F\x92\xA7", "Ann \xF0\x9F\x94\xA5\xF0\x9F\x92\xA7"},
        {"right-to-left override", "\xE2\x80\xAEnnA", "\xE2\x80\xAEnnA"},
        {"quotes and controls", "a\"b\\c\n\t\x01", "a\"b\\c\n\t\x01"},
        {"invalid byte", "A\xFFz", "A" + replacement + "z"},
        {"truncated sequence", "A\xE2\x82", "A" + replacement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop goes on in the same folder, so each case also replaces the file of the case
        // before it.
        ASSERT_TRUE(SaveRecord(Json{{"playerName", c.name}}));
        EXPECT_EQ(Json::parse(LoadRecordText())["playerName"], c.readBack);
    }
}

}  // namespace
