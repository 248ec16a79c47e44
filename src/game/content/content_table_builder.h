#pragma once

#include <vector>

#include "game/content/content_model.h"
#include "game/content/content_tables.h"

namespace Varnel {

// Recipe tables of one catalogue. Every recipe is an entry "first,second,result" (authored
// order) under both ingredients in the used-in table (once for a pair of the same
// element), so both drop orders find it, and under its result in the created-by table.
// Keys follow the catalogue's order; entries under a key follow the recipe file.
struct RecipeTables {
    RecipeDic usedIn;
    RecipeDic createdBy;
};
RecipeTables BuildRecipeTables(const std::vector<ModelElement>& elements,
                               const std::vector<ModelRecipe>& recipes);

// The six assets of the model: catalogue with counts per tier band, recipe tables, levels
// sorted by number, hot craft catalogue and themes.
ContentTables BuildContentTables(const ContentModel& model);

}  // namespace Varnel
