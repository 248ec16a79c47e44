#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {
namespace {

TweenManager*& CurrentManager() {
    static TweenManager* current = nullptr;
    return current;
}

}  // namespace

TweenManager::TweenManager() {
    previous_ = CurrentManager();
    CurrentManager() = this;
}

TweenManager::~TweenManager() {
    CurrentManager() = previous_;
}

TweenManager* TweenManager::Current() {
    return CurrentManager();
}

void TweenManager::Update(double gameDelta, double realDelta) {
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (!t.IsActive() || t.inSequence_) {
            continue;
        }
        if (!t.target_.IsNone()) {
            Object* target = Object::Resolve(t.target_);
            if (!target) {
                t.Kill();
                continue;
            }
            if (auto* go = dynamic_cast<GameObject*>(target); go && !go->activeInHierarchy()) {
                continue;  // paused with its hidden target
            }
        }
        t.Advance(t.realTime_ ? realDelta : gameDelta);
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive() || t->inSequence_; });
}

int TweenManager::Kill(const GameObject* target, bool complete) {
    if (!target) {
        return 0;
    }
    const ObjectId id = static_cast<const Object*>(target)->Id();
    int killed = 0;
    // Killing may run callbacks that add tweens: walk a copy.
    const std::vector<TweenPtr> snapshot = tweens_;
    for (const TweenPtr& t : snapshot) {
        if (t->IsActive() && !t->inSequence_ && t->target_ == id) {
            t->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll() {
    const std::vector<TweenPtr> snapshot = std::move(tweens_);
    tweens_.clear();
    for (const TweenPtr& t : snapshot) {
        t->Kill();
    }
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) {
        return t->IsActive() && !t->inSequence_;
    }));
}

}  // namespace engine
