/*
 * Condenses a content model into one ordered JSON object, then prints selected figures from that
 * object as lines of text. ContentReport fills the top level from the helpers here and adds the
 * hot craft and level sections made elsewhere. ContentReportText never sees the model: it reads
 * the JSON by key, so a key renamed on one side must be renamed on the other. Counts are gathered
 * in maps sorted by number and copied out in that order, which the ordered JSON keeps.
 */
#include "game/content/content_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <unordered_map>

#include "game/content/catalogue_stats.h"
#include "game/content/crafting_closure.h"
#include "game/content/define.h"
#include "game/content/hot_craft_rules.h"
#include "game/content/level_difficulty.h"
#include "game/content/tier_group.h"

namespace Varnel {
namespace {

using Json = nlohmann::ordered_json;

// Prints with a fixed number of decimals, so 12.345 with 1 decimal gives "12.3". Longer text is
// cut at 31 characters, ample for the means and percentages printed here.
std::string FixedPoint(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

Json TierHistograms(const ContentModel& model) {
    std::map<int, int> tiers;
    std::map<int, int> groups;
    // Every band starts at 0 so that an empty one still appears in the report. The tier map is not
    // seeded and lists only tiers in use.
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        groups[group] = 0;
    }
    for (const ModelElement& element : model.elements) {
        ++tiers[element.tier];
        // An element whose tier belongs to no band counts under its tier alone, so the band counts
        // may add up to less than the catalogue.
        if (const auto group = TierGroupOf(element.tier)) {
            ++groups[*group];
        }
    }
    Json tierJson = Json::object();
    // Keys become text only here, after sorting as numbers; sorted as text, "10" would come before
    // "2".
    for (const auto& [tier, count] : tiers) {
        tierJson[std::to_string(tier)] = count;
    }
    Json groupJson = Json::object();
    for (const auto& [group, count] : groups) {
        groupJson[std::to_string(group)] = count;
    }
    return Json{{"tiers", tierJson}, {"tierGroups", groupJson}};
}

// Takes the crafting round of every element reachable from the starting elements, picks the
// highest, and follows its recipes back to the start. Elements that cannot be reached have no
// round and are passed over.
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
        // The strict comparison lets the first element in catalogue order win a tie, and never
        // picks one whose round is 0.
        if (found != rounds.end() && found->second.round > depth) {
            deepest = &element;
            depth = found->second.round;
        }
    }
    // Nothing was crafted, so there is no element to trace. This form carries no "id" key, but has
    // the "depth" and "element" that the text report reads.
    if (!deepest) {
        return Json{{"depth", 0}, {"element", ""}, {"steps", Json::array()}};
    }
    // Walk back along the ingredient made in the later round.
    std::vector<std::string> steps;
    // Ends at an element that has no recipe of its own. Each step goes in at the front because the
    // walk runs backwards, so the list reads from the earliest craft to the deepest element.
    for (const ModelRecipe* recipe = rounds.at(deepest->id).recipe; recipe;) {
        steps.insert(steps.begin(), names[recipe->first] + " + " + names[recipe->second] + " = " +
                                        names[recipe->result]);
        const CraftedStep& a = rounds.at(recipe->first);
        const CraftedStep& b = rounds.at(recipe->second);
        // With ingredients from rounds 2 and 4 the walk goes on with the one from round 4; on
        // equal rounds it takes the first ingredient.
        recipe = a.round >= b.round ? a.recipe : b.recipe;
    }
    return Json{
        {"depth", depth}, {"element", deepest->name}, {"id", deepest->id}, {"steps", steps}};
}

// Counts per bucket "0", "1", ... "5+" of a per-element figure, with its mean.
Json Distribution(const ContentModel& model, const std::unordered_map<std::string, int>& values) {
    constexpr int TOP_BUCKET = 5;
    std::map<int, int> buckets;
    for (int bucket = 0; bucket <= TOP_BUCKET; ++bucket) {
        buckets[bucket] = 0;
    }
    double sum = 0;
    for (const ModelElement& element : model.elements) {
        // Every element needs an entry in the figures, zero included, because at() throws on a
        // missing id.
        const int value = values.at(element.id);
        // A figure of 7 lands in bucket 5, printed as "5+", while the sum takes the full 7, so the
        // mean is not capped.
        ++buckets[std::min(value, TOP_BUCKET)];
        sum += value;
    }
    Json counts = Json::object();
    for (const auto& [bucket, count] : buckets) {
        counts[bucket == TOP_BUCKET ? "5+" : std::to_string(bucket)] = count;
    }
    const double mean = model.elements.empty() ? 0.0 : sum / model.elements.size();
    // Rounds to two decimals: 2.3456 becomes 234.56, then 235, then 2.35.
    return Json{{"mean", std::round(mean * 100.0) / 100.0}, {"counts", counts}};
}

