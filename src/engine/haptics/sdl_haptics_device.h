#pragma once

#include <SDL_haptic.h>

#include "engine/haptics/haptics.h"

namespace engine {

// Desktop haptics: a short rumble on the first haptic device SDL finds (a gamepad), each
// preset a strength and length. Without such a device every preset does nothing.
class SdlHapticsDevice : public HapticsDevice {
  public:
    SdlHapticsDevice();
    ~SdlHapticsDevice() override;
    SdlHapticsDevice(const SdlHapticsDevice&) = delete;
    SdlHapticsDevice& operator=(const SdlHapticsDevice&) = delete;

    void Play(HapticPreset preset) override;
    bool HasDevice() const { return haptic_ != nullptr; }

  private:
    SDL_Haptic* haptic_ = nullptr;
    bool initedSubsystem_ = false;
};

}  // namespace engine
