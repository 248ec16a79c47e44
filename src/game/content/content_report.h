#pragma once

#include <nlohmann/json.hpp>

#include "game/content/content_model.h"

namespace Varnel {

// Figures about the authored content: counts, elements per tier and per tier band, and the
// deepest recipe chain (the element that takes the most crafting rounds from Water, Fire,
// Earth and Air, with the steps of its longest ingredient line).
nlohmann::ordered_json ContentReport(const ContentModel& model);

}  // namespace Varnel
