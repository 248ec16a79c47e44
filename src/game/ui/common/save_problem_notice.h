#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Korvane {
class SaveStore;
class UIManager;
}  // namespace Korvane

namespace Varnel {

// Tells the player when their progress cannot be saved (a full disk...): a held toast
// that stays from the first failed save until a save goes through, so the player knows
// the session is not kept for as long as that is true. The store retries on its own.
class SaveProblemNotice : public engine::Component {
  public:
    static constexpr const char* TEXT = "Can't save: free up some space";

    // Follows `store` for as long as both exist, telling through `views`.
    void Follow(Korvane::SaveStore& store, Korvane::UIManager& views);

  protected:
    void OnDestroy() override;

  private:
    void Unfollow();

    Korvane::SaveStore* _store = nullptr;
    std::weak_ptr<const bool> _storeLifetime;
    engine::Event<>::Token _failedToken = 0;
    engine::Event<>::Token _savedToken = 0;
};

}  // namespace Varnel
