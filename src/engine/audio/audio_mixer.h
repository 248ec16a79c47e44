#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// At or below this level a mixer group is silent.
constexpr float kMixerSilenceDb = -80.0f;

// The linear gain of a level in decibels: 0 dB is 1, -6.02 dB about 0.5; silent (0) at
// or below kMixerSilenceDb and for NaN; never above 1.
float DecibelsToGain(float decibels);

// A bus that sources play through; its volume scales every source routed to it.
class AudioMixerGroup {
  public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float VolumeDb() const { return volumeDb_; }
    float Gain() const { return DecibelsToGain(volumeDb_); }
    void SetVolumeDb(float decibels);

    // Raised after the volume changed; routed sources re-apply their gain.
    Event<> OnGainChanged;

  private:
    std::string name_;
    float volumeDb_ = 0.0f;
};

// Groups with their volumes exposed as named float parameters in decibels, set by the
// game's settings ("MusicVolume", "SFXVolume").
class AudioMixer {
  public:
    // A new group whose volume is the parameter `volumeParameter`.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter);
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;

    // False for a parameter the mixer does not expose.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

  private:
    struct Exposed {
        std::string parameter;
        std::shared_ptr<AudioMixerGroup> group;
    };
    const Exposed* Find(const std::string& parameter) const;

    std::vector<Exposed> groups_;
};

}  // namespace engine
