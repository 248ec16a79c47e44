#pragma once

#include <vector>

#include "game/progress/family_tree_plan.h"
#include "game/progress/user_data.h"

namespace Varnel {

// The recipes the player made, as the record keeps them ("first,second,result"); the views
// point into the record, which must outlive them.
std::vector<FoundRecipe> FoundRecipesOf(const UserData& user);

}  // namespace Varnel
