/*
 * Serves haptics through RealOrStandIn, which picks between the VibrationManager and
 * StillHapticCues, whose Haptic does nothing, so calls made without a manager have no effect.
 */
#include "framework/haptics/haptic_cues.h"

#include "framework/core/real_or_stand_in.h"
#include "framework/haptics/vibration_manager.h"

namespace Korvane {
namespace {

class StillHapticCues final : public IHapticCues {
  public:
    void Haptic(engine::HapticPreset) override {}
};

}  // namespace

IHapticCues& HapticCues() {
    return RealOrStandIn<IHapticCues, StillHapticCues>(VibrationManager::I());
}

}  // namespace Korvane
