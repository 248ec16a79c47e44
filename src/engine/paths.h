#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game reads and writes files.
//  - DataDir: the persistent per-user data folder (saves, preferences, logs). Set by
//    --data-dir; otherwise the platform's per-user folder for "Elemix".
//  - AssetsDir: authored assets (sounds, the emoji table).
//  - ContentDir: the generated content tables (JSON) the content builder writes.
//
// Assets and content are found relative to the executable, so an installed game never
// depends on the source tree: unless set in code (tests, tools), each is the first of
//  1. SDL's base path/../share/elemix/{assets,content}: the installed layout;
//  2. the source and build trees, only while the executable runs from the build tree
//     (development);
//  3. the folder in ELEMIX_ASSETS_DIR / ELEMIX_CONTENT_DIR, for an unusual layout;
// that holds its marker file (emoji/sheet.tsv, elements.json). When none does, the
// first candidate is returned, and the game reports what is missing.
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

// The folders the search above tries, in order (exposed for tests).
struct InstallLayout {
    std::filesystem::path basePath;     // the executable's folder
    std::filesystem::path sourceDir;    // the tree the program was built from
    std::filesystem::path binaryDir;    // its build tree
    std::filesystem::path environment;  // the override variable's value (may be empty)
};
std::filesystem::path FindAssetsDir(const InstallLayout& layout);
std::filesystem::path FindContentDir(const InstallLayout& layout);

}  // namespace engine
