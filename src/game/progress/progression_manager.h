#pragma once

#include "framework/core/singleton.h"

namespace Varnel {

// Progress figures derived from the player record (UserData) and the main catalogue.
// Without either (logged), counts read 0.
class ProgressionManager : public Korvane::Singleton<ProgressionManager> {
  public:
    // The catalogue's element count, as authored.
    int GetTotalElementCount() const;
    int GetTotalUnlockedElementCount() const;
    // Unlocked elements in tier band `group` (0-5).
    int GetUnlockedGroupCount(int group) const;
    // Catalogue elements in tier band `group`.
    int GetMaxElementGroupCount(int group) const;
    // Whole percent of the catalogue unlocked, shown as "{0}%": never below 1, never
    // above 100 (a record that holds elements a newer catalogue dropped).
    float GetUnlockPercentage() const;

  private:
    friend class Korvane::Singleton<ProgressionManager>;
    ProgressionManager() = default;
};

}  // namespace Varnel
