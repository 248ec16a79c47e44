/*
 * Owns the running tweens and steps them as a stage of the runtime. Register gives each tween a
 * slot and a handle; Update and both kill methods go through ForEachLive, which visits live tweens
 * and then lets Sweep drop the ended ones. Since removal waits until the outermost walk is over,
 * callbacks can kill or add tweens without shifting the list. Handles resolve through slot and
 * generation, so a reused slot does not answer to an old handle.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log.h"

namespace engine {

TweenManager::TweenManager() : runtime_(Runtime::Current()) {
    if (runtime_) {
        runtime_->AddStage(this);
    }
    slots_.push_back(Slot{});  // slot 0 unused so a zero handle never resolves
}

TweenManager::~TweenManager() {
    if (runtime_) {
        runtime_->RemoveStage(this);
    }
}

TweenManager* TweenManager::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->registry().Slot<TweenManager, TweenManager>() : nullptr;
}

bool TweenManager::IsLive(const Tween& t) {
    return t.IsActive() && !t.inSequence_;
}

void TweenManager::Register(const TweenPtr& tween) {
    // Adding a live tween a second time does nothing; otherwise it would be stepped twice a frame.
    if (!tween || Find(tween->handle_) == tween.get()) {
        return;
    }
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    slots_[index].tween = tween.get();
    // Sweep raised the generation when it freed this slot, so handles from its earlier use no
    // longer match.
    tween->handle_ = TweenHandle{index, slots_[index].generation};
    tweens_.push_back(tween);
}

Tween* TweenManager::Find(TweenHandle handle) const {
    if (handle.IsNone() || handle.index >= slots_.size()) {
        return nullptr;
    }
    const Slot& slot = slots_[handle.index];
    // The IsLive test matters between a tween's end and the next sweep, while the slot still
    // points to it.
    if (slot.generation != handle.generation || !slot.tween || !IsLive(*slot.tween)) {
        return nullptr;
    }
    return slot.tween;
}

template <class Visit>
void TweenManager::ForEachLive(Visit visit) {
    // Nothing leaves `tweens_` while a walk is under way (Sweep waits for it), so the
    // indices stay put; tweens added meanwhile sit past `count`.
    ++walking_;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenPtr t = tweens_[i];  // a callback may drop every other owner
        if (IsLive(*t)) {
            visit(*t);
        }
    }
    // Walks nest, for example when a callback kills by target during Update. The inner walk's
    // Sweep then returns early and leaves removal to the outer one.
    --walking_;
    Sweep();
}

void TweenManager::Sweep() {
    if (walking_ > 0) {
        return;
    }
    std::erase_if(tweens_, [this](const TweenPtr& t) {
        if (IsLive(*t)) {
            return false;
        }
        Slot& slot = slots_[t->handle_.index];
        slot.tween = nullptr;
        // Generation 0 marks an empty handle, so the counter wraps from its maximum to 1.
        if (++slot.generation == 0) {
            slot.generation = 1;
        }
        freeSlots_.push_back(t->handle_.index);
        return true;
    });
}

void TweenManager::Update(double gameDelta, double realDelta) {
    ForEachLive([&](Tween& t) {
        if (!t.target_.IsNone()) {
            Object* target = Object::Resolve(t.target_);
            if (!target) {
                // Checked before Advance, so no step runs for a destroyed target; OnKill still
                // does.
                t.Kill();
                return;
            }
            if (auto* go = dynamic_cast<GameObject*>(target); go && !go->activeInHierarchy()) {
                return;  // paused with its hidden target
            }
        }
        try {
            t.Advance(t.realTime_ ? realDelta : gameDelta);
        } catch (const std::exception& e) {
            // Its callbacks are what failed: end it without calling them again.
            Log::Error("Tween failed: ", e.what());
            // Sets the flag directly because Kill would run OnKill.
            t.killed_ = true;
        }
    });
}

int TweenManager::Kill(const GameObject* target, bool complete) {
    if (!target) {
        // A null target matches nothing, so tweens without a target are not killed by it.
        return 0;
    }
    const ObjectId id = static_cast<const Object*>(target)->Id();
    int killed = 0;
    ForEachLive([&](Tween& t) {
        if (t.target_ == id) {
            t.Kill(complete);
            // Counts tweens still live when the walk reaches them; one already ended by an earlier
            // callback is not included.
            ++killed;
        }
    });
    return killed;
}

void TweenManager::KillAll() {
    // Does not complete them: values stay where they are, and OnKill runs.
    ForEachLive([](Tween& t) { t.Kill(); });
}

size_t TweenManager::ActiveCount() const {
    // Counts by state and not by list size, since ended tweens stay listed until a sweep.
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const TweenPtr& t) { return IsLive(*t); }));
}

// --- handles -------------------------------------------------------------------------

Tween* TweenHandle::Get() const {
    const TweenManager* manager = TweenManager::Current();
    return manager ? manager->Find(*this) : nullptr;
}

void TweenHandle::Kill(bool complete) const {
    if (Tween* t = Get()) {
        t->Kill(complete);
    }
}

}  // namespace engine
