#pragma once

#include <filesystem>

namespace engine {

// Where the game reads and writes files.
//  - DataDir: the persistent per-user data folder (saves, preferences, logs). Set by
//    --data-dir; otherwise the platform's per-user folder for "Elemix".
//  - AssetsDir: authored assets (sounds, fonts, TSV sources).
//  - ContentDir: the generated content tables (JSON) the content builder writes.
class Paths {
public:
    static std::filesystem::path DataDir();
    static void SetDataDir(const std::filesystem::path& dir);

    static std::filesystem::path AssetsDir();
    static void SetAssetsDir(const std::filesystem::path& dir);

    static std::filesystem::path ContentDir();
    static void SetContentDir(const std::filesystem::path& dir);

    // Creates the folder (and its parents); false with a log line when that fails.
    static bool EnsureDir(const std::filesystem::path& dir);
};

}  // namespace engine
