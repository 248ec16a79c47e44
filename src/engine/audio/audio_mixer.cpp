/*
 * Keeps mixer groups behind named decibel parameters. SetFloat finds the group and SetVolumeDb
 * stores the level and raises OnGainChanged, on which listeners can read the new Gain.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    if (std::isnan(decibels) || decibels <= kMixerSilenceDb) {
        return 0.0f;
    }
    if (decibels >= 0.0f) {
        return 1.0f;
    }
    // Each 20 dB down divides the gain by ten: -20 dB gives 0.1 and -40 dB gives 0.01.
    return std::pow(10.0f, decibels / 20.0f);
}

void AudioMixerGroup::SetVolumeDb(float decibels) {
    if (decibels == volumeDb_) {
        return;
    }
    // Stored before the event is raised, because handlers read the level back through Gain.
    volumeDb_ = decibels;
    OnGainChanged.Invoke();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::string volumeParameter) {
    auto group = std::make_shared<AudioMixerGroup>(std::move(name));
    groups_.push_back({std::move(volumeParameter), group});
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (const Exposed& e : groups_) {
        if (e.group->name() == name) {
            return e.group;
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const Exposed* e = Find(parameter);
    if (!e) {
        return false;
    }
    e->group->SetVolumeDb(decibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    const Exposed* e = Find(parameter);
    if (!e) {
        return false;
    }
    decibels = e->group->VolumeDb();
    return true;
}

// The first match wins when two groups share a parameter name. The pointer goes into groups_, so
// it must not be kept across AddGroup, which may move the elements.
const AudioMixer::Exposed* AudioMixer::Find(const std::string& parameter) const {
    for (const Exposed& e : groups_) {
        if (e.parameter == parameter) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace engine
