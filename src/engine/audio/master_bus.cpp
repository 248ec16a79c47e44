/*
 * Scales each frame by one gain shared by its channels, which keeps the stereo balance. The gain
 * carries over between Process calls, so a stream may be cut into blocks of any size.
 */
#include "engine/audio/master_bus.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      releaseStep_(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * std::max(1, sampleRate)))) {}

void PeakLimiter::Process(float* samples, std::size_t frameCount) {
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        float* channel = samples + frame * channels_;
        float peak = 0.0f;
        for (int c = 0; c < channels_; ++c) {
            peak = std::max(peak, std::abs(channel[c]));
        }
        // A peak of 1.782 allows 0.891 / 1.782 = 0.5; after 0.08 quiet seconds the gain is back at
        // about 0.82.
        const float allowed = peak > CEILING ? CEILING / peak : 1.0f;
        // Down at once; back up part of the way, never past what this frame allows.
        gain_ = allowed < gain_ ? allowed : gain_ + (allowed - gain_) * releaseStep_;
        for (int c = 0; c < channels_; ++c) {
            channel[c] *= gain_;
        }
    }
}

}  // namespace engine
