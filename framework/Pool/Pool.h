#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "framework/Pool/FifoQueue.h"
#include "framework/Pool/PooledObject.h"

namespace Oxbrace {

// Owns copies of one template so that bursts of units, projectiles and texts reuse objects instead of
// making new ones. Ready copies wait inactive under the pool's object; handed-out copies are placed by
// their users and come back through PooledObject::ReturnToPool(). The template's root carries a
// PooledObject (or a derived component).
class Pool : public engine::Component {
public:
    // A new root object "Pool_" + template name in the active scene, carrying a pool.
    // Throws std::invalid_argument for a negative size or a template without a factory.
    static Pool& CreatePool(bool initializeAtAwake, bool autoExpandPool, int initPoolSize,
                            const engine::Template& objectToPool);

    // Makes one batch of _initPoolSize ready copies; nothing without a template.
    void InitializePool();
    // A ready copy, activated; else a new one when the pool may grow; else the oldest handed-out copy
    // again, as it is; null when the pool may not grow and nothing is handed out.
    PooledObject* GetPooledObject();
    // Ignored for an element bound to another pool or to none. A copy already waiting stays queued once.
    void ReturnToPool(PooledObject& pooledObject);
    void ReturnAllToPool();
    // Forgets a copy that is being destroyed.
    void HandlePooledObjectOnDestroy(PooledObject& pooledObject);

    // Null when no template is set.
    const engine::Template* ObjectToPool() const { return _objectToPool ? &*_objectToPool : nullptr; }

    // What the scene's author sets before the pool wakes (scene builders run inside a build scope).
    void SetInitializeAtAwake(bool value) { _initializeAtAwake = value; }
    void SetAutoExpandPool(bool value) { _autoExpandPool = value; }
    void SetInitPoolSize(int value);
    void SetObjectToPool(const engine::Template& objectToPool);

    bool InitializeAtAwake() const { return _initializeAtAwake; }
    bool AutoExpandPool() const { return _autoExpandPool; }
    int InitPoolSize() const { return _initPoolSize; }

    // Live ready copies, front of the queue first.
    std::vector<PooledObject*> ReadyObjects() const;
    size_t ReadyCount() const;
    // Live handed-out copies, oldest first.
    std::vector<PooledObject*> ActiveObjects() const;
    size_t ActiveCount() const;

protected:
    void Awake() override;

private:
    PooledObject* MakeCopy();
    PooledObject* TakeReady();
    PooledObject* TakeOldestActive();

    bool _initializeAtAwake = false;
    bool _autoExpandPool = true;
    int _initPoolSize = 5;
    std::optional<engine::Template> _objectToPool;
    FifoQueue<engine::Ref<PooledObject>> _poolQueue;
    std::vector<engine::Ref<PooledObject>> _activeObjects;

    // The fill at creation happens once, whether Awake or CreatePool gets to it first.
    bool _creationFillDone = false;
};

}  // namespace Oxbrace
