#pragma once

namespace Korvane {

// The lowest level a settings volume maps to: -80 dB, the mixer's silence.
constexpr float MIN_MIXER_VOLUME = 0.0001f;

// The mixer level in decibels for a settings switch and volume: 20 * log10(v), where v is
// the volume clamped to [MIN_MIXER_VOLUME, 1] while the switch is on and
// MIN_MIXER_VOLUME while it is off. Full volume is 0 dB; off, or a volume of 0, -80 dB.
float MixerVolumeDb(bool status, float volume);

}  // namespace Korvane
