#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

// A voice is where a sound plays: the one music stream (kMusicVoice, streamed from its
// file, for long tracks) or an effect channel 0, 1, 2... (decoded once, for short sounds).
using VoiceId = int;
constexpr VoiceId kMusicVoice = -1;

// What the game's audio needs from a sound library. Gains are linear, 0 (silent) to 1.
// Without a device every call succeeds and nothing plays; tests use a recording backend.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // False when no output device could be opened (headless, CI): sound is silent.
    virtual bool HasDevice() const = 0;

    // Makes channels 0..count-1 available.
    virtual void EnsureChannels(int count) = 0;

    // Starts `clip` on `voice`, replacing what played there. False (logged) only when the
    // clip's file cannot be decoded; decoded clips are kept for the next play.
    virtual bool Play(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Stops every voice, music included.
    virtual void StopAll() = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
