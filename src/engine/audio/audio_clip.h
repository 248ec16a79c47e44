#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

// A sound that can be played: its resource path ("Sound/click") and the file behind it.
// The backend decodes the file when the clip is first played and keeps the result.
struct AudioClip {
    std::string path;
    std::filesystem::path file;
};

// The file of an audio resource below `assetsDir`, trying each extension in turn:
// "Sound/click" with {".ogg"} is <assets>/sound/click.ogg (folder names are lowercase in
// the asset tree; the file name is kept as written). Paths that climb out of the assets
// folder, absolute paths and empty names are refused. Nothing when no file exists.
std::optional<std::filesystem::path> ResolveAudioAsset(
    const std::string& resourcePath, const std::filesystem::path& assetsDir,
    std::initializer_list<const char*> extensions);

// The file of a clip: an Ogg Vorbis file, else a WAV file.
inline std::optional<std::filesystem::path> ResolveAudioClipFile(
    const std::string& resourcePath, const std::filesystem::path& assetsDir) {
    return ResolveAudioAsset(resourcePath, assetsDir, {".ogg", ".wav"});
}

}  // namespace engine
