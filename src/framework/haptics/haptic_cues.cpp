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
    if (VibrationManager* vibration = VibrationManager::I()) {  // the one place that tells
        return *vibration;                                         // the two apart
    }
    return still;
}

}  // namespace Korvane
