/*
 * Recycles copies of one template by moving handles between an idle queue and a hand-out list.
 * GetPooledObject takes from the front of the queue, builds, or reuses the oldest copy in use, and
 * ReturnToPool puts a copy at the back of the queue. Both containers hold handles, so a copy
 * destroyed elsewhere reads as null, and the Take methods discard such entries when they reach
 * them.
 */
#include "framework/pool/pool.h"

#include <algorithm>
#include <utility>

#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/pool/pooled_object.h"

namespace Korvane {

namespace {

// Alive and not about to be freed at the end of this frame.
bool IsUsable(const engine::Handle<PooledObject>& handle) {
    PooledObject* copy = handle.Get();
    return copy && !copy->gameObject()->IsDestroyRequested();
}

}  // namespace

Pool::Pool(PoolSettings settings)
    : _initializeOnCreate(settings.initializeOnCreate),
      _autoExpandPool(settings.autoExpandPool),
      _initPoolSize(settings.initPoolSize),
      _objectToPool(std::move(settings.objectToPool)) {}

Pool* Pool::CreatePool(bool initializeOnCreate, bool autoExpandPool, int initPoolSize,
                       const ObjectTemplate& objectToPool) {
    engine::GameObject* go = engine::CurrentRun::CreateGameObject("Pool_" + objectToPool.key);
    // The new object is active, so the pool wakes (and fills, if asked) right here.
    return go->AddComponent<Pool>(
        PoolSettings{initializeOnCreate, autoExpandPool, initPoolSize, objectToPool});
}

void Pool::Awake() {
    if (_initializeOnCreate) {
        InitializePool();
    }
}

void Pool::InitializePool() {
    if (!_objectToPool.IsValid()) {
        return;
    }
    for (int i = 0; i < _initPoolSize; ++i) {
        PooledObject* copy = CreateCopy();
        // The first failure ends the fill, since CreateCopy has logged it and the same factory
        // would likely fail and log again for each remaining copy.
        if (!copy) {
            return;
        }
        copy->gameObject()->SetActive(false);
        _poolQueue.emplace_back(copy);
    }
}

PooledObject* Pool::GetPooledObject() {
    PooledObject* copy = TakeIdleCopy();
    if (!copy && _autoExpandPool) {
        copy = CreateCopy();
    }
    if (copy) {
        copy->gameObject()->SetActive(true);
    } else if (!_autoExpandPool) {
        // Only a pool that may not grow takes a copy from a current user; a growing pool whose
        // template builds nothing returns nullptr. With A, B, C handed out and none idle, A is
        // taken off the front and appended below, leaving B, C, A.
        copy = TakeOldestActiveCopy();
    }
    if (!copy) {
        return nullptr;
    }
    _activeObjects.emplace_back(copy);
    return copy;
}

void Pool::ReturnToPool(PooledObject* pooledObject) {
    if (!pooledObject || pooledObject->pool() != this) {
        return;
    }
    // Off the handed-out list first, so a return made again from a disable hook is ignored.
    if (!ForgetActive(pooledObject)) {
        return;
    }
    engine::GameObject* go = pooledObject->gameObject();
    go->SetActive(false);
    go->SetParent(gameObject(), true);
    _poolQueue.emplace_back(pooledObject);
}

void Pool::ReturnAllToPool() {
    // Each return erases from _activeObjects, and disable hooks may return or take further copies,
    // so looping over the live vector would use invalid iterators. Handles of copies destroyed
    // meanwhile give null, which ReturnToPool ignores.
    const std::vector<engine::Handle<PooledObject>> snapshot = _activeObjects;
    for (const engine::Handle<PooledObject>& handle : snapshot) {
        ReturnToPool(handle.Get());
    }
}

void Pool::HandlePooledObjectDestroyed(PooledObject* pooledObject) {
    ForgetActive(pooledObject);
}

std::vector<PooledObject*> Pool::ActiveObjects() const {
    std::vector<PooledObject*> out;
    for (const engine::Handle<PooledObject>& handle : _activeObjects) {
        if (PooledObject* copy = handle.Get()) {
            out.push_back(copy);
        }
    }
    return out;
}

PooledObject* Pool::CreateCopy() {
    engine::GameObject* root = _objectToPool.Instantiate(gameObject());
    if (!root) {
        engine::Log::Error("Pool_", _objectToPool.key, ": the template built no object");
        return nullptr;
    }
    // A factory may ignore the parent it was given; the copy is then moved here so that it lives
    // under the pool's object.
    if (root->Parent() != gameObject()) {
        root->SetParent(gameObject(), false);
    }
    auto* copy = root->GetComponent<PooledObject>();
    if (!copy) {
        engine::Log::Error("Pool_", _objectToPool.key,
                           ": the template's root has no PooledObject; adding one");
        copy = root->AddComponent<PooledObject>();
    }
    copy->SetPool(this);
    return copy;
}

PooledObject* Pool::TakeIdleCopy() {
    while (!_poolQueue.empty()) {
        engine::Handle<PooledObject> front = _poolQueue.front();
        // Popped before the check, so a dead or doomed copy leaves the queue for good; IdleCount
        // can count such entries until this loop reaches them.
        _poolQueue.pop_front();
        if (IsUsable(front)) {
            return front.Get();
        }
    }
    return nullptr;
}

PooledObject* Pool::TakeOldestActiveCopy() {
    while (!_activeObjects.empty()) {
        engine::Handle<PooledObject> oldest = _activeObjects.front();
        _activeObjects.erase(_activeObjects.begin());
        if (IsUsable(oldest)) {
            return oldest.Get();
        }
    }
    return nullptr;
}

bool Pool::ForgetActive(const PooledObject* pooledObject) {
    const auto it = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                                 [pooledObject](const auto& h) { return h.Get() == pooledObject; });
    if (it == _activeObjects.end()) {
        return false;
    }
    _activeObjects.erase(it);
    return true;
}

}  // namespace Korvane
