/*
 * Checks that the global haptic access point forwards to the vibration manager while one exists
 * and silently does nothing otherwise. A recording device stands at the far end, so what was
 * played can be compared before, during and after the manager's life.
 */
#include "framework/haptics/haptic_cues.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/haptics/haptics.h"
#include "framework/haptics/vibration_manager.h"

namespace Korvane {
namespace {

TEST(HapticCuesTest, ReachTheManagerWhileThereIsOneAndStayStillWithout) {
    auto device = std::make_unique<engine::RecordingHapticsDevice>();
    // Taken before the move, because the scope owns the device afterwards and this pointer is the
    // only way to read the record.
    engine::RecordingHapticsDevice* played = device.get();
    const engine::ScopedHapticsDevice scope(std::move(device));
    engine::Runtime rt;

    HapticCues().Haptic(engine::HapticPreset::Success);  // no manager: nothing, no error
    EXPECT_TRUE(played->Played().empty());

    auto* vibration = rt.CreateGameObject("VibrationManager")->AddComponent<VibrationManager>();
    // The cast gives the manager's interface part, so equal addresses prove that calls go straight
    // to it.
    EXPECT_EQ(&HapticCues(), static_cast<IHapticCues*>(vibration));
    HapticCues().Haptic(engine::HapticPreset::LightImpact);
    vibration->SetStatus(false);  // the player's switch still holds
    HapticCues().Haptic(engine::HapticPreset::HeavyImpact);
    EXPECT_EQ(played->Played(),
              std::vector<engine::HapticPreset>{engine::HapticPreset::LightImpact});

    rt.Destroy(vibration->gameObject());
    // The manager is gone only after this frame; the cue that follows must then leave the record
    // at one entry.
    rt.Frame(1.0 / 60.0);
    HapticCues().Haptic(engine::HapticPreset::Failure);
    EXPECT_EQ(played->Played().size(), 1u);
}

}  // namespace
}  // namespace Korvane
