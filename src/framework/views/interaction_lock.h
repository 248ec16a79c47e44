#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/object.h"

namespace Korvane {

// Who holds the touch lock. Each holder names itself with an object (the same holder may
// lock several times and must release as often); the lock lifts when the last holder lets
// go. A lock taken without a holder is lifted by any release made while nobody holds it.
// Holders are only compared, never dereferenced, so a freed holder is harmless.
class InteractionLock {
  public:
    void Lock(const engine::Object* holder);
    // `force` drops every holder at once.
    void Release(const engine::Object* holder, bool force);

    bool IsLocked() const { return _locked; }
    size_t HolderCount() const { return _holders.size(); }

  private:
    std::vector<engine::ObjectId> _holders;  // duplicates allowed
    bool _locked = false;
};

}  // namespace Korvane
