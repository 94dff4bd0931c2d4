/*
 * Keeps a map from template path to pool. Init enters the pools placed in the scene, spread over
 * frames, while GetPool serves requests and creates a pool when the map has no live one. Because
 * the map holds handles, a destroyed pool reads as absent.
 */
#include "game/Main/PoolManager.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Quillfen {

PoolManager::PoolManager(const engine::Template* attackTextPf) : _attackTextPf(attackTextPf) {}

engine::Routine PoolManager::Init() {
    // One pool a frame: by the next one a pool, or this manager, may be gone, so only handles are kept.
    engine::Ref<PoolManager> self = this;
    std::vector<Oxbrace::Pool*> found;
    gameObject().GetComponentsInChildren<Oxbrace::Pool>(found);
    std::vector<engine::Ref<Oxbrace::Pool>> placed(found.begin(), found.end());
    for (const engine::Ref<Oxbrace::Pool>& ref : placed) {
        // Checked after each wait, before _poolDic is touched, since the manager may have been
        // destroyed meanwhile.
        if (!self) co_return;
        Oxbrace::Pool* pool = ref.Get();
        if (!pool) continue;
        const engine::Template* t = pool->ObjectToPool();
        if (!t) continue;
        // This also catches a pool that GetPool created during an earlier wait; the placed one is
        // then skipped.
        if (_poolDic.count(t->path)) {
            // Two placed pools for one template would split its copies between them.
            engine::Debug::LogError("PoolManager: a second pool for '" + t->path + "' is ignored");
            continue;
        }
        // Entered before the wait, so a GetPool call in the next frame finds this pool instead of
        // creating another.
        _poolDic[t->path] = pool;
        pool->InitializePool();
        co_await engine::NextFrame();
    }
}

Oxbrace::Pool& PoolManager::GetPool(const engine::Template& objectToPool) {
    auto it = _poolDic.find(objectToPool.path);
    // An entry whose pool was destroyed fails the second test and is overwritten below.
    if (it != _poolDic.end() && it->second) return *it->second;
    Oxbrace::Pool& pool = Oxbrace::Pool::CreatePool(false, true, 1, objectToPool);
    pool.transform().SetParent(&transform());
    _poolDic[objectToPool.path] = &pool;
    pool.InitializePool();
    return pool;
}

Oxbrace::Pool& PoolManager::GetAttackTextPool() {
    if (!_attackTextPf) throw std::logic_error("PoolManager: no damage text template is set");
    return GetPool(*_attackTextPf);
}

// Only looks, never creates, and answers false for an entry whose pool is gone.
bool PoolManager::HasPool(const std::string& templatePath) const {
    auto it = _poolDic.find(templatePath);
    return it != _poolDic.end() && it->second;
}

}  // namespace Quillfen
