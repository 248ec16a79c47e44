/*
 * Plays haptic presets as timed rumbles through SDL. The constructor settles once whether there is
 * a usable device and leaves haptic_ null when a step fails; Play then looks the preset up in
 * RumbleFor and does nothing without a device. The destructor undoes just what the constructor
 * achieved, which haptic_ and initedSubsystem_ record.
 */
#include "engine/haptics/sdl_haptics_device.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine {

namespace {

// A preset as a rumble: light touches are short and weak, failures long and strong.
struct Rumble {
    float strength;  // 0 to 1
    Uint32 milliseconds;
};

Rumble RumbleFor(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {0.20f, 10};
        case HapticPreset::Success:
            return {0.50f, 40};
        case HapticPreset::Warning:
            return {0.60f, 60};
        case HapticPreset::Failure:
            return {0.80f, 80};
        case HapticPreset::LightImpact:
            return {0.30f, 20};
        case HapticPreset::MediumImpact:
            return {0.55f, 30};
        case HapticPreset::HeavyImpact:
            return {0.90f, 40};
        case HapticPreset::RigidImpact:
            return {1.00f, 15};
        case HapticPreset::SoftImpact:
            return {0.40f, 45};
        case HapticPreset::None:
            break;
    }
    // None and values outside the enum end here; Play takes zero milliseconds to mean there is
    // nothing to play.
    return {0.0f, 0};
}

}  // namespace

SdlHapticsDevice::SdlHapticsDevice() {
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            Log::Info("No haptics: ", SDL_GetError());
            return;
        }
        // Set only when this object started the subsystem, so the destructor leaves alone one that
        // was already running.
        initedSubsystem_ = true;
    }
    if (SDL_NumHaptics() <= 0) {
        return;
    }
    haptic_ = SDL_HapticOpen(0);
    // SDL wants rumble set up before SDL_HapticRumblePlay. A device that can't do it is closed
    // again, so a non-null haptic_ means ready to rumble.
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        Log::Info("Haptic device without rumble: ", SDL_GetError());
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

SdlHapticsDevice::~SdlHapticsDevice() {
    if (haptic_) {
        SDL_HapticClose(haptic_);
    }
    if (initedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void SdlHapticsDevice::Play(HapticPreset preset) {
    const Rumble rumble = RumbleFor(preset);
    if (!haptic_ || rumble.milliseconds == 0) {
        return;
    }
    if (SDL_HapticRumblePlay(haptic_, rumble.strength, rumble.milliseconds) != 0) {
        Log::Debug("Rumble failed: ", SDL_GetError());
    }
}

}  // namespace engine
