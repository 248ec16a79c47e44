#pragma once

#include <cstddef>

#include "engine/audio/audio_backend.h"

namespace engine {

// The last stage of the sound output, the same in every backend (so a test's mix-down
// is what the player hears). The sound files come levelled (the music -18 LUFS, the
// effects about -19 dB RMS, every file under -1 dBTP); here every kind of voice gets its
// level in the mix, and a limiter holds the sum below full scale when many sounds start
// together.

// Music sits under the effects, and both leave room for the other: the music with any
// one effect on top stays clear of the limiter.
constexpr float kMusicBusGain = 0.4f;     // about -8 dB
constexpr float kEffectsBusGain = 0.56f;  // about -5 dB

// What a backend applies to a voice the game plays at `gain`.
inline float OutputGain(VoiceId voice, float gain) {
    return gain * (voice == kMusicVoice ? kMusicBusGain : kEffectsBusGain);
}

// A peak limiter on interleaved float frames. Its gain drops at once to what keeps the
// loudest channel of a frame at the ceiling (so nothing ever passes it) and recovers
// smoothly afterwards; a mix that stays under the ceiling passes unchanged.
class PeakLimiter {
  public:
    static constexpr float CEILING = 0.891f;  // -1 dBFS
    static constexpr float RELEASE_SECONDS = 0.08f;

    PeakLimiter(int sampleRate, int channels);

    void Process(float* samples, std::size_t frameCount);
    // 1 while nothing is held down.
    float Gain() const { return gain_; }
    int Channels() const { return channels_; }

  private:
    int channels_;
    float releaseStep_;  // share of the way back to the unlimited gain, per frame
    float gain_ = 1.0f;
};

}  // namespace engine
