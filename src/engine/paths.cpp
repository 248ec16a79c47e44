#include "engine/paths.h"

#include <SDL.h>

#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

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
    if (char* pref = SDL_GetPrefPath("Elemix", "Elemix")) {
        std::filesystem::path dir(pref);
        SDL_free(pref);
        return dir;
    }
    return std::filesystem::temp_directory_path() / "elemix-data";
}

}  // namespace

std::filesystem::path Paths::DataDir() {
    if (DataDirOverride().empty()) {
        DataDirOverride() = DefaultDataDir();
    }
    return DataDirOverride();
}

void Paths::SetDataDir(const std::filesystem::path& dir) { DataDirOverride() = dir; }

std::filesystem::path Paths::AssetsDir() {
    if (AssetsDirOverride().empty()) {
        return std::filesystem::path(ELEMIX_SOURCE_DIR) / "assets";
    }
    return AssetsDirOverride();
}

void Paths::SetAssetsDir(const std::filesystem::path& dir) { AssetsDirOverride() = dir; }

std::filesystem::path Paths::ContentDir() {
    if (ContentDirOverride().empty()) {
        return std::filesystem::path(ELEMIX_BINARY_DIR) / "assets" / "content";
    }
    return ContentDirOverride();
}

void Paths::SetContentDir(const std::filesystem::path& dir) { ContentDirOverride() = dir; }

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
