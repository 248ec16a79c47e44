#include "framework/haptics/haptic_cues.h"

#include "framework/haptics/vibration_manager.h"

namespace Korvane {
namespace {

class StillHapticCues final : public IHapticCues {
  public:
    void Haptic(engine::HapticPreset) override {}
};

}  // namespace

IHapticCues& HapticCues() {
    // Stateless, so one for the process serves every runtime.
    static StillHapticCues still;
    // The one place that tells the real service from the stand-in.
    if (VibrationManager* vibration = VibrationManager::I()) {
        return *vibration;
    }
    return still;
}

}  // namespace Korvane
