// Participants destroyed while registered (their scene unloaded, "Main" reloaded): the
// store never touches them again, later saves keep their last saved record, and a new
// participant under the same key takes the place back.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "framework/haptics/vibration_manager.h"
#include "save_fixture.h"

namespace {

using Json = nlohmann::ordered_json;
using test_save::TestParticipant;

class ParticipantLifetime : public test_save::SaveTest {
  protected:
    Json SavedKeys() const { return Json::parse(MainText())["_keys"]; }
    Json SavedValues() const { return Json::parse(MainText())["_values"]; }
};

// AddressSanitizer (make asan) reports any touch of the freed participant.
TEST_F(ParticipantLifetime, AFreedParticipantIsNeverTouchedAndItsLastSavedRecordStays) {
    auto store = MakeStore();
    TestParticipant user("UserData");
    auto sound = std::make_unique<TestParticipant>("SoundManager");
    store->RegisterSaveData(user);
    store->RegisterSaveData(*sound);
    sound->Change({{"music", 0.5}});
    ASSERT_TRUE(store->Save(true));
    sound->Change({{"music", 0.1}});  // not saved before it goes: lost with it
    sound.reset();

    store->Load(true);
    EXPECT_FALSE(store->Save(true)) << "only the freed participant had changed";
    user.Change({{"score", 7}});
    ASSERT_TRUE(store->Save(true));

    EXPECT_EQ(SavedKeys(), Json::parse(R"(["UserData","SoundManager"])"));
    EXPECT_EQ(SavedValues(), Json::parse(R"(["{\"score\":7}","{\"music\":0.5}"])"));
}

TEST_F(ParticipantLifetime, AComponentDestroyedWithItsObjectGivesItsPlaceToTheNextOne) {
    engine::Runtime runtime;
    auto store = MakeStore();
    TestParticipant user("UserData");
    TestParticipant hotMode("HotSaveData");
    auto* haptics =
        runtime.CreateGameObject("VibrationManager")->AddComponent<Korvane::VibrationManager>();
    store->RegisterSaveData(user);
    store->RegisterSaveData(*haptics);
    store->RegisterSaveData(hotMode);
    store->Load(true);
    haptics->SetStatus(false);
    ASSERT_TRUE(store->Save(true));

    runtime.Destroy(haptics->gameObject());
    runtime.Frame(0.0);  // freed at the end of the frame
    user.Change({{"score", 1}});
    ASSERT_TRUE(store->Save(true));
    EXPECT_EQ(SavedValues()[1], R"({"status":false})");

    auto* next =
        runtime.CreateGameObject("VibrationManager")->AddComponent<Korvane::VibrationManager>();
    store->RegisterSaveData(*next);
    store->Load(true);
    EXPECT_FALSE(next->Status());
    next->SetStatus(true);
    ASSERT_TRUE(store->Save(true));
    EXPECT_EQ(SavedKeys(), Json::parse(R"(["UserData","VibrationManager","HotSaveData"])"));
    EXPECT_EQ(SavedValues()[1], R"({"status":true})");
}

}  // namespace
