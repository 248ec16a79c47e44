/*
 * Routes an object back to its owner through a handle, so a pool that has died reads as null:
 * returning then destroys the object and OnDestroy notifies no one.
 */
#include "framework/pool/pooled_object.h"

#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "framework/pool/pool.h"

namespace Korvane {

void PooledObject::SetPool(Pool* pool) {
    if (_pool.IsAlive()) {
        return;
    }
    _pool = pool;
}

void PooledObject::ReturnToPool() {
    if (Pool* owner = _pool.Get()) {
        owner->ReturnToPool(this);
        return;
    }
    engine::CurrentRun::Destroy(gameObject());
}

void PooledObject::OnDestroy() {
    if (Pool* owner = _pool.Get()) {
        owner->HandlePooledObjectDestroyed(this);
    }
}

}  // namespace Korvane
