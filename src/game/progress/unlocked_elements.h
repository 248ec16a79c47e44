#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/unlocked_id_set.h"

namespace Varnel {

// The player's unlocked elements, as the combination service reads them (the player record
// provides them).
class IUnlockedElements {
  public:
    virtual ~IUnlockedElements() = default;
    // Unlocked ids in the order they were unlocked, each once.
    virtual std::vector<std::string> UnlockedIds() const = 0;
    virtual bool IsUnlocked(std::string_view id) const = 0;
    // The same ids in the same order, kept in step with each unlock, as the hint reads them.
    virtual const UnlockedIdSet& UnlockedSet() const = 0;
};

}  // namespace Varnel
