/*
 * Checks the vibration switch: what reaches the device, when a change is announced, and how the
 * setting is saved and loaded. The fixture installs a recording device, creates the manager, and
 * then listens to the class-wide status event. Tests call the manager directly, without running
 * frames, and compare the recorded presets or statuses.
 */
#include "framework/haptics/vibration_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/haptics/haptics.h"
#include "engine/log.h"
#include "framework/save/record_json.h"

using namespace Korvane;
using EHapticType = VibrationManager::EHapticType;

namespace {

class VibrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto device = std::make_unique<engine::RecordingHapticsDevice>();
        haptics = device.get();
        // The scope takes ownership of the device, and haptics stays valid only as long as it
        // does. Being declared before the runtime, the scope is destroyed after it.
        scope = std::make_unique<engine::ScopedHapticsDevice>(std::move(device));
        vibration = rt.CreateGameObject("VibrationManager")->AddComponent<VibrationManager>();
        token =
            VibrationManager::OnStatusChanged.Subscribe([this](bool s) { statuses.push_back(s); });
    }
    // The event is shared by the class and the listener writes to this fixture, so it must not
    // outlast the test.
    void TearDown() override { VibrationManager::OnStatusChanged.Unsubscribe(token); }

    std::vector<bool> statuses;
    engine::RecordingHapticsDevice* haptics = nullptr;
    std::unique_ptr<engine::ScopedHapticsDevice> scope;
    engine::Runtime rt;
    VibrationManager* vibration = nullptr;
    uint64_t token = 0;
};

}  // namespace

TEST_F(VibrationTest, PresetsReachTheDeviceUnchanged) {
    const EHapticType all[] = {EHapticType::Selection,   EHapticType::Success,
                               EHapticType::Warning,     EHapticType::Failure,
                               EHapticType::LightImpact, EHapticType::MediumImpact,
                               EHapticType::HeavyImpact, EHapticType::RigidImpact,
                               EHapticType::SoftImpact,  EHapticType::None};
    for (EHapticType type : all) {
        vibration->Haptic(type);
    }
    // Order and content must both match, and even None is passed on to the device.
    EXPECT_EQ(haptics->Played(), std::vector<EHapticType>(std::begin(all), std::end(all)));
}

TEST_F(VibrationTest, HapticsOffPlaysNothing) {
    vibration->SetStatus(false);
    vibration->Haptic(EHapticType::MediumImpact);
    EXPECT_TRUE(haptics->Played().empty());
}

TEST_F(VibrationTest, StatusChangeIsAnnouncedAndMarkedOnce) {
    // The switch starts as on, so this is no change: nothing is announced and nothing is marked
    // for saving.
    vibration->SetStatus(true);
    EXPECT_TRUE(statuses.empty());
    EXPECT_FALSE(vibration->DataChanged());
    vibration->SetStatus(false);
    EXPECT_EQ(statuses, std::vector<bool>{false});
    EXPECT_TRUE(vibration->DataChanged());
}

TEST_F(VibrationTest, SavedSwitchRoundTripsAndBadTextMeansOn) {
    EXPECT_EQ(vibration->SaveKey(), "VibrationManager");
    vibration->SetStatus(false);
    const std::string saved = ToSaveText(vibration->GetData());
    EXPECT_EQ(saved, R"({"status":false})");

    EXPECT_TRUE(vibration->SetData(""));
    EXPECT_TRUE(vibration->Status());
    EXPECT_TRUE(vibration->SetData(saved));
    EXPECT_FALSE(vibration->Status());
    engine::Log::StartCapture();
    // A number where a boolean belongs is refused with false, yet the switch does not keep its
    // earlier off state: it goes back to on.
    EXPECT_FALSE(vibration->SetData(R"({"status":1})"));
    engine::Log::StopCapture();
    EXPECT_TRUE(vibration->Status());
    // In order: the SetStatus call gives false, the first load true, the saved text false, and the
    // refused text true.
    EXPECT_EQ(statuses, (std::vector<bool>{false, true, false, true}))
        << "every load announces the loaded status";
}
