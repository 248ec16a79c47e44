#include "game/content/content_json.h"

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/files/file_system.h"
#include "engine/log.h"
#include "engine/paths.h"

namespace Varnel {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const ElementInfo& info) {
    return Json{{"symbolIndex", info.symbolIndex}, {"name", info.name}, {"tier", info.tier}};
}

ElementInfo ElementInfoFromJson(const Json& json) {
    return ElementInfo{json.at("symbolIndex").get<int>(), json.at("name").get<std::string>(),
                       json.at("tier").get<int>()};
}

Json ToJson(const ElementData& data) {
    Json dic = Json::object();
    for (const auto& [id, info] : data.elementDic) {
        dic[id] = ToJson(info);
    }
    return Json{{"elementDic", dic}};
}

ElementData ElementDataFromJson(const Json& json) {
    ElementData data;
    for (const auto& [id, info] : json.at("elementDic").items()) {
        data.elementDic.insert_or_assign(id, ElementInfoFromJson(info));
    }
    return data;
}

Json ToJson(const RecipeDic& dic) {
    Json json = Json::object();
    for (const auto& [id, recipes] : dic) {
        json[id] = recipes;
    }
    return json;
}

RecipeDic RecipeDicFromJson(const Json& json) {
    RecipeDic dic;
    for (const auto& [id, recipes] : json.items()) {
        dic.insert_or_assign(id, recipes.get<std::string>());
    }
    return dic;
}

std::vector<std::string> StringsFromJson(const Json& json) {
    return json.get<std::vector<std::string>>();
}

Json ToJson(const MinigameConfigData& row) {
    Json steps = Json::array();
    for (const RecipeElement& step : row.HintStepList) {
        steps.push_back(Json{{"ElementList", step.ElementList}});
    }
    return Json{{"level", row.level},
                {"targetElementId", row.targetElementId},
                {"elementIdList", row.elementIdList},
                {"HintStepList", steps},
                {"targetElementName", row.targetElementName},
                {"elementListString", row.elementListString},
                {"HintElementListString", row.HintElementListString}};
}

MinigameConfigData MinigameRowFromJson(const Json& json) {
    MinigameConfigData row;
    row.level = json.at("level").get<int>();
    row.targetElementId = json.at("targetElementId").get<std::string>();
    row.elementIdList = StringsFromJson(json.at("elementIdList"));
    for (const Json& step : json.at("HintStepList")) {
        row.HintStepList.push_back(RecipeElement{StringsFromJson(step.at("ElementList"))});
    }
    row.targetElementName = json.value("targetElementName", "");
    row.elementListString = json.value("elementListString", "");
    row.HintElementListString = json.value("HintElementListString", "");
    return row;
}

Json ToJson(const HotModeElementConfigData& row) {
    return Json{
        {"Id", row.Id}, {"ImageName", row.ImageName}, {"Name", row.Name}, {"Tier", row.Tier}};
}

HotModeElementConfigData HotElementRowFromJson(const Json& json) {
    return HotModeElementConfigData{json.at("Id").get<std::string>(), json.value("ImageName", ""),
                                    json.at("Name").get<std::string>(), json.at("Tier").get<int>()};
}

Json ToJson(const HotModeLevelConfigData& row) {
    return Json{{"Id", row.Id},
                {"ThemeName", row.ThemeName},
                {"HomeElementList", row.HomeElementList},
                {"IngameElementList", row.IngameElementList},
                {"StartElementList", row.StartElementList},
                {"RecipeUsedInData", ToJson(row.RecipeUsedInData)},
                {"RecipeCreatedByData", ToJson(row.RecipeCreatedByData)},
                {"UnlockPrice", row.UnlockPrice},
                {"ThemeSprite", row.ThemeSprite},
                {"HomeElementListString", row.HomeElementListString},
                {"IngameElementListString", row.IngameElementListString},
                {"StartElementListString", row.StartElementListString},
                {"ThemeColors", row.ThemeColors}};
}

