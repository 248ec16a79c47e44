/*
 * Turns a whole sound file into interleaved floats held in memory. DecodeClipFile picks the
 * decoder by extension, and both decoders keep the file's own sample rate and channel count. Each
 * failure path logs once, frees what the library allocated and returns nothing, so a partly
 * decoded clip never gets out.
 */
#include "engine/audio/decoded_clip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "engine/log.h"

namespace engine {
namespace {

std::optional<DecodedClip> DecodeVorbis(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) {
        Log::Error("Cannot decode ", file.string(), ": not an Ogg Vorbis file");
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (info == nullptr || info->channels < 1) {
        Log::Error("Cannot decode ", file.string(), ": no audio channels");
        ov_clear(&vorbis);
        return std::nullopt;
    }
    // Rate and channel count are copied because info points into the decoder's state, which
    // ov_clear frees.
    DecodedClip clip{static_cast<int>(info->rate), info->channels, {}};
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(&vorbis, &channels, 4096, &section);
        // Zero is the end of the stream and a negative value an error, which discards the samples
        // read so far.
        if (frames <= 0) {
            if (frames < 0) {
                Log::Error("Cannot decode ", file.string(), ": damaged stream");
                ov_clear(&vorbis);
                return std::nullopt;
            }
            break;
        }
        // The decoder gives one array per channel, so the samples are woven together frame by
        // frame: left 0, right 0, left 1, right 1.
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < clip.channels; ++c) {
                clip.samples.push_back(channels[c][f]);
            }
        }
    }
    ov_clear(&vorbis);
    return clip;
}

std::optional<DecodedClip> DecodeWav(const std::filesystem::path& file) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &wav, &buffer, &length) == nullptr) {
        Log::Error("Cannot decode ", file.string(), ": ", SDL_GetError());
        return std::nullopt;
    }
    SDL_AudioCVT convert;
    if (wav.channels == 0 || SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq,
                                               AUDIO_F32SYS, wav.channels, wav.freq) < 0) {
        Log::Error("Cannot decode ", file.string(), ": unsupported sample format");
        SDL_FreeWAV(buffer);
        return std::nullopt;
    }
    // SDL converts in place, so the buffer needs room for the largest stage. For example, 1000
    // bytes of 16-bit samples with len_mult 2 get 2000 bytes and end as 500 floats.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = bytes.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        Log::Error("Cannot decode ", file.string(), ": ", SDL_GetError());
        return std::nullopt;
    }
    const std::size_t converted = convert.needed ? convert.len_cvt : length;
    DecodedClip clip{wav.freq, wav.channels, std::vector<float>(converted / sizeof(float))};
    std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * sizeof(float));
    return clip;
}

}  // namespace

// Every extension other than ".wav" goes to the Vorbis decoder.
std::optional<DecodedClip> DecodeClipFile(const std::filesystem::path& file) {
    return file.extension() == ".wav" ? DecodeWav(file) : DecodeVorbis(file);
}

}  // namespace engine
