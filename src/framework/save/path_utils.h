#pragma once

#include <filesystem>

namespace Korvane {

// Where the save files live.
class PathUtils {
  public:
    // The application's persistent data folder.
    static std::filesystem::path GetDataPath();
    // GetDataPath() / "Save"; created when `autoCreate` is set and it is missing.
    static std::filesystem::path GetSaveFolderPath(bool autoCreate);
};

}  // namespace Korvane
