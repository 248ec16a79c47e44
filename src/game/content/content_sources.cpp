/*
 * Loads the content files of a directory whole into memory, each as its path and text or as
 * nothing. Loading reports no failure itself: the caller asks Missing, which names the absent
 * files among the six required ones and leaves the three optional ones out.
 */
#include "game/content/content_sources.h"

#include <fstream>
#include <sstream>

namespace Varnel {

// Binary mode keeps the bytes as stored, line endings included. An empty file gives an empty
// string, not nothing, so it does not count as missing.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ContentSources::Missing() const {
    std::vector<std::string> missing;
    // Holds pointers to the members so that checking them copies no file text.
    const std::pair<const std::optional<TsvSource>*, const char*> files[] = {
        {&elements, ELEMENTS},
        {&recipes, RECIPES},
        {&challengeLevels, CHALLENGE_LEVELS},
        {&hotcraftElements, HOTCRAFT_ELEMENTS},
        {&hotcraftRecipes, HOTCRAFT_RECIPES},
        {&hotcraftLevels, HOTCRAFT_LEVELS}};
    for (const auto& [source, name] : files) {
        if (!*source) {
            missing.emplace_back(name);
        }
    }
    return missing;
}

ContentSources LoadContentSources(const std::filesystem::path& dir) {
    auto load = [&dir](const char* name) -> std::optional<TsvSource> {
        const std::filesystem::path path = dir / name;
        std::optional<std::string> text = ReadTextFile(path);
        if (!text) {
            return std::nullopt;
        }
        // The path travels with the text so that later messages can name the file.
        return TsvSource{path.string(), std::move(*text)};
    };
    ContentSources sources;
    sources.elements = load(ContentSources::ELEMENTS);
    sources.recipes = load(ContentSources::RECIPES);
    sources.challengeLevels = load(ContentSources::CHALLENGE_LEVELS);
    sources.hotcraftElements = load(ContentSources::HOTCRAFT_ELEMENTS);
    sources.hotcraftRecipes = load(ContentSources::HOTCRAFT_RECIPES);
    sources.hotcraftLevels = load(ContentSources::HOTCRAFT_LEVELS);
    sources.elementMarks = load(ContentSources::ELEMENT_MARKS);
    sources.allAges = load(ContentSources::ALL_AGES);
    sources.hotcraftMarks = load(ContentSources::HOTCRAFT_MARKS);
    return sources;
}

}  // namespace Varnel
