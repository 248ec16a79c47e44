/*
 * Converts one unlocked element to and from its saved JSON form, with a second writer that puts
 * out the text without building a JSON value.
 */
#include "game/progress/element_save_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/save/save_value.h"

namespace Varnel {

namespace {
// Shared by both writers and the reader, so changing a key here changes the save format and
// existing saves would no longer match it.
constexpr const char* kName = "name";
constexpr const char* kCombinationRecipe = "combinationRecipe";
}  // namespace

void to_json(nlohmann::ordered_json& json, const ElementSaveData& data) {
    json = nlohmann::ordered_json::object();
    json[kName] = data.name;
    json[kCombinationRecipe] = data.combinationRecipe;
}

// Members must be the same and in the same order as in to_json, or the two outputs differ.
void WriteSaveText(Korvane::SaveTextWriter& writer, const ElementSaveData& data) {
    writer.BeginObject();
    Korvane::WriteSaveMember(writer, kName, data.name);
    Korvane::WriteSaveMember(writer, kCombinationRecipe, data.combinationRecipe);
    writer.EndObject();
}

void from_json(const nlohmann::ordered_json& json, ElementSaveData& data) {
    // Checked before any member is read, so on this error `data` is left untouched.
    if (!json.is_object()) {
        throw std::invalid_argument("an unlocked element must be a JSON object");
    }
    Korvane::ReadSaveMember(json, kName, data.name);
    Korvane::ReadSaveMember(json, kCombinationRecipe, data.combinationRecipe);
}

}  // namespace Varnel
