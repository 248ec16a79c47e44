#include "engine/audio/master_bus.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, int channels)
    : _channels(std::max(1, channels)),
      _releaseStep(1.0f - std::exp(-1.0f / (RELEASE_SECONDS * std::max(1, sampleRate)))) {}

void PeakLimiter::Process(float* samples, std::size_t frameCount) {
    for (std::size_t frame = 0; frame < frameCount; ++frame) {
        float* channel = samples + frame * _channels;
        float peak = 0.0f;
        for (int c = 0; c < _channels; ++c) {
            peak = std::max(peak, std::abs(channel[c]));
        }
        const float allowed = peak > CEILING ? CEILING / peak : 1.0f;
        // Down at once; back up part of the way, never past what this frame allows.
        _gain = allowed < _gain ? allowed : _gain + (allowed - _gain) * _releaseStep;
        for (int c = 0; c < _channels; ++c) {
            channel[c] *= _gain;
        }
    }
}

}  // namespace engine
