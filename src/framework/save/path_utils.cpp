/*
 * Builds the save folder's path below the engine's data directory and calls EnsureDir on it only
 * when autoCreate asks.
 */
#include "framework/save/path_utils.h"

#include "engine/paths.h"

namespace Korvane {

std::filesystem::path PathUtils::GetDataPath() {
    return engine::Paths::DataDir();
}

std::filesystem::path PathUtils::GetSaveFolderPath(bool autoCreate) {
    std::filesystem::path folder = GetDataPath() / "Save";
    if (autoCreate) {
        engine::Paths::EnsureDir(folder);
    }
    return folder;
}

}  // namespace Korvane
