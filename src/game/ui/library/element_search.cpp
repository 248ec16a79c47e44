/*
 * Finds unlocked elements by saved name: the typed text and the names are both lowered, then
 * compared by substring, and matches keep the order in which the dictionary is walked.
 */
#include "game/ui/library/element_search.h"

#include <algorithm>
#include <cctype>

namespace Varnel {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, so bytes above 127 must pass as unsigned
    // char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::vector<std::string> SearchUnlocked(const ElementSaveDataDic& unlocked, std::string_view text) {
    const std::string needle = Lower(text);
    std::vector<std::string> ids;
    for (const auto& [id, data] : unlocked) {
        if (needle.empty() || Lower(data.name).find(needle) != std::string::npos) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace Varnel
