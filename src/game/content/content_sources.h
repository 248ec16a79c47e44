#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/content/tsv_reader.h"

namespace Varnel {

// The authored TSV files of assets/content/ (format in assets/README.md). A file that is
// not there is nothing.
struct ContentSources {
    static constexpr const char* ELEMENTS = "elements.tsv";
    static constexpr const char* RECIPES = "recipes.tsv";
    static constexpr const char* CHALLENGE_LEVELS = "challenge_levels.tsv";
    static constexpr const char* HOTCRAFT_ELEMENTS = "hotcraft_elements.tsv";
    static constexpr const char* HOTCRAFT_RECIPES = "hotcraft_recipes.tsv";
    static constexpr const char* HOTCRAFT_LEVELS = "hotcraft_levels.tsv";
    static constexpr const char* ELEMENT_MARKS = "element_marks.tsv";
    static constexpr const char* ALL_AGES = "all_ages.tsv";
    static constexpr const char* HOTCRAFT_MARKS = "hotcraft_marks.tsv";

    std::optional<TsvSource> elements;
    std::optional<TsvSource> recipes;
    std::optional<TsvSource> challengeLevels;
    std::optional<TsvSource> hotcraftElements;
    std::optional<TsvSource> hotcraftRecipes;
    std::optional<TsvSource> hotcraftLevels;
    // Optional: elements the designer exempts from the balance rules, on purpose.
    std::optional<TsvSource> elementMarks;
    // Optional: the words no name may hold, and those kept with care (the all-ages policy).
    std::optional<TsvSource> allAges;
    // Optional: theme elements drawn their own way on purpose (themed variants).
    std::optional<TsvSource> hotcraftMarks;

    // Names of the files that were not found, in the order above.
    std::vector<std::string> Missing() const;
};

// Reads every source file of `dir`; diagnostics name each file as `dir / name`.
ContentSources LoadContentSources(const std::filesystem::path& dir);

// The whole text of a file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace Varnel