HotModeLevelConfigData HotLevelRowFromJson(const Json& json) {
    HotModeLevelConfigData row;
    row.Id = json.at("Id").get<int>();
    row.ThemeName = json.at("ThemeName").get<std::string>();
    row.HomeElementList = StringsFromJson(json.at("HomeElementList"));
    row.IngameElementList = StringsFromJson(json.at("IngameElementList"));
    row.StartElementList = StringsFromJson(json.at("StartElementList"));
    row.RecipeUsedInData = RecipeDicFromJson(json.at("RecipeUsedInData"));
    row.RecipeCreatedByData = RecipeDicFromJson(json.at("RecipeCreatedByData"));
    row.UnlockPrice = json.at("UnlockPrice").get<int>();
    row.ThemeSprite = json.value("ThemeSprite", 0);
    row.HomeElementListString = json.value("HomeElementListString", "");
    row.IngameElementListString = json.value("IngameElementListString", "");
    row.StartElementListString = json.value("StartElementListString", "");
    if (json.contains("ThemeColors")) {
        row.ThemeColors = StringsFromJson(json.at("ThemeColors"));
    }
    return row;
}

template <class Row>
Json RowsToJson(const std::vector<Row>& rows) {
    Json json = Json::array();
    for (const Row& row : rows) {
        json.push_back(ToJson(row));
    }
    return json;
}

template <class Row>
std::vector<Row> RowsFromJson(const Json& json, Row (*read)(const Json&)) {
    std::vector<Row> rows;
    for (const Json& row : json) {
        rows.push_back(read(row));
    }
    return rows;
}

Json ElementsToJson(const ElementDataSO& table) {
    Json groups = Json::object();
    for (const auto& [group, count] : table.TierGroupDict()) {
        groups[std::to_string(group)] = count;
    }
    return Json{{"_elementCount", table.ElementCount()},
                {"_tierGroupDict", groups},
                {"_elementData", ToJson(table.ElementData())}};
}

ElementDataSO ElementsFromJson(const Json& json) {
    TierGroupDic groups;
    for (const auto& [group, count] : json.at("_tierGroupDict").items()) {
        groups.insert_or_assign(std::stoi(group), count.get<int>());
    }
    return ElementDataSO(json.at("_elementCount").get<int>(),
                         ElementDataFromJson(json.at("_elementData")), std::move(groups));
}

bool WriteJson(const std::filesystem::path& path, const Json& json) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << json.dump(1, '\t') << '\n';
    if (!out) {
        engine::Log::Error("Cannot write content table ", path.string());
        return false;
    }
    return true;
}

const char* ProblemOf(engine::ReadStatus status) {
    switch (status) {
        case engine::ReadStatus::Missing:
            return "is missing";
        case engine::ReadStatus::TooLarge:
            return "is too large to be a content table";
        default:
            return "cannot be read";
    }
}

// Reads one table from its file into `table`, whole or not at all: it is built apart
// and only then takes the place of what `table` held; any failure leaves it empty.
// A file over the cap is refused unread, and a parse error is logged as printable text
// (the library quotes the bytes it stopped at, which may be anything).
template <class Table>
bool ReadTable(const std::filesystem::path& path, Table& table,
               const std::function<Table(const Json&)>& read) {
    table = Table{};
    std::string text;
    const engine::ReadStatus status =
        engine::FileSystem::Real().Read(path, kMaxContentFileBytes, text);
    if (status != engine::ReadStatus::Ok) {
        engine::Log::Error("Content table ", path.string(), " ", ProblemOf(status),
                           "; it stays empty");
        return false;
    }
    try {
        table = read(Json::parse(text));
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Content table ", path.string(), " is unreadable (",
                           engine::Log::Printable(error.what()), "); it stays empty");
        return false;
    }
}

}  // namespace

std::vector<std::string> ContentFiles::All() {
    return {ELEMENTS,         RECIPES_USED_IN,   RECIPES_CREATED_BY,
            CHALLENGE_LEVELS, HOTCRAFT_ELEMENTS, HOTCRAFT_LEVELS};
}

