#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/frame_stage.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class GameObject;
class Runtime;

// Runs every live tween once per frame, each on its time stream. Owned by the runtime.
//
// Tween callbacks (OnUpdate, OnComplete, OnKill) may, while the manager runs them: kill
// or complete any tween, their own included (a killed tween takes no further step), kill
// by target or every tween, add tweens (they start on the next update), and destroy or
// deactivate targets. Ended tweens leave the manager once no walk is under way. A tween
// whose callback throws during the update ends there, with an error line.
class TweenManager : public FrameStage {
  public:
    // Steps with the current runtime (if any) from the next frame on.
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current runtime's tweens (made on first use, ended with the runtime); null
    // without a runtime.
    static TweenManager* Current();

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Register(tween);
        return tween;
    }

    void Update(double gameDelta, double realDelta);
    void Step(double gameDelta, double realDelta) override { Update(gameDelta, realDelta); }
    void Stop() override { KillAll(); }
    // Kills the tweens bound to `target`; returns how many.
    int Kill(const GameObject* target, bool complete = false);
    void KillAll();
    size_t ActiveCount() const;

    // The tween `handle` names while it is live here (added, not ended, not in a
    // sequence), else null.
    Tween* Find(TweenHandle handle) const;

  private:
    struct Slot {
        Tween* tween = nullptr;  // owned by `tweens_` while set
        uint32_t generation = 1;
    };

    static bool IsLive(const Tween& t);
    void Register(const TweenPtr& tween);
    // Calls `visit` on each live tween there was when the walk began.
    template <class Visit>
    void ForEachLive(Visit visit);
    // Drops the ended tweens and frees their handles, unless a walk is under way.
    void Sweep();

    std::vector<TweenPtr> tweens_;  // in the order they were added
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    int walking_ = 0;
    Runtime* runtime_ = nullptr;
};

}  // namespace engine
