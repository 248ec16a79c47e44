/*
 * Advances the music dip by one time step, stopping exactly at the target.
 */
#include "framework/sound/music_duck.h"

#include <algorithm>

namespace Korvane {

bool MusicDuck::Step(bool cuePlaying, float seconds) {
    const float target = cuePlaying ? DEPTH_DB : 0.0f;
    // The rate is 6 / 0.5 = 12 dB per second, so 0.1 s moves 1.2 dB; negative time moves nothing.
    const float step = -DEPTH_DB / RAMP_SECONDS * std::max(0.0f, seconds);
    const float next =
        target < _levelDb ? std::max(target, _levelDb - step) : std::min(target, _levelDb + step);
    const bool changed = next != _levelDb;
    _levelDb = next;
    return changed;
}

}  // namespace Korvane
