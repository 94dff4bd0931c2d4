/*
 * Ties an element to its pool: binds it, sends it back on request, and tells the pool when it is
 * destroyed so that no list keeps it.
 */
#include "framework/Pool/PooledObject.h"

#include "engine/core/GameObject.h"
#include "framework/Pool/Pool.h"

namespace Oxbrace {

void PooledObject::SetPool(Oxbrace::Pool* pool) {
    if (_pool == nullptr) _pool = pool;
}

void PooledObject::ReturnToPool() {
    if (Oxbrace::Pool* pool = _pool.Get())
        pool->ReturnToPool(*this);
    else
        engine::GameObject::Destroy(gameObject());
}

void PooledObject::OnDestroy() {
    if (Oxbrace::Pool* pool = _pool.Get()) pool->HandlePooledObjectOnDestroy(*this);
}

}  // namespace Oxbrace
