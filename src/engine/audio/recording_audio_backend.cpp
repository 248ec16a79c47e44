#include "engine/audio/recording_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/master_bus.h"

namespace engine {

void RecordingAudioBackend::EnsureChannels(int count) {
    _channels = std::max(_channels, count);
}

bool RecordingAudioBackend::Play(VoiceId voice, const AudioClip& clip, bool loop, float gain,
                                 float pitch) {
    if (voice != kMusicVoice && (voice < 0 || voice >= _channels)) {
        return false;
    }
    _decoded.insert(clip.file.string());
    _voices[voice] = VoiceState{clip.path, loop, gain, pitch, true, clip.file, _now};
    _plays.push_back((voice == kMusicVoice ? std::string("music") : std::to_string(voice)) + " " +
                     clip.path);
    return true;
}

void RecordingAudioBackend::SetGain(VoiceId voice, float gain) {
    _voices[voice].gain = gain;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    _voices[voice].playing = false;
}

void RecordingAudioBackend::StopAll() {
    for (auto& [voice, state] : _voices) {
        state.playing = false;
    }
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() && it->second.playing;
}

void RecordingAudioBackend::Finish(VoiceId voice) {
    Stop(voice);
}

RecordingAudioBackend::VoiceState RecordingAudioBackend::Voice(VoiceId voice) const {
    const auto it = _voices.find(voice);
    return it != _voices.end() ? it->second : VoiceState{};
}

const DecodedClip* RecordingAudioBackend::Samples(const VoiceState& voice) {
    auto [it, added] = _samples.try_emplace(voice.file);
    if (added) {
        if (std::optional<DecodedClip> decoded = DecodeClipFile(voice.file)) {
            it->second = std::make_unique<DecodedClip>(std::move(*decoded));
        }
    }
    return it->second.get();
}

RecordingAudioBackend::MixPeaks RecordingAudioBackend::MixDown(double seconds) {
    constexpr int kChannels = 2;
    const auto frames = static_cast<std::size_t>(std::max(0.0, seconds) * MIX_RATE);
    std::vector<float> mix(frames * kChannels, 0.0f);
    for (const auto& [voice, state] : _voices) {
        const DecodedClip* clip = state.playing ? Samples(state) : nullptr;
        if (clip == nullptr || clip->FrameCount() == 0) {
            continue;
        }
        const float gain = OutputGain(voice, state.gain);
        const double elapsed = _now - state.startedAt;
        for (std::size_t f = 0; f < frames; ++f) {
            auto at = static_cast<std::size_t>((elapsed + double(f) / MIX_RATE) * clip->sampleRate);
            if (state.loop) {
                at %= clip->FrameCount();
            } else if (at >= clip->FrameCount()) {
                break;
            }
            for (int c = 0; c < kChannels; ++c) {
                mix[f * kChannels + c] += gain * clip->At(at, c);
            }
        }
    }
    MixPeaks peaks;
    for (float sample : mix) {
        peaks.beforeLimiter = std::max(peaks.beforeLimiter, std::abs(sample));
    }
    PeakLimiter limiter(MIX_RATE, kChannels);
    limiter.Process(mix.data(), frames);
    for (float sample : mix) {
        peaks.output = std::max(peaks.output, std::abs(sample));
    }
    return peaks;
}

}  // namespace engine
