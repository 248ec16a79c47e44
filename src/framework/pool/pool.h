#pragma once

#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/pool/object_template.h"

namespace Korvane {

class PooledObject;

// How a pool is set up: in the scene (authored pools under PoolManager) or by CreatePool.
struct PoolSettings {
    bool initializeOnCreate = false;  // fill the pool as soon as its component wakes
    bool autoExpandPool = true;       // build a new copy when no idle one is left
    int initPoolSize = 5;             // copies added by each InitializePool
    ObjectTemplate objectToPool;      // also the pool's key in PoolManager
};

// Idle copies of one template. A copy is either idle (inactive, queued, a child of the
// pool's object) or handed out (active, listed in hand-out order, wherever its user put
// it). Copies are never destroyed in play: they come back here.
//
// Main thread only. Copies may be returned or destroyed while the pool hands others out;
// ReturnAllToPool walks a snapshot of the handed-out list.
class Pool : public engine::Component {
  public:
    explicit Pool(PoolSettings settings = {});

    // A new object "Pool_<key>" carrying a pool with these settings, at the scene root.
    static Pool* CreatePool(bool initializeOnCreate, bool autoExpandPool, int initPoolSize,
                            const ObjectTemplate& objectToPool);

    const ObjectTemplate& ObjectToPool() const { return _objectToPool; }

    // Adds initPoolSize idle copies (each call adds that many); nothing without a template.
    void InitializePool();

    // An idle copy, activated; else a new copy when the pool may grow; else the oldest
    // handed-out copy again, as it is (it moves to the end of the handed-out list); else
    // nullptr. The caller places and initialises what it gets: an idle copy keeps the
    // parent, position and state it was returned with.
    PooledObject* GetPooledObject();

    // Deactivates a copy of this pool and queues it under the pool's object. Copies of
    // other pools are left alone, and so is a copy that is already idle: queued twice it
    // would later be handed to two users at once.
    void ReturnToPool(PooledObject* pooledObject);
    void ReturnAllToPool();

    // A handed-out copy was destroyed: forget it.
    void HandlePooledObjectDestroyed(PooledObject* pooledObject);

    size_t IdleCount() const { return _poolQueue.size(); }
    size_t ActiveCount() const { return _activeObjects.size(); }
    // The handed-out copies, oldest first.
    std::vector<PooledObject*> ActiveObjects() const;

  protected:
    void Awake() override;

  private:
    // A new copy under the pool's object, bound to this pool; nullptr with a log line
    // when the template builds nothing.
    PooledObject* CreateCopy();
    PooledObject* TakeIdleCopy();
    PooledObject* TakeOldestActiveCopy();
    // Removes a copy from the handed-out list; false when it was not there.
    bool ForgetActive(const PooledObject* pooledObject);

    bool _initializeOnCreate;
    bool _autoExpandPool;
    int _initPoolSize;
    ObjectTemplate _objectToPool;
    std::deque<engine::Handle<PooledObject>> _poolQueue;
    std::vector<engine::Handle<PooledObject>> _activeObjects;
};

}  // namespace Korvane
