#include "game/progress/element_save_data.h"

#include <stdexcept>
#include <nlohmann/json.hpp>

#include "framework/save/save_value.h"

namespace Varnel {

void to_json(nlohmann::ordered_json& json, const ElementSaveData& data) {
    json = nlohmann::ordered_json::object();
    json["name"] = data.name;
    json["combinationRecipe"] = data.combinationRecipe;
}

void from_json(const nlohmann::ordered_json& json, ElementSaveData& data) {
    if (!json.is_object()) {
        throw std::invalid_argument("an unlocked element must be a JSON object");
    }
    Korvane::ReadSaveMember(json, "name", data.name);
    Korvane::ReadSaveMember(json, "combinationRecipe", data.combinationRecipe);
}

}  // namespace Varnel
