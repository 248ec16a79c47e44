#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The samples of a sound file as floats in [-1, 1], frames interleaved.
struct DecodedClip {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t FrameCount() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
    // Sample `channel` of frame `frame`; a clip with fewer channels repeats its last.
    float At(std::size_t frame, int channel) const {
        return samples[frame * channels + std::min(channel, channels - 1)];
    }
};

// Decodes an Ogg Vorbis or WAV file (by its extension). Nothing, with one log line, when
// the file cannot be read or decoded.
std::optional<DecodedClip> DecodeClipFile(const std::filesystem::path& file);

}  // namespace engine
