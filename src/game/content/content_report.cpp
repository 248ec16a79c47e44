#include "game/content/content_report.h"

#include <map>
#include <unordered_map>

#include "game/content/crafting_closure.h"
#include "game/content/define.h"
#include "game/content/tier_group.h"

namespace Varnel {
namespace {

using Json = nlohmann::ordered_json;

Json TierHistograms(const ContentModel& model) {
    std::map<int, int> tiers;
    std::map<int, int> groups;
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        groups[group] = 0;
    }
    for (const ModelElement& element : model.elements) {
        ++tiers[element.tier];
        if (const auto group = TierGroupOf(element.tier)) {
            ++groups[*group];
        }
    }
    Json tierJson = Json::object();
    for (const auto& [tier, count] : tiers) {
        tierJson[std::to_string(tier)] = count;
    }
    Json groupJson = Json::object();
    for (const auto& [group, count] : groups) {
        groupJson[std::to_string(group)] = count;
    }
    return Json{{"tiers", tierJson}, {"tierGroups", groupJson}};
}

Json DeepestChain(const ContentModel& model) {
    std::unordered_map<std::string, std::string> names;
    for (const ModelElement& element : model.elements) {
        names.emplace(element.id, element.name);
    }
    const CraftingRounds rounds = CraftFrom(Define::TIER_1_ELEMENTS, model.recipes);
    const ModelElement* deepest = nullptr;
    int depth = 0;
    for (const ModelElement& element : model.elements) {
        const auto found = rounds.find(element.id);
        if (found != rounds.end() && found->second.round > depth) {
            deepest = &element;
            depth = found->second.round;
        }
    }
    if (!deepest) {
        return Json{{"depth", 0}, {"element", ""}, {"steps", Json::array()}};
    }
    // Walk back along the ingredient made in the later round.
    std::vector<std::string> steps;
    for (const ModelRecipe* recipe = rounds.at(deepest->id).recipe; recipe;) {
        steps.insert(steps.begin(), names[recipe->first] + " + " + names[recipe->second] + " = " +
                                        names[recipe->result]);
        const CraftedStep& a = rounds.at(recipe->first);
        const CraftedStep& b = rounds.at(recipe->second);
        recipe = a.round >= b.round ? a.recipe : b.recipe;
    }
    return Json{
        {"depth", depth}, {"element", deepest->name}, {"id", deepest->id}, {"steps", steps}};
}

}  // namespace

Json ContentReport(const ContentModel& model) {
    Json report;
    report["elements"] = model.elements.size();
    report["recipes"] = model.recipes.size();
    report["challengeLevels"] = model.levels.size();
    report["hotCraftThemes"] = model.themes.size();
    const Json histograms = TierHistograms(model);
    report["tiers"] = histograms["tiers"];
    report["tierGroups"] = histograms["tierGroups"];
    report["deepestChain"] = DeepestChain(model);
    return report;
}

}  // namespace Varnel
