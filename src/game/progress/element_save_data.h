#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Varnel {

// One unlocked element of the player record.
struct ElementSaveData {
    // The catalogue's display name when the element was unlocked.
    std::string name;
    // "first,second,result"; empty when the element came without a recipe (starting
    // elements, packs, hints).
    std::string combinationRecipe;

    bool operator==(const ElementSaveData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const ElementSaveData& data);
// Reads the members present; throws when `json` is not an object or a member is not text.
void from_json(const nlohmann::ordered_json& json, ElementSaveData& data);

}  // namespace Varnel
