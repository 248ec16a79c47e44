#pragma once

#include "engine/haptics/haptics.h"

namespace Korvane {

// What the game asks of its haptics: play a preset (when the player has them on).
// Implemented by VibrationManager.
class IHapticCues {
  public:
    virtual ~IHapticCues() = default;
    virtual void Haptic(engine::HapticPreset type) = 0;
};

// The game's haptics, or a still stand-in while there are none (tests, tools, a scene
// without them): never null, so callers do not check.
IHapticCues& HapticCues();

}  // namespace Korvane