// Counts the elements that no recipe uses. The marked ones are a part of the total, not an
// addition to it, and an element outside the bands is in the total only.
Json DeadEndsByBand(const ContentModel& model, const CatalogueStats& stats) {
    std::map<int, int> groups;
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        groups[group] = 0;
    }
    int marked = 0;
    int total = 0;
    for (const ModelElement& element : model.elements) {
        if (stats.usesOf.at(element.id) > 0) {
            continue;
        }
        ++total;
        marked += element.markedFinal ? 1 : 0;
        if (const auto group = TierGroupOf(element.tier)) {
            ++groups[*group];
        }
    }
    Json bands = Json::object();
    for (const auto& [group, count] : groups) {
        bands[std::to_string(group)] = count;
    }
    return Json{{"total", total}, {"markedFinal", marked}, {"byTierGroup", bands}};
}

Json TopIngredients(const ContentModel& model, const CatalogueStats& stats) {
    constexpr std::size_t SHOWN = 10;
    std::vector<const ModelElement*> byUse;
    for (const ModelElement& element : model.elements) {
        byUse.push_back(&element);
    }
    // A stable sort keeps equally used elements in catalogue order, so the same content gives the
    // same list.
    std::stable_sort(byUse.begin(), byUse.end(), [&stats](const auto* a, const auto* b) {
        return stats.usesOf.at(a->id) > stats.usesOf.at(b->id);
    });
    // Growing the list to ten would add null pointers, which the loop below would dereference; a
    // short catalogue therefore keeps its own size.
    byUse.resize(std::min(byUse.size(), SHOWN));
    Json top = Json::array();
    for (const ModelElement* element : byUse) {
        const int uses = stats.usesOf.at(element->id);
        // Part of all recipes that use the element: 30 of 400 gives 0.075, which the text shows as
        // 7.5%.
        const double share = model.recipes.empty() ? 0.0 : double(uses) / model.recipes.size();
        top.push_back(Json{{"name", element->name},
                           {"recipes", uses},
                           {"share", std::round(share * 10000.0) / 10000.0}});
    }
    return top;
}

// Computes the catalogue statistics once and hands them to every helper that needs them, so all
// balance figures rest on the same numbers.
Json Balance(const ContentModel& model, const EmojiSheet& sheet) {
    const CatalogueStats stats = ComputeCatalogueStats(model);
    Json composed = Json::array();
    for (const ModelElement* element : ComposedPictures(model, sheet)) {
        composed.push_back(element->name);
    }
    Json pairChance = Json::object();
    for (const int found : REPORT_PAIR_CHANCE_FOUND) {
        const double chance = PairSuccessChance(model, stats, found);
        pairChance[std::to_string(found)] = std::round(chance * 1000.0) / 1000.0;
    }
    Json landmarks = Json::object();
    for (const char* name : REPORT_LANDMARKS) {
        for (const ModelElement& element : model.elements) {
            // A landmark that is not in the catalogue, or has no generation, is left out instead
            // of being shown as 0.
            if (element.name == name && stats.generation.contains(element.id)) {
                landmarks[name] = stats.generation.at(element.id);
            }
        }
    }
    Json shared = Json::array();
    for (const auto& [index, elements] : stats.sharedPictures) {
        Json names = Json::array();
        for (const ModelElement* element : elements) {
            names.push_back(element->name);
        }
        shared.push_back(names);
    }
    return Json{{"distinctPictures", stats.distinctPictures},
                {"sharedPictures", shared},
                {"composedPictures", composed.size()},
                {"composedElements", composed},
                {"recipesPerElement", Distribution(model, stats.recipesFor)},
                {"usesPerElement", Distribution(model, stats.usesOf)},
                {"deadEnds", DeadEndsByBand(model, stats)},
                {"topIngredients", TopIngredients(model, stats)},
                {"pairChance", pairChance},
                {"landmarkGenerations", landmarks}};
}

}  // namespace

