#pragma once

#include <memory>
#include <vector>

namespace engine {

// The named presets a phone's haptics library plays; the values are the library's.
enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// Plays haptic presets on whatever the device has; a device without haptics does nothing.
class HapticsDevice {
  public:
    virtual ~HapticsDevice() = default;
    virtual void Play(HapticPreset preset) = 0;
};

// The haptics device in use: made on first use (SDL rumble on desktop), replaceable
// (tests install a recording one). Main thread only.
class Haptics {
  public:
    static HapticsDevice& Device();
    // Returns the previous device (null if none was made yet).
    static std::unique_ptr<HapticsDevice> SetDevice(std::unique_ptr<HapticsDevice> device);
};

// A device for tests: remembers every preset it was asked to play.
class RecordingHapticsDevice : public HapticsDevice {
  public:
    void Play(HapticPreset preset) override { played_.push_back(preset); }
    const std::vector<HapticPreset>& Played() const { return played_; }

  private:
    std::vector<HapticPreset> played_;
};

// Installs a device for the length of a scope (tests) and puts the previous one back.
class ScopedHapticsDevice {
  public:
    explicit ScopedHapticsDevice(std::unique_ptr<HapticsDevice> device)
        : previous_(Haptics::SetDevice(std::move(device))) {}
    ~ScopedHapticsDevice() { Haptics::SetDevice(std::move(previous_)); }
    ScopedHapticsDevice(const ScopedHapticsDevice&) = delete;
    ScopedHapticsDevice& operator=(const ScopedHapticsDevice&) = delete;

  private:
    std::unique_ptr<HapticsDevice> previous_;
};

}  // namespace engine
