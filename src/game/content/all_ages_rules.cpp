#include "game/content/all_ages_rules.h"

#include <set>
#include <unordered_map>

namespace Varnel {
namespace {

std::string Describe(const AllAgesEntry& entry) {
    std::string words;
    for (const std::string& word : entry.words) {
        words += (words.empty() ? "" : " ") + word;
    }
    return "'" + words + "' (" + entry.reason + ")";
}

template <class Visit>
void ForEachElement(const ContentModel& model, Visit visit) {
    for (const ModelElement& element : model.elements) {
        visit(element, std::string());
    }
    for (const ModelHotTheme& theme : model.themes) {
        for (const ModelElement& element : theme.elements) {
            visit(element, theme.themeName);
        }
    }
}

bool StartsLowercase(std::string_view part) {
    return !part.empty() && part.front() >= 'a' && part.front() <= 'z' && part != "o'";
}

}  // namespace

void CheckAllAgesNames(const ContentModel& model, ContentDiagnostics& diagnostics) {
    ForEachElement(model, [&](const ModelElement& element, const std::string& theme) {
        const AllAgesEntry* entry = model.allAges.EntryFor(element.name);
        if (entry && entry->rule == AllAgesRule::Blocked) {
            diagnostics.Error(element.where, element.id,
                              (theme.empty() ? "" : theme + ": ") + element.name +
                                  " is not fit for all ages: " + Describe(*entry) +
                                  "; rename or rework it");
        }
    });
}

void CheckChallengeSpotlight(const ContentModel& model, ContentDiagnostics& diagnostics) {
    std::unordered_map<std::string, const ModelElement*> byId;
    for (const ModelElement& element : model.elements) {
        byId.emplace(element.id, &element);
    }
    for (const ModelChallengeLevel& level : model.levels) {
        std::set<std::string> ids(level.data.elementIdList.begin(), level.data.elementIdList.end());
        for (const RecipeElement& step : level.data.HintStepList) {
            ids.insert(step.ElementList.begin(), step.ElementList.end());
        }
        ids.insert(level.data.targetElementId);
        for (const std::string& id : ids) {
            const auto found = byId.find(id);
            const AllAgesEntry* entry =
                found == byId.end() ? nullptr : model.allAges.EntryFor(found->second->name);
            if (entry) {
                diagnostics.Warning(level.where, std::to_string(level.data.level),
                                    found->second->name + " is kept with care " + Describe(*entry) +
                                        "; a challenge level leaves it out");
            }
        }
    }
}

void CheckNameCapitals(const ContentModel& model, ContentDiagnostics& diagnostics) {
    ForEachElement(model, [&](const ModelElement& element, const std::string& theme) {
        std::string part;
        bool lowercase = false;
        for (const char c : element.name + " ") {
            if (c == ' ' || c == '-') {
                lowercase = lowercase || StartsLowercase(part);
                part.clear();
            } else {
                part += c;
            }
        }
        if (lowercase) {
            diagnostics.Warning(element.where, element.id,
                                (theme.empty() ? "" : theme + ": ") + element.name +
                                    ": every word of a name starts with a capital, after a "
                                    "hyphen too (X-Ray, Yo-Yo, Jack-o'-Lantern)");
        }
    });
}

}  // namespace Varnel
