/*
 * Maps template keys to pool handles, filled from two sides: Init walks the scene's pools at
 * start-up and GetPool creates the ones it lacks. The map holds handles, so an entry whose pool
 * has died counts as absent and may be overwritten.
 */
#include "framework/pool/pool_manager.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "framework/pool/pool.h"

namespace Korvane {

engine::Routine PoolManager::Init() {
    return InitPools(engine::Handle<PoolManager>(this));
}

// Static and given a handle because the coroutine outlives the call: after each NextFrame the
// manager or a pool found earlier may be gone, so both are checked again before use.
engine::Routine PoolManager::InitPools(engine::Handle<PoolManager> manager) {
    if (!manager) {
        co_return;
    }
    std::vector<Pool*> found;
    manager->gameObject()->GetComponentsInChildren<Pool>(found);
    std::vector<engine::Handle<Pool>> pools(found.begin(), found.end());
    for (const engine::Handle<Pool>& handle : pools) {
        if (!manager) {
            co_return;
        }
        Pool* pool = handle.Get();
        if (!pool || !manager->Register(pool)) {
            continue;
        }
        pool->InitializePool();
        co_await engine::NextFrame();
    }
}

bool PoolManager::Register(Pool* pool) {
    const std::string& key = pool->ObjectToPool().key;
    const auto it = _poolDic.find(key);
    if (it != _poolDic.end() && it->second.IsAlive()) {
        engine::Log::Error("PoolManager: a second pool for template '", key,
                           "' is ignored (duplicate key)");
        return false;
    }
    _poolDic[key] = pool;
    return true;
}

Pool* PoolManager::GetPool(const ObjectTemplate& key) {
    if (const auto it = _poolDic.find(key.key); it != _poolDic.end()) {
        if (Pool* pool = it->second.Get()) {
            return pool;
        }
    }
    Pool* pool = Pool::CreatePool(false, true, 1, key);
    pool->gameObject()->SetParent(gameObject(), true);
    // Registered before the fill, so a GetPool for the same key made while the copy is being built
    // finds this pool instead of creating another.
    _poolDic[key.key] = pool;
    pool->InitializePool();
    return pool;
}

void PoolManager::ReturnToPool(const ObjectTemplate& key) {
    const auto it = _poolDic.find(key.key);
    Pool* pool = it != _poolDic.end() ? it->second.Get() : nullptr;
    if (!pool) {
        engine::Log::Error("PoolManager: no pool for template '", key.key, "'");
        return;
    }
    pool->ReturnAllToPool();
}

void PoolManager::ReturnAllToPool() {
    // Copied first, because a disable hook run by a return may call GetPool and insert into
    // _poolDic, which would invalidate iterators over it.
    std::vector<engine::Handle<Pool>> pools;
    for (const auto& [key, pool] : _poolDic) {
        pools.push_back(pool);
    }
    for (const engine::Handle<Pool>& pool : pools) {
        if (pool) {
            pool->ReturnAllToPool();
        }
    }
}

}  // namespace Korvane
