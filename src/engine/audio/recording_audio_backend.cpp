/*
 * Keeps a table of voice states in place of a device and, on request, computes the sound they
 * would make. Play, SetGain and Stop only edit that table. MixDown reads it together with the
 * clock that Advance moves, decoding files through Samples when it first needs them. It leaves the
 * clock and the voices as they were, so repeating it gives the same peaks.
 */
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/master_bus.h"

namespace engine {

void RecordingAudioBackend::EnsureChannels(int count) {
    channels_ = std::max(channels_, count);
}

bool RecordingAudioBackend::Play(VoiceId voice, const AudioClip& clip, bool loop, float gain,
                                 float pitch) {
    if (voice != kMusicVoice && (voice < 0 || voice >= channels_)) {
        return false;
    }
    // Only notes the file name, once per file; nothing is read from disk until a mix-down needs
    // the samples.
    decoded_.insert(clip.file.string());
    voices_[voice] = VoiceState{clip.path, loop, gain, pitch, true, clip.file, now_};
    plays_.push_back((voice == kMusicVoice ? std::string("music") : std::to_string(voice)) + " " +
                     clip.path);
    return true;
}

void RecordingAudioBackend::SetGain(VoiceId voice, float gain) {
    voices_[voice].gain = gain;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    voices_[voice].playing = false;
}

void RecordingAudioBackend::StopAll() {
    for (auto& [voice, state] : voices_) {
        state.playing = false;
    }
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

void RecordingAudioBackend::Finish(VoiceId voice) {
    Stop(voice);
}

RecordingAudioBackend::VoiceState RecordingAudioBackend::Voice(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() ? it->second : VoiceState{};
}

const DecodedClip* RecordingAudioBackend::Samples(const VoiceState& voice) {
    // A failed decode leaves its null entry in place, so the file is not tried or logged again.
    auto [it, added] = samples_.try_emplace(voice.file);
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
    for (const auto& [voice, state] : voices_) {
        const DecodedClip* clip = state.playing ? Samples(state) : nullptr;
        if (clip == nullptr || clip->FrameCount() == 0) {
            continue;
        }
        const float gain = OutputGain(voice, state.gain);
        const double elapsed = now_ - state.startedAt;
        for (std::size_t f = 0; f < frames; ++f) {
            // Picks the clip frame by time, without interpolation. One second after the start, mix
            // frame 22050 of a 22050 Hz clip gives (1 + 0.5) * 22050 = 33075; a looping clip of
            // 30000 frames then reads frame 3075, a single play has ended.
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
    // Measured before the limiter runs, because Process overwrites the mix.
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
