#pragma once

#include <nlohmann/json.hpp>

#include "game/content/content_model.h"
#include "game/content/emoji_sheet.h"

namespace Varnel {

// Figures about the authored content: counts, elements per tier and per tier band, the
// deepest recipe chain (the element that takes the most crafting rounds from Water, Fire,
// Earth and Air, with the steps of its longest ingredient line), and the designer's balance
// figures (pictures, recipes and uses per element, dead ends per tier band, the most used
// ingredients, the chance that a random pair of early finds makes something, and the
// crafting round of landmark elements).
nlohmann::ordered_json ContentReport(const ContentModel& model, const EmojiSheet& sheet);

// The report as lines a designer reads.
std::string ContentReportText(const nlohmann::ordered_json& report);

// How many early finds the pair chance is reported for, and which elements are landmarks.
inline constexpr int REPORT_PAIR_CHANCE_FOUND[] = {14, 27, 49, 100};
inline constexpr const char* REPORT_LANDMARKS[] = {"Life",        "Human",    "Hand",  "Tool",
                                                   "Moon",        "Star",     "Space", "Metal",
                                                   "Electricity", "Computer", "Dragon"};

}  // namespace Varnel
