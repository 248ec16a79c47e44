#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/decoded_clip.h"

namespace engine {

// A backend for tests: plays nothing, remembers what each voice would be doing. A sound
// "plays" until it is stopped, replaced, or the test ends it with Finish. It can also
// mix down what a device would put out, through the same master stage.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct VoiceState {
        std::string clip;  // resource path
        bool loop = false;
        float gain = 0.0f;
        float pitch = 1.0f;
        bool playing = false;
        std::filesystem::path file;
        double startedAt = 0.0;  // on the recording's clock
    };

    // The loudest samples of a mix-down, full scale being 1.
    struct MixPeaks {
        float output = 0.0f;         // what leaves the limiter: what the player hears
        float beforeLimiter = 0.0f;  // the plain sum of the voices at their levels
    };
    static constexpr int MIX_RATE = 44100;

    bool HasDevice() const override { return true; }
    void EnsureChannels(int count) override;
    bool Play(VoiceId voice, const AudioClip& clip, bool loop, float gain, float pitch) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    bool IsPlaying(VoiceId voice) const override;

    // The sound on `voice` ends by itself.
    void Finish(VoiceId voice);

    // A voice's state; a voice never used reads as silent.
    VoiceState Voice(VoiceId voice) const;
    int ChannelCount() const { return channels_; }
    // Every play, in order: "music Sound/BGM", "3 Sound/click" (voice, clip path).
    const std::vector<std::string>& Plays() const { return plays_; }
    // How many files were decoded: each at most once.
    size_t DecodedFileCount() const { return decoded_.size(); }

    // The recording's clock: playing voices go on through their clips (looping ones
    // wrap; the others fall silent at their end, though they still count as playing).
    void Advance(double seconds) { now_ += seconds; }
    // Mixes the playing voices from now over `seconds`, stereo, each at the level the
    // master stage gives it, then through its limiter.
    MixPeaks MixDown(double seconds);

  private:
    const DecodedClip* Samples(const VoiceState& voice);

    std::map<VoiceId, VoiceState> voices_;
    std::map<std::filesystem::path, std::unique_ptr<DecodedClip>> samples_;  // null: undecodable
    double now_ = 0.0;
    std::vector<std::string> plays_;
    std::set<std::string> decoded_;
    int channels_ = 0;
};

}  // namespace engine