Json ContentReport(const ContentModel& model, const EmojiSheet& sheet) {
    Json report;
    report["elements"] = model.elements.size();
    report["recipes"] = model.recipes.size();
    report["challengeLevels"] = model.levels.size();
    report["hotCraftThemes"] = model.themes.size();
    const Json histograms = TierHistograms(model);
    // The two histograms come from one pass over the elements and are lifted to the top level
    // here.
    report["tiers"] = histograms["tiers"];
    report["tierGroups"] = histograms["tierGroups"];
    report["deepestChain"] = DeepestChain(model);
    report["balance"] = Balance(model, sheet);
    report["hotCraft"] = HotCraftReport(model);
    report["levels"] = LevelDifficultyReport(model);
    return report;
}

// Expects a report with the full set of keys ContentReport writes, since reading a missing key
// from a const JSON object is not allowed. Tier histograms, chain steps and the hot craft section
// stay in the JSON only.
std::string ContentReportText(const Json& report) {
    std::ostringstream out;
    const Json& balance = report["balance"];
    auto buckets = [](const Json& distribution) {
        // Gives text such as "mean 2.35 (0: 4, 1: 10, 2: 6)", with the buckets in stored order.
        std::string text = "mean " + FixedPoint(distribution["mean"].get<double>(), 2) + " (";
        bool first = true;
        for (const auto& [bucket, count] : distribution["counts"].items()) {
            text += (first ? "" : ", ") + bucket + ": " + std::to_string(count.get<int>());
            first = false;
        }
        return text + ")";
    };
    out << report["elements"] << " elements, " << report["recipes"] << " recipes, "
        << report["challengeLevels"] << " challenge levels, " << report["hotCraftThemes"]
        << " hot craft themes\n";
    // Strings are taken out with get because a JSON string streamed directly would print with its
    // quotes; numbers can be streamed as they are.
    out << "deepest chain: " << report["deepestChain"]["depth"] << " rounds ("
        << report["deepestChain"]["element"].get<std::string>() << ")\n";
    out << "pictures: " << balance["distinctPictures"] << " distinct, "
        << balance["composedPictures"] << " composed, " << balance["sharedPictures"].size()
        << " shared\n";
    out << "recipes per element: " << buckets(balance["recipesPerElement"]) << "\n";
    out << "uses per element: " << buckets(balance["usesPerElement"]) << "\n";
    const Json& dead = balance["deadEnds"];
    out << "dead ends: " << dead["total"] << " (" << dead["markedFinal"]
        << " marked final); by tier band";
    for (const auto& [band, count] : dead["byTierGroup"].items()) {
        out << " " << band << ":" << count.get<int>();
    }
    out << "\nmost used ingredients:";
    for (const Json& top : balance["topIngredients"]) {
        out << " " << top["name"].get<std::string>() << " " << top["recipes"] << " ("
            << FixedPoint(top["share"].get<double>() * 100.0, 1) << "%)";
    }
    out << "\nchance a random pair of the first N finds makes something:";
    for (const auto& [found, chance] : balance["pairChance"].items()) {
        out << " N=" << found << " " << FixedPoint(chance.get<double>() * 100.0, 1) << "%";
    }
    out << "\nlandmark generations:";
    for (const auto& [name, generation] : balance["landmarkGenerations"].items()) {
        out << " " << name << " " << generation.get<int>();
    }
    out << "\nchallenge levels (hint steps / shortest route / odds a random starting pair makes "
           "something):\n";
    for (const Json& level : report["levels"]) {
        // Null stands for a level without a known route and prints as "none", which keeps it apart
        // from a route of 0 steps.
        const Json& shortest = level["shortestSteps"];
        out << "  " << level["level"] << " " << level["target"].get<std::string>() << ": "
            << level["hintSteps"] << " / "
            << (shortest.is_null() ? std::string("none") : std::to_string(shortest.get<int>()))
            << " / " << FixedPoint(level["pairOdds"].get<double>() * 100.0, 0) << "%\n";
    }
    return out.str();
}

}  // namespace Varnel
