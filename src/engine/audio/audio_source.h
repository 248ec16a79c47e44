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

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool value) { _ignoreListenerPause = value; }
    bool ignoreListenerVolume() const { return _ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool value) { _ignoreListenerVolume = value; }

    // 0 to 1 (out-of-range values are clamped).
    float volume() const { return _volume; }
    void SetVolume(float volume);

    const std::shared_ptr<AudioMixerGroup>& output() const { return _output; }
    void SetOutput(std::shared_ptr<AudioMixerGroup> group);

    // Starts the clip from its beginning; without a clip, nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    VoiceId voice() const { return _voice; }
    // The gain sent to the backend: volume times the group's gain.
    float EffectiveGain() const;

  protected:
    void OnDisable() override { Stop(); }

  private:
    void ApplyGain();

    VoiceId _voice;
    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _ignoreListenerPause = false;
    bool _ignoreListenerVolume = false;
    std::shared_ptr<AudioMixerGroup> _output;
    Event<>::Token _outputToken = 0;
};

}  // namespace engine
