/*
 * Works out which folders the program uses for user data, assets and content. Each has a static
 * override that wins while it is non-empty. Without one, the data folder comes from SDL, while
 * assets and content go through Find, which tests a list of candidate folders for a marker file.
 * The search takes its inputs from an InstallLayout, so it can run on made-up layouts as well as
 * on the one ThisProgram gathers from SDL, the build's macros and the environment.
 */
#include "engine/paths.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* kInstalledShare = "../share/elemix";
constexpr const char* kAssetsMarker = "emoji/sheet.tsv";
constexpr const char* kContentMarker = "elements.json";

std::filesystem::path& DataDirOverride() {
    static std::filesystem::path dir;
    return dir;
}
std::filesystem::path& AssetsDirOverride() {
    static std::filesystem::path dir;
    return dir;
}
std::filesystem::path& ContentDirOverride() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path DefaultDataDir() {
    // SDL allocates the string, so it is copied into a path and then freed with SDL_free. Null
    // means SDL found no usable folder, and the temporary folder stands in.
    if (char* pref = SDL_GetPrefPath("Elemix", "Elemix")) {
        std::filesystem::path dir(pref);
        SDL_free(pref);
        return dir;
    }
    return std::filesystem::temp_directory_path() / "elemix-data";
}

std::filesystem::path ExecutableFolder() {
    std::filesystem::path folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder;
}

std::filesystem::path Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty path, which Find skips.
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

InstallLayout ThisProgram(const char* environmentVariable) {
    return {ExecutableFolder(), ELEMIX_SOURCE_DIR, ELEMIX_BINARY_DIR,
            Environment(environmentVariable)};
}

// Whether `folder` is `tree` or inside it.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& tree) {
    std::error_code error;
    const std::filesystem::path a = std::filesystem::weakly_canonical(folder, error);
    // This call resets error, so a failure of the first one shows only as an empty a; the check
    // below needs both tests.
    const std::filesystem::path b = std::filesystem::weakly_canonical(tree, error);
    if (error || a.empty() || b.empty()) {
        return false;
    }
    // Compares whole path components: tree /b/game contains /b/game/bin but not /b/game2, which a
    // plain string prefix test would accept.
    return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}

// The first candidate holding `marker`. When none does: the build tree's folder for a
// program in the build tree (the content builder writes it), else the installed one.
std::filesystem::path Find(const InstallLayout& layout, const std::filesystem::path& installed,
                           const std::filesystem::path& inTree, const char* marker) {
    const bool fromBuildTree =
        !layout.basePath.empty() && IsInside(layout.basePath, layout.binaryDir);
    std::vector<std::filesystem::path> candidates;
    // For base path /opt/game/bin/ and "assets" this normalizes to /opt/game/share/elemix/assets.
    candidates.push_back(layout.basePath / kInstalledShare / installed);
    if (fromBuildTree) {
        candidates.push_back(inTree);
    }
    candidates.push_back(layout.environment);
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        // The error_code overload makes an unreadable folder count as not found instead of
        // throwing.
        if (!candidate.empty() && std::filesystem::exists(candidate / marker, error)) {
            return candidate.lexically_normal();
        }
    }
    return (fromBuildTree ? inTree : candidates.front()).lexically_normal();
}

}  // namespace

std::filesystem::path FindAssetsDir(const InstallLayout& layout) {
    return Find(layout, "assets", layout.sourceDir / "assets", kAssetsMarker);
}

std::filesystem::path FindContentDir(const InstallLayout& layout) {
    return Find(layout, "content", layout.binaryDir / "assets" / "content", kContentMarker);
}

std::filesystem::path Paths::DataDir() {
    if (DataDirOverride().empty()) {
        // The default is stored in the override itself, so it is worked out once; setting an empty
        // path makes the next call work it out again.
        DataDirOverride() = DefaultDataDir();
    }
    return DataDirOverride();
}

void Paths::SetDataDir(const std::filesystem::path& dir) {
    DataDirOverride() = dir;
}

std::filesystem::path Paths::AssetsDir() {
    if (AssetsDirOverride().empty()) {
        // Searched once per run: later changes to the environment variable or the disk are not
        // noticed. Setting an empty override returns to this result.
        static const std::filesystem::path found = FindAssetsDir(ThisProgram("ELEMIX_ASSETS_DIR"));
        return found;
    }
    return AssetsDirOverride();
}

void Paths::SetAssetsDir(const std::filesystem::path& dir) {
    AssetsDirOverride() = dir;
}

std::filesystem::path Paths::ContentDir() {
    if (ContentDirOverride().empty()) {
        static const std::filesystem::path found =
            FindContentDir(ThisProgram("ELEMIX_CONTENT_DIR"));
        return found;
    }
    return ContentDirOverride();
}

void Paths::SetContentDir(const std::filesystem::path& dir) {
    ContentDirOverride() = dir;
}

bool Paths::EnsureDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("Cannot create folder ", dir.string(), ": ", ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
