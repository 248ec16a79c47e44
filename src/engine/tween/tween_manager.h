#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class GameObject;

// Runs every live tween once per frame, each on its time stream. Tweens created during
// the update start on the next one. Owned by the runtime.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();

    static TweenManager* Current();

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        tweens_.push_back(tween);
        return tween;
    }

    void Update(double gameDelta, double realDelta);
    // Kills the tweens bound to `target`; returns how many.
    int Kill(const GameObject* target, bool complete = false);
    void KillAll();
    size_t ActiveCount() const;

  private:
    std::vector<TweenPtr> tweens_;
    TweenManager* previous_ = nullptr;
};

}  // namespace engine
