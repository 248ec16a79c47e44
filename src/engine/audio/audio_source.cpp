/*
 * Ties one clip to a backend voice that is acquired in the constructor and given back in the
 * destructor. Volume and mixer group meet in EffectiveGain, which Play passes along and ApplyGain
 * resends after each change.
 */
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

AudioSource::AudioSource(AudioSourceKind kind) : voice_(AcquireVoice(kind)) {}

AudioSource::~AudioSource() {
    if (output_) {
        // The handler captures `this`, and the group is shared and may outlive the source, so the
        // subscription has to end here.
        output_->OnGainChanged.Unsubscribe(outputToken_);
    }
    AudioSystem& audio = AudioSystem::Get();
    if (voice_ == kMusicVoice) {
        audio.backend().Stop(kMusicVoice);
        audio.ReleaseMusic();
    } else {
        audio.ReleaseChannel(voice_);
    }
}

void AudioSource::SetVolume(float volume) {
    // NaN is handled apart because clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> group) {
    // Leaves the old group first; otherwise its changes would keep triggering this source and the
    // old token would be lost.
    if (output_) {
        output_->OnGainChanged.Unsubscribe(outputToken_);
    }
    output_ = std::move(group);
    if (output_) {
        outputToken_ = output_->OnGainChanged.Subscribe([this] { ApplyGain(); });
    }
    ApplyGain();
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    // Loop and pitch are handed over only here, so changing them takes effect at the next Play.
    AudioSystem::Get().backend().Play(voice_, *clip_, loop_, EffectiveGain(), pitch_);
}

void AudioSource::Stop() {
    AudioSystem::Get().backend().Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Get().backend().IsPlaying(voice_);
}

float AudioSource::EffectiveGain() const {
    return volume_ * (output_ ? output_->Gain() : 1.0f);
}

void AudioSource::ApplyGain() {
    AudioSystem::Get().backend().SetGain(voice_, EffectiveGain());
}

}  // namespace engine
