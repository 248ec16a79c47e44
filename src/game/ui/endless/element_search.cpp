/*
 * Filters lists of element ids by name, ignoring the case of ASCII letters. The search functions
 * share one rule: empty text returns the whole list, and any other text keeps the ids whose name
 * contains it, in their original order.
 */
#include "game/ui/endless/element_search.h"

#include <algorithm>

#include "game/playfield/game_manager.h"

namespace Varnel {
namespace {

// Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters stay intact and accented
// letters match only in the same case.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
    return lowered;
}

// Whether `name` contains the lowered needle, ignoring the case of ASCII letters.
bool NameMatches(std::string_view name, const std::string& needle) {
    return Lowered(name).find(needle) != std::string::npos;
}

}  // namespace

std::vector<std::string> AllUnlockedIds(const ElementSaveDataDic& unlocked) {
    std::vector<std::string> ids;
    ids.reserve(unlocked.size());
    for (const auto& [id, entry] : unlocked) {
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> SearchUnlockedIds(const ElementSaveDataDic& unlocked,
                                           std::string_view text) {
    if (text.empty()) {
        return AllUnlockedIds(unlocked);
    }
    // Lowered once here, since NameMatches expects a needle that is already lowered.
    const std::string needle = Lowered(text);
    std::vector<std::string> ids;
    for (const auto& [id, entry] : unlocked) {
        if (NameMatches(entry.name, needle)) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The view returned by `nameOf` only has to last until NameMatches has copied it. Repeated ids are
// kept.
std::vector<std::string> SearchIdsByName(
    const std::vector<std::string>& ids,
    const std::function<std::string_view(const std::string& id)>& nameOf, std::string_view text) {
    if (text.empty()) {
        return ids;
    }
    const std::string needle = Lowered(text);
    std::vector<std::string> found;
    for (const std::string& id : ids) {
        if (NameMatches(nameOf(id), needle)) {
            found.push_back(id);
        }
    }
    return found;
}

std::vector<std::string> SearchIdsByCurrentNames(const std::vector<std::string>& ids,
                                                 const GameManager& manager,
                                                 std::string_view text) {
    return SearchIdsByName(
        ids,
        [&manager](const std::string& id) -> std::string_view {
            const ElementInfo* info = manager.GetElementInfo(id);
            // An id unknown to the manager gets an empty name, which no non-empty text matches, so
            // a search drops it. Empty text returns it, as names are not looked up then.
            return info ? std::string_view(info->name) : std::string_view();
        },
        text);
}

}  // namespace Varnel
