#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/log.h"

namespace engine {

namespace {

VoiceId AcquireVoice(AudioSourceKind kind) {
    AudioSystem& audio = AudioSystem::Get();
    if (kind == AudioSourceKind::Music) {
        if (audio.AcquireMusic()) {
            return kMusicVoice;
        }
        Log::Warning("The music stream is taken; this music source plays on an effect channel");
    }
    return audio.AcquireChannel();
}

}  // namespace

AudioSource::AudioSource(AudioSourceKind kind) : _voice(AcquireVoice(kind)) {}

AudioSource::~AudioSource() {
    if (_output) {
        _output->OnGainChanged.Unsubscribe(_outputToken);
    }
    AudioSystem& audio = AudioSystem::Get();
    if (_voice == kMusicVoice) {
        audio.backend().Stop(kMusicVoice);
        audio.ReleaseMusic();
    } else {
        audio.ReleaseChannel(_voice);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> group) {
    if (_output) {
        _output->OnGainChanged.Unsubscribe(_outputToken);
    }
    _output = std::move(group);
    if (_output) {
        _outputToken = _output->OnGainChanged.Subscribe([this] { ApplyGain(); });
    }
    ApplyGain();
}

void AudioSource::Play() {
    if (!_clip) {
        return;
    }
    AudioSystem::Get().backend().Play(_voice, *_clip, _loop, EffectiveGain(), _pitch);
}

void AudioSource::Stop() {
    AudioSystem::Get().backend().Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Get().backend().IsPlaying(_voice);
}

float AudioSource::EffectiveGain() const {
    return _volume * (_output ? _output->Gain() : 1.0f);
}

void AudioSource::ApplyGain() {
    AudioSystem::Get().backend().SetGain(_voice, EffectiveGain());
}

}  // namespace engine
