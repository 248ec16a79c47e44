#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Korvane {
class SaveStore;
}

namespace Varnel {

// Tells the player with a toast when their progress cannot be saved (a full disk...):
// once, and again only after a save has gone through and a later one failed, so an
// autosave failing every few seconds does not nag. The store retries on its own.
class SaveProblemNotice : public engine::Component {
  public:
    static constexpr const char* TEXT = "Can't save: free up some space";

    // Follows `store` for as long as both exist.
    void Follow(Korvane::SaveStore& store);

  protected:
    void OnDestroy() override;

  private:
    void Unfollow();

    Korvane::SaveStore* _store = nullptr;
    std::weak_ptr<const bool> _storeLifetime;
    engine::Event<>::Token _failedToken = 0;
    engine::Event<>::Token _savedToken = 0;
    bool _told = false;
};

}  // namespace Varnel