bool WriteContentTables(const ContentTables& tables, const std::filesystem::path& dir) {
    if (!engine::Paths::EnsureDir(dir)) {
        return false;
    }
    const Json hotElements{{"_datas", RowsToJson(tables.hotModeElementConfig.Datas())},
                           {"_elementData", ToJson(tables.hotModeElementConfig.ElementData())}};
    bool ok = WriteJson(dir / ContentFiles::ELEMENTS, ElementsToJson(tables.elementConfig));
    ok = WriteJson(
             dir / ContentFiles::RECIPES_USED_IN,
             Json{{"_recipeData",
                   {{"recipeDic", ToJson(tables.recipeUsedInConfig.RecipeData().recipeDic)}}}}) &&
         ok;
    ok = WriteJson(
             dir / ContentFiles::RECIPES_CREATED_BY,
             Json{{"_recipeCount", tables.recipeCreatedConfig.RecipeCount()},
                  {"_recipeData",
                   {{"recipeDic", ToJson(tables.recipeCreatedConfig.RecipeData().recipeDic)}}}}) &&
         ok;
    ok = WriteJson(dir / ContentFiles::CHALLENGE_LEVELS,
                   Json{{"_datas", RowsToJson(tables.minigameConfig.Datas())}}) &&
         ok;
    ok = WriteJson(dir / ContentFiles::HOTCRAFT_ELEMENTS, hotElements) && ok;
    ok = WriteJson(dir / ContentFiles::HOTCRAFT_LEVELS,
                   Json{{"_datas", RowsToJson(tables.hotModeLevelConfig.Datas())}}) &&
         ok;
    return ok;
}

bool LoadContentTables(const std::filesystem::path& dir, ContentTables& tables) {
    bool ok = ReadTable<ElementDataSO>(dir / ContentFiles::ELEMENTS, tables.elementConfig,
                                       &ElementsFromJson);
    ok = ReadTable<RecipeUsedInDataSO>(
             dir / ContentFiles::RECIPES_USED_IN, tables.recipeUsedInConfig,
             [](const Json& json) {
                 return RecipeUsedInDataSO(
                     RecipeUsedInInfo{RecipeDicFromJson(json.at("_recipeData").at("recipeDic"))});
             }) &&
         ok;
    ok =
        ReadTable<RecipeCreatedByDataSO>(
            dir / ContentFiles::RECIPES_CREATED_BY, tables.recipeCreatedConfig,
            [](const Json& json) {
                return RecipeCreatedByDataSO(
                    json.at("_recipeCount").get<int>(),
                    RecipeCreatedByInfo{RecipeDicFromJson(json.at("_recipeData").at("recipeDic"))});
            }) &&
        ok;
    ok = ReadTable<MinigameConfigSO>(
             dir / ContentFiles::CHALLENGE_LEVELS, tables.minigameConfig,
             [](const Json& json) {
                 MinigameConfigSO table;
                 table.OnSynced(RowsFromJson(json.at("_datas"), &MinigameRowFromJson));
                 return table;
             }) &&
         ok;
    ok = ReadTable<HotModeElementDataConfigSO>(
             dir / ContentFiles::HOTCRAFT_ELEMENTS, tables.hotModeElementConfig,
             [](const Json& json) {
                 HotModeElementDataConfigSO table;
                 table.OnSynced(RowsFromJson(json.at("_datas"), &HotElementRowFromJson));
                 table.SetElementData(ElementDataFromJson(json.at("_elementData")));
                 return table;
             }) &&
         ok;
    ok = ReadTable<HotModeLevelConfigSO>(
             dir / ContentFiles::HOTCRAFT_LEVELS, tables.hotModeLevelConfig,
             [](const Json& json) {
                 HotModeLevelConfigSO table;
                 table.OnSynced(RowsFromJson(json.at("_datas"), &HotLevelRowFromJson));
                 return table;
             }) &&
         ok;
    return ok;
}

}  // namespace Varnel
