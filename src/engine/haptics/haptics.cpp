/*
 * Holds one process-wide haptics device, created as the SDL one on first use unless SetDevice has
 * supplied another.
 */
#include "engine/haptics/haptics.h"

#include "engine/haptics/sdl_haptics_device.h"

namespace engine {

namespace {

std::unique_ptr<HapticsDevice>& Slot() {
    static std::unique_ptr<HapticsDevice> device;
    return device;
}

}  // namespace

HapticsDevice& Haptics::Device() {
    std::unique_ptr<HapticsDevice>& device = Slot();
    if (!device) {
        device = std::make_unique<SdlHapticsDevice>();
    }
    return *device;
}

// The caller now owns the old device; passing null makes the next Device() call create the SDL
// one.
std::unique_ptr<HapticsDevice> Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) {
    std::unique_ptr<HapticsDevice> previous = std::move(Slot());
    Slot() = std::move(device);
    return previous;
}

}  // namespace engine
