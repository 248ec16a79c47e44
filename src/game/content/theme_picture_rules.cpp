/*
 * Indexes the main catalogue by lowercased name, then walks the themes and holds each element
 * against the earlier ones of its theme and against its namesake in that index. Findings leave as
 * warnings through the diagnostics; the model is only read, so the maps can keep plain pointers
 * into it.
 */
#include "game/content/theme_picture_rules.h"

#include <map>
#include <unordered_map>

namespace Varnel {
namespace {

// Folds A to Z alone, independent of locale; accented letters keep their case, so names differing
// there do not match.
std::string Lowercase(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    return text;
}

}  // namespace

void CheckThemePictures(const ContentModel& model, ContentDiagnostics& diagnostics) {
    std::unordered_map<std::string, const ModelElement*> mainByName;
    for (const ModelElement& element : model.elements) {
        // emplace keeps the first element when two names fold to one key.
        mainByName.emplace(Lowercase(element.name), &element);
    }
    for (const ModelHotTheme& theme : model.themes) {
        std::map<int, const ModelElement*> firstWith;
        for (const ModelElement& element : theme.elements) {
            // With pictures 4, 7, 4 the third emplace fails and `first` is the entry of the first
            // element, which the warning names.
            const auto [first, isNew] = firstWith.emplace(element.symbolIndex, &element);
            if (!isNew) {
                diagnostics.Warning(element.where, element.id,
                                    theme.themeName + ": " + element.name + " shares its picture " +
                                        element.emoji + " with " + first->second->name +
                                        "; every element of a theme needs a picture of its own");
            }
            const auto main = mainByName.find(Lowercase(element.name));
            if (main != mainByName.end() && main->second->symbolIndex != element.symbolIndex &&
                !element.markedVariant) {
                diagnostics.Warning(element.where, element.id,
                                    theme.themeName + ": " + element.name + " is drawn " +
                                        element.emoji + " here but " + main->second->emoji +
                                        " in the main catalogue; use that picture or mark it a "
                                        "themed variant");
            }
        }
    }
}

}  // namespace Varnel
