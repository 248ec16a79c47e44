#pragma once

#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"
#include "framework/pool/object_template.h"

namespace Korvane {

class Pool;

// One pool per template, found by the template's key. Pools authored in the scene are
// children of the manager's object; Init prepares them during start-up, and GetPool
// makes any other pool on its first request. Pools live as long as the manager's object.
class PoolManager : public SingletonMono<PoolManager> {
  public:
    // Start-up waits on this: each pool among the manager's children (active ones, in
    // child order) is registered under its template's key and filled, one per frame. A
    // second pool for a key already registered is skipped with an error line.
    engine::Routine Init();

    // The template's pool; a template seen for the first time gets a new pool
    // "Pool_<key>" under the manager, with one idle copy, that grows one copy per request.
    Pool* GetPool(const ObjectTemplate& key);

    // Takes a template, not a copy: returns every handed-out copy of its pool. A template
    // without a pool is an error (logged).
    void ReturnToPool(const ObjectTemplate& key);
    // Every pool returns its handed-out copies, in registration order.
    void ReturnAllToPool();

  private:
    static engine::Routine InitPools(engine::Handle<PoolManager> manager);
    // False (with an error line) when another living pool holds the key already.
    bool Register(Pool* pool);

    tsl::ordered_map<std::string, engine::Handle<Pool>> _poolDic;
};

}  // namespace Korvane
