#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// A backend for tests: plays nothing, remembers what each voice would be doing. A sound
// "plays" until it is stopped, replaced, or the test ends it with Finish.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct VoiceState {
        std::string clip;  // resource path
        bool loop = false;
        float gain = 0.0f;
        float pitch = 1.0f;
        bool playing = false;
    };

    bool HasDevice() const override { return true; }
    void EnsureChannels(int count) override;
    bool Play(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    // The sound on `voice` ends by itself.
    void Finish(VoiceId voice);

    // A voice's state; a voice never used reads as silent.
    VoiceState Voice(VoiceId voice) const;
    int ChannelCount() const { return _channels; }
    // Every play, in order: "music Sound/BGM", "3 Sound/click" (voice, clip path).
    const std::vector<std::string>& Plays() const { return _plays; }
    // How many files were decoded: each at most once.
    size_t DecodedFileCount() const { return _decoded.size(); }

  private:
    std::map<VoiceId, VoiceState> _voices;
    std::vector<std::string> _plays;
    std::set<std::string> _decoded;
    int _channels = 0;
};

}  // namespace engine
