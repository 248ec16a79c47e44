#pragma once

#include <cstddef>

#include "framework/core/singleton.h"
#include "game/progress/uses_left.h"

namespace Varnel {

class UserData;

// Keeps the "more to find" counts of the main catalogue in step with the player record:
// each query first applies the elements unlocked since the last one (in the record's
// unlock order), so the counts cost nothing between unlocks and never a rescan per frame.
// A record that shrank (reloaded) or other tables start the counts over.
class UsesLeftTracker : public Korvane::SingletonMono<UsesLeftTracker> {
  public:
    // Null without tables or a player record.
    const UsesLeft* Counts();
    // Recipes of `id` still to find; 0 without tables or a record.
    int CountFor(std::string_view id);

  private:
    const UserData* _user = nullptr;
    const RecipePairIndex* _index = nullptr;
    int _idCount = 0;
    size_t _applied = 0;
    UsesLeft _counts;
};

}  // namespace Varnel
