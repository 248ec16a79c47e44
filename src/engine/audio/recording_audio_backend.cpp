#include "engine/audio/recording_audio_backend.h"

#include <algorithm>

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
    _voices[voice] = VoiceState{clip.path, loop, gain, pitch, true};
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

}  // namespace engine
