/*
 * Maps voices to SDL_mixer: kMusicVoice to the music stream, other voices to the mixer channel of
 * the same number. The constructor opens the device and hooks the limiter into the mixer's output;
 * if that fails, open_ stays false and the playback calls do nothing. Play loads files through two
 * caches that own the chunks and music until the destructor, which takes everything down in a
 * fixed order.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

namespace {

// Applies the bus level, then scales to the mixer's 0 to 128. At gain 1 an effect gets 0.56 * 128,
// rounded to 72, and music gets 51. A gain that is not finite becomes silence, since lround has no
// defined result for it.
int ToMixerVolume(VoiceId voice, float gain) {
    gain = OutputGain(voice, gain);
    const float clamped = std::clamp(std::isfinite(gain) ? gain : 0.0f, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

// The decoded form of a clip's file, loaded on first use. A file that failed stays
// failed: one log line, not one per play.
template <class T, class Load>
T* LoadOnce(std::map<std::string, T*>& cache, const AudioClip& clip, const char* kind, Load load) {
    const std::string key = clip.file.string();
    if (const auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    T* loaded = load(key.c_str());
    if (!loaded) {
        Log::Error("Cannot load ", kind, " ", clip.path, " from ", key, ": ", Mix_GetError());
    }
    cache.emplace(key, loaded);
    return loaded;
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info("No audio device, sound is off: ", SDL_GetError());
            return;
        }
        // Remembered so that the destructor shuts down the audio subsystem only if it was started
        // here.
        initedSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
        Log::Info("No audio device, sound is off: ", Mix_GetError());
        return;
    }
    open_ = true;
    // Asking for 0 frees the channels the mixer opened with, so channels_ starts at 0 and grows
    // through EnsureChannels.
    channels_ = Mix_AllocateChannels(0);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate or channel count than requested, and the limiter's
    // release time and frame size depend on the real ones.
    Mix_QuerySpec(&rate, &format, &channels);
    if (format == AUDIO_F32SYS) {
        limiter_ = std::make_unique<PeakLimiter>(rate, channels);
        Mix_SetPostMix(&SdlAudioBackend::LimitOutput, limiter_.get());
    } else {
        Log::Warning("The audio mixer runs in format ", format, ", not floats: no limiter");
    }
}

void SdlAudioBackend::LimitOutput(void* limiter, unsigned char* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    auto& peakLimiter = *static_cast<PeakLimiter*>(limiter);
    // Bytes to floats to frames: 8192 bytes are 2048 floats, or 1024 stereo frames.
    peakLimiter.Process(samples, static_cast<std::size_t>(bytes) / sizeof(float) /
                                     static_cast<std::size_t>(peakLimiter.Channels()));
}

SdlAudioBackend::~SdlAudioBackend() {
    if (open_) {
        // Unhooked first, because the audio thread may use limiter_ until then. Voices are then
        // halted before their samples are freed, and the device closes last.
        Mix_SetPostMix(nullptr, nullptr);
    }
    StopAll();
    for (auto& [file, chunk] : chunks_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    for (auto& [file, music] : music_) {
        if (music) {
            Mix_FreeMusic(music);
        }
    }
    if (open_) {
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (initedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::EnsureChannels(int count) {
    // Never shrinks: allocating fewer channels would cut off the sounds on the dropped ones.
    if (!open_ || count <= channels_) {
        return;
    }
    channels_ = Mix_AllocateChannels(count);
}

bool SdlAudioBackend::Play(VoiceId voice, const AudioClip& clip, bool loop, float gain,
                           float /*pitch*/) {
    if (!open_) {
        // Without a device a play counts as a success, so callers see no error, although IsPlaying
        // stays false.
        return true;
    }
    if (voice == kMusicVoice) {
        Mix_Music* music = Music(clip);
        if (!music) {
            return false;
        }
        Mix_HaltMusic();  // a fading track would make the next play wait for its fade
        Mix_VolumeMusic(ToMixerVolume(kMusicVoice, gain));
        // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel below counts repeats, so 0 is
        // once. In both, -1 loops until stopped.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            Log::Error("Cannot play music ", clip.path, ": ", Mix_GetError());
            return false;
        }
        return true;
    }
    if (!IsChannel(voice)) {
        Log::Error("No audio channel ", voice, " for ", clip.path);
        return false;
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) {
        return false;
    }
    // Set before the play starts, as the channel still has the volume of its previous sound.
    Mix_Volume(voice, ToMixerVolume(voice, gain));
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Cannot play ", clip.path, ": ", Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudioBackend::SetGain(VoiceId voice, float gain) {
    if (!open_) {
        return;
    }
    if (voice == kMusicVoice) {
        Mix_VolumeMusic(ToMixerVolume(kMusicVoice, gain));
    } else if (IsChannel(voice)) {
        Mix_Volume(voice, ToMixerVolume(voice, gain));
    }
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (!open_) {
        return;
    }
    if (voice == kMusicVoice) {
        Mix_HaltMusic();
    } else if (IsChannel(voice)) {
        Mix_HaltChannel(voice);
    }
}

void SdlAudioBackend::StopAll() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    if (!open_) {
        return false;
    }
    if (voice == kMusicVoice) {
        return Mix_PlayingMusic() != 0;
    }
    return IsChannel(voice) && Mix_Playing(voice) != 0;
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    // Loading converts the sound to the mixer's format, so the device must be open; Play checks
    // that before it gets here.
    return LoadOnce(chunks_, clip, "sound", [](const char* file) { return Mix_LoadWAV(file); });
}

Mix_Music* SdlAudioBackend::Music(const AudioClip& clip) {
    return LoadOnce(music_, clip, "music", [](const char* file) { return Mix_LoadMUS(file); });
}

}  // namespace engine
