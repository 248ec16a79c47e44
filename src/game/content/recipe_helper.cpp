/*
 * Reads recipe strings in place, cutting them at ';' into entries and at ',' into fields without
 * building temporary strings. A pair lookup fetches the string of its first id and scans for the
 * first entry naming both ids, while the visitor walks a whole string for callers that want every
 * entry. Whether a found result counts as a combination is a separate test.
 */
#include "game/content/recipe_helper.h"

namespace Varnel::RecipeHelper {
namespace {

std::optional<std::string_view> Lookup(std::string_view elementId, const RecipeDic& recipeDic) {
    const auto found = recipeDic.find(elementId);
    if (found == recipeDic.end()) {
        return std::nullopt;
    }
    return std::string_view(found->second);
}

// piece starts with a + "," + b + "," (ordinal), without building the prefix.
bool StartsWithPair(std::string_view piece, std::string_view a, std::string_view b) {
    // The 2 counts both commas: for B and C a piece needs at least 4 characters, so "B,C" fails
    // here and the indexing below stays in bounds.
    const std::size_t length = a.size() + b.size() + 2;
    return piece.size() >= length && piece.compare(0, a.size(), a) == 0 && piece[a.size()] == ',' &&
           piece.compare(a.size() + 1, b.size(), b) == 0 && piece[a.size() + 1 + b.size()] == ',';
}

// Field `index` (from 0) of a ',' separated piece; empty when the piece is shorter.
std::string_view Field(std::string_view piece, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = piece.find(',', start);
        if (comma == std::string_view::npos) {
            return {};
        }
        start = comma + 1;
    }
    // With no further comma, find returns npos and substr clamps the count to the end. Field 2 of
    // "B,C,D" starts at position 4 and gives "D".
    return piece.substr(start, piece.find(',', start) - start);
}

}  // namespace

std::optional<std::string_view> GetRecipeUsedIn(std::string_view elementId,
                                                const RecipeDic& recipeDic) {
    return Lookup(elementId, recipeDic);
}

std::optional<std::string_view> GetRecipeCreatedBy(std::string_view elementId,
                                                   const RecipeDic& recipeDic) {
    return Lookup(elementId, recipeDic);
}

std::optional<std::string> GetRecipeResult(std::string_view id1, std::string_view id2,
                                           const RecipeDic& recipeDic) {
    const std::optional<std::string_view> recipes = GetRecipeUsedIn(id1, recipeDic);
    if (!recipes) {
        return std::nullopt;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = recipes->find(';', start);
        const std::string_view piece = recipes->substr(start, end - start);
        // The first match decides, even when its result is empty or NO_COMBINATION_ID; later
        // entries for the same pair are not tried.
        if (StartsWithPair(piece, id1, id2) || StartsWithPair(piece, id2, id1)) {
            return std::string(Field(piece, 2));
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        start = end + 1;
    }
}

bool IsCombination(std::optional<std::string_view> result) {
    return result && !result->empty() && *result != NO_COMBINATION_ID;
}

void ForEachRecipeEntry(std::string_view recipes,
                        const std::function<void(const RecipeEntry&)>& visit) {
    std::size_t start = 0;
    // The <= admits the empty piece after a trailing ';', which has no commas and is skipped.
    while (start <= recipes.size()) {
        const std::size_t end = recipes.find(';', start);
        const std::string_view piece = recipes.substr(start, end - start);
        const std::size_t comma1 = piece.find(',');
        const std::size_t comma2 =
            comma1 == std::string_view::npos ? comma1 : piece.find(',', comma1 + 1);
        // Two commas are enough, so "B,C," is visited with an empty result.
        if (comma2 != std::string_view::npos) {
            // The views point into the caller's string; visit must copy what it keeps longer than
            // that.
            visit(RecipeEntry{piece.substr(0, comma1),
                              piece.substr(comma1 + 1, comma2 - comma1 - 1), Field(piece, 2)});
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
}

}  // namespace Varnel::RecipeHelper
