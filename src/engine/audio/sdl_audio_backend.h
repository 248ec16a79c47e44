#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/master_bus.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// SDL_mixer: the music stream is Mix_Music, effects are mixer channels. When the audio
// device cannot be opened (no sound card, SDL_AUDIODRIVER=dummy failing) it logs once
// and stays silent. Pitch is not supported by SDL_mixer: sounds play at their own pitch.
// The mixer works in floats, so a loud sum is not clipped before the master stage's
// limiter (master_bus.h) brings it under full scale.
class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool HasDevice() const override { return open_; }
    void EnsureChannels(int count) override;
    bool Play(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;

  private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    Mix_Music* Music(const AudioClip& clip);
    bool IsChannel(VoiceId voice) const { return voice >= 0 && voice < channels_; }

    static void LimitOutput(void* limiter, unsigned char* stream, int bytes);

    std::unique_ptr<PeakLimiter> limiter_;  // used on the audio thread while open
    bool open_ = false;
    bool initedSubsystem_ = false;
    int channels_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null: the file failed to load
    std::map<std::string, Mix_Music*> music_;   // by file; null: the file failed to load
};

}  // namespace engine
