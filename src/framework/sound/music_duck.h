#pragma once

namespace Korvane {

// How far the music dips while a cue plays (a new element, a won or lost challenge), so
// the cue is heard without the music stopping. The level moves linearly in decibels: down
// to DEPTH_DB while a cue plays, back to 0 dB once none does, RAMP_SECONDS each way.
class MusicDuck {
  public:
    static constexpr float DEPTH_DB = -6.0f;
    static constexpr float RAMP_SECONDS = 0.5f;

    // Moves the level `seconds` further toward where it goes; true if it changed.
    bool Step(bool cuePlaying, float seconds);
    float LevelDb() const { return _levelDb; }

  private:
    float _levelDb = 0.0f;
};

}  // namespace Korvane
