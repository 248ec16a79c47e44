#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/pool/pool.h"  // the handle to the pool resolves inline

namespace Korvane {

class Pool;

// Carried by the root of every poolable template (pieces, dots, lines, hint steps derive
// from it): remembers the pool its object belongs to, so the object can go back there
// instead of being destroyed.
class PooledObject : public engine::Component {
  public:
    // The owning pool, or nullptr (never pooled, or the pool is gone).
    Pool* pool() const { return _pool.Get(); }
    // Binds the object to `pool` once: while it has a living pool, a new one is ignored.
    void SetPool(Pool* pool);

    // Back to its pool; an object whose pool is gone (or that never had one) is
    // destroyed instead.
    void ReturnToPool();

  protected:
    void OnDestroy() override;

  private:
    engine::Handle<Pool> _pool;
};

}  // namespace Korvane
