/*
 * Converts a settings switch and volume to decibels, keeping the input of log10 above zero.
 */
#include "framework/sound/mixer_volume.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

float MixerVolumeDb(bool status, float volume) {
    // std::clamp would pass NaN through, so it becomes the floor first.
    const float audible = std::isnan(volume) ? MIN_MIXER_VOLUME : volume;
    const float v = status ? std::clamp(audible, MIN_MIXER_VOLUME, 1.0f) : MIN_MIXER_VOLUME;
    return 20.0f * std::log10(v);
}

}  // namespace Korvane
