#pragma once

namespace Korvane {

// How one sound is played. With a sound description (SoundSO), volume and pitch scale
// the description's own.
struct SoundPlayOptions {
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool ignoreListnerPause = false;
    bool ignoreLisnerVolume = false;
    // Seconds of linear fade-in from silence (game time); 0 or less starts at full volume.
    float fadeTime = 0.0f;
    // An effect the music dips under while it plays (MusicDuck); no meaning for music.
    bool duckMusic = false;
};

}  // namespace Korvane
