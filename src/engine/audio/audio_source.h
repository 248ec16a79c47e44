#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

// Which voice a source holds for its whole life.
enum class AudioSourceKind {
    Effect,  // an effect channel of its own
    Music,   // the one music stream; a second music source falls back to a channel
};

// Plays one clip at a time through an optional mixer group. What is heard is the
// source's volume times its group's gain; both apply at once while the clip plays.
// Stops when disabled or destroyed.
//
// The two listener flags are kept for the sounds' authors; this engine has no listener
// pause or listener volume, so they change nothing. Pitch is passed to the backend,
// which may not support it (SDL_mixer does not).
class AudioSource : public Component {
  public:
    explicit AudioSource(AudioSourceKind kind = AudioSourceKind::Effect);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void SetIgnoreListenerVolume(bool value) { ignoreListenerVolume_ = value; }

    // 0 to 1 (out-of-range values are clamped).
    float volume() const { return volume_; }
    void SetVolume(float volume);

    const std::shared_ptr<AudioMixerGroup>& output() const { return output_; }
    void SetOutput(std::shared_ptr<AudioMixerGroup> group);

    // Starts the clip from its beginning; without a clip, nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    VoiceId voice() const { return voice_; }
    // The gain sent to the backend: volume times the group's gain.
    float EffectiveGain() const;

  protected:
    void OnDisable() override { Stop(); }

  private:
    void ApplyGain();

    VoiceId voice_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;
    std::shared_ptr<AudioMixerGroup> output_;
    Event<>::Token outputToken_ = 0;
};

}  // namespace engine
