#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/save/save_text_writer.h"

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
// The same text as to_json gives, written straight.
void WriteSaveText(Korvane::SaveTextWriter& writer, const ElementSaveData& data);
// Reads the members present; throws when `json` is not an object or a member is not text.
void from_json(const nlohmann::ordered_json& json, ElementSaveData& data);

}  // namespace Varnel
