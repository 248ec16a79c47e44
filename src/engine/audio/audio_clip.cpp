/*
 * Maps a resource path to an existing file below the assets folder. RelativeResource checks the
 * path and lowercases its folders, then ResolveAudioAsset returns the first extension that names a
 * regular file.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace engine {

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The relative file path of a resource (without extension), or nothing when the path
// is not a plain relative one.
std::optional<std::filesystem::path> RelativeResource(const std::string& resourcePath) {
    const std::filesystem::path given(resourcePath);
    // On Windows a path like "C:click" has a root name without being absolute, so both are tested.
    if (resourcePath.empty() || given.is_absolute() || given.has_root_name()) {
        return std::nullopt;
    }
    std::filesystem::path out;
    const std::filesystem::path fileName = given.filename();
    for (const std::filesystem::path& part : given.parent_path()) {
        if (part == ".." || part == ".") {
            return std::nullopt;
        }
        out /= Lowercase(part.string());
    }
    // A path ending in a slash, such as "Sound/", has an empty file name and is refused here.
    if (fileName.empty() || fileName == ".." || fileName == ".") {
        return std::nullopt;
    }
    return out / fileName;
}

}  // namespace

std::optional<std::filesystem::path> ResolveAudioAsset(
    const std::string& resourcePath, const std::filesystem::path& assetsDir,
    std::initializer_list<const char*> extensions) {
    const std::optional<std::filesystem::path> relative = RelativeResource(resourcePath);
    if (!relative) {
        return std::nullopt;
    }
    for (const char* extension : extensions) {
        std::filesystem::path candidate = assetsDir / *relative;
        // Appends to the name rather than replacing an extension, so "hit.soft" becomes
        // "hit.soft.ogg".
        candidate += extension;
        // With an error code, a failed lookup gives false instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace engine
