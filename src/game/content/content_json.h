#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/content_tables.h"

namespace Varnel {

// The generated content tables on disk: one JSON file per asset (layout in
// assets/README.md). Members keep their order, dictionaries their authored order.
struct ContentFiles {
    static constexpr const char* ELEMENTS = "elements.json";
    static constexpr const char* RECIPES_USED_IN = "recipes_used_in.json";
    static constexpr const char* RECIPES_CREATED_BY = "recipes_created_by.json";
    static constexpr const char* CHALLENGE_LEVELS = "challenge_levels.json";
    static constexpr const char* HOTCRAFT_ELEMENTS = "hotcraft_elements.json";
    static constexpr const char* HOTCRAFT_LEVELS = "hotcraft_levels.json";

    static std::vector<std::string> All();
};

// Writes the six files into `dir` (created when missing). False with an error logged when
// a file cannot be written.
bool WriteContentTables(const ContentTables& tables, const std::filesystem::path& dir);

// The largest content file read: the tables are a few megabytes, and a bigger file is a
// broken or hostile one that must not cost the memory of parsing it.
inline constexpr std::size_t kMaxContentFileBytes = 64 * 1024 * 1024;

// Reads the six files from `dir`. A file that is missing, too large or unreadable is
// logged and its table is left empty (never partly filled); the result is then false,
// and start-up stops before anything is saved.
bool LoadContentTables(const std::filesystem::path& dir, ContentTables& tables);

}  // namespace Varnel
