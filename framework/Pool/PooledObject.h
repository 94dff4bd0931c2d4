#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Oxbrace {

class Pool;

// Base of every pooled element. It belongs to the first pool that binds it.
class PooledObject : public engine::Component {
public:
    // Null when never bound or when its pool is destroyed.
    Oxbrace::Pool* Pool() const { return _pool.Get(); }
    // Takes effect only while no live pool holds the element.
    void SetPool(Oxbrace::Pool* pool);

    // Back to its pool; an element without a live pool has nowhere to go and is destroyed.
    void ReturnToPool();

protected:
    // Derived classes that override it call PooledObject::OnDestroy().
    void OnDestroy() override;

private:
    friend class Oxbrace::Pool;

    engine::Ref<Oxbrace::Pool> _pool;
    bool _isReady = false;  // waiting in its pool's queue
};

}  // namespace Oxbrace
