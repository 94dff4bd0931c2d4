/*
 * Hands out copies of a template from a queue of inactive ones, makes more when allowed, and
 * otherwise takes over the copy listed longest as active. A copy moves from the queue to the
 * active list when taken and back when returned, and its own _isReady flag marks that it is
 * waiting. Both containers hold references that can turn null when a copy is destroyed, so the
 * takes skip such entries and the destroy handler purges them.
 */
#include "framework/Pool/Pool.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Oxbrace {

namespace {

void CheckInitPoolSize(int value, const std::string& where) {
    if (value < 0)
        throw std::invalid_argument(where + ": initPoolSize must be 0 or more, got " + std::to_string(value));
}

void CheckTemplate(const engine::Template& objectToPool, const std::string& where) {
    if (!objectToPool.factory)
        throw std::invalid_argument(where + ": template '" + objectToPool.path + "' has no factory");
}

// A copy that is gone, or goes at the end of this frame, must not be handed out.
bool IsUsable(const PooledObject* copy) {
    return copy && !copy->gameObject().IsPendingDestroy();
}

}  // namespace

Pool& Pool::CreatePool(bool initializeAtAwake, bool autoExpandPool, int initPoolSize,
                       const engine::Template& objectToPool) {
    // Both checks come before the object is created, so a bad size or template throws without
    // leaving an empty pool behind.
    CheckInitPoolSize(initPoolSize, "Pool.CreatePool");
    CheckTemplate(objectToPool, "Pool.CreatePool");
    engine::GameObject& go = engine::GameObject::Create("Pool_" + objectToPool.name);
    Pool& pool = go.AddComponent<Pool>();
    pool._objectToPool = objectToPool;
    pool._initPoolSize = initPoolSize;
    pool._autoExpandPool = autoExpandPool;
    pool._initializeAtAwake = initializeAtAwake;
    if (initializeAtAwake) pool.InitializePool();
    // Inside a build scope Awake runs only later, and sees the flag set: it must not fill again.
    pool._creationFillDone = true;
    return pool;
}

void Pool::Awake() {
    if (_creationFillDone) return;
    _creationFillDone = true;
    if (_initializeAtAwake) InitializePool();
}

void Pool::SetInitPoolSize(int value) {
    CheckInitPoolSize(value, "Pool '" + Name() + "'");
    _initPoolSize = value;
}

void Pool::SetObjectToPool(const engine::Template& objectToPool) {
    CheckTemplate(objectToPool, "Pool '" + Name() + "'");
    // Existing copies are not replaced: ready ones of the former template are still handed out
    // before any made from the new one.
    _objectToPool = objectToPool;
}

PooledObject* Pool::MakeCopy() {
    if (!_objectToPool) return nullptr;
    engine::GameObject& go = engine::Templates::Instantiate(*_objectToPool, &transform());
    auto* copy = go.GetComponent<PooledObject>();
    if (!copy) {
        engine::Debug::LogError("Pool '" + Name() + "': the root of template '" + _objectToPool->path +
                                "' has no PooledObject component; the copy is destroyed");
        engine::GameObject::Destroy(go);
        return nullptr;
    }
    // ReturnToPool ignores a copy whose pool is another one, so the link must be set before the
    // copy is handed out.
    copy->SetPool(this);
    return copy;
}

// Adds to whatever is already waiting rather than topping up: with a size of 5, two calls leave 10
// copies.
void Pool::InitializePool() {
    for (int i = 0; i < _initPoolSize; ++i) {
        PooledObject* copy = MakeCopy();
        // Without a usable template the next copy would fail in the same way, so the fill stops at
        // the first failure.
        if (!copy) return;
        copy->gameObject().SetActive(false);
        copy->_isReady = true;
        _poolQueue.emplace_back(copy);
    }
}

PooledObject* Pool::TakeReady() {
    while (!_poolQueue.empty()) {
        PooledObject* copy = _poolQueue.front().Get();
        _poolQueue.pop_front();
        // An unusable entry has already been popped, so it is dropped for good and the search goes
        // on.
        if (!IsUsable(copy)) continue;
        copy->_isReady = false;
        return copy;
    }
    return nullptr;
}

PooledObject* Pool::TakeOldestActive() {
    while (!_activeObjects.empty()) {
        PooledObject* copy = _activeObjects.front().Get();
        // The front entry is the oldest because takes append at the back. GetPooledObject appends
        // the copy again, so with A, B and C out, repeated takeovers give A, B, C and then A.
        _activeObjects.erase(_activeObjects.begin());
        if (IsUsable(copy)) return copy;
    }
    return nullptr;
}

PooledObject* Pool::GetPooledObject() {
    PooledObject* copy = TakeReady();
    if (!copy && !_autoExpandPool) {
        // The pool may not grow: the oldest user loses its copy, unchanged and untold.
        copy = TakeOldestActive();
        if (!copy) return nullptr;
        _activeObjects.emplace_back(copy);
        return copy;
    }
    if (!copy) copy = MakeCopy();
    // Null here means that no template is set or that its root has no PooledObject.
    if (!copy) return nullptr;
    // Listed before activation, so a copy whose OnEnable hands itself back is not left listed.
    _activeObjects.emplace_back(copy);
    copy->gameObject().SetActive(true);
    return copy;
}

void Pool::ReturnToPool(PooledObject& pooledObject) {
    if (pooledObject.Pool() != this) return;
    // Copies come back about in the order they went out, so the one returned is found near the front.
    auto listed = std::find_if(_activeObjects.begin(), _activeObjects.end(),
                               [&](const engine::Ref<PooledObject>& r) { return r == &pooledObject; });
    if (listed != _activeObjects.end()) _activeObjects.erase(listed);
    engine::GameObject& go = pooledObject.gameObject();
    // The _isReady flag is read only after this call. If switching the copy off makes it hand
    // itself back, that inner call queues it and this one does not queue it a second time.
    go.SetActive(false);
    pooledObject.transform().SetParent(&transform(), true);
    // A copy returned twice waits once; a dying one is not kept.
    if (pooledObject._isReady || go.IsPendingDestroy()) return;
    pooledObject._isReady = true;
    _poolQueue.emplace_back(&pooledObject);
}

void Pool::ReturnAllToPool() {
    // ReturnToPool erases from _activeObjects, which would invalidate a loop running over that
    // list directly.
    std::vector<engine::Ref<PooledObject>> snapshot = _activeObjects;
    for (const auto& ref : snapshot)
        if (PooledObject* copy = ref.Get()) ReturnToPool(*copy);
}

void Pool::HandlePooledObjectOnDestroy(PooledObject& pooledObject) {
    // Matches the copy being destroyed and also references that are already null, so one pass
    // clears older leftovers too.
    auto isGone = [&](const engine::Ref<PooledObject>& r) { return r == &pooledObject || !r; };
    std::erase_if(_activeObjects, isGone);
    _poolQueue.erase_if(isGone);
    pooledObject._isReady = false;
}

std::vector<PooledObject*> Pool::ReadyObjects() const {
    std::vector<PooledObject*> out;
    for (const auto& ref : _poolQueue)
        if (IsUsable(ref.Get())) out.push_back(ref.Get());
    return out;
}

size_t Pool::ReadyCount() const {
    return static_cast<size_t>(std::count_if(_poolQueue.begin(), _poolQueue.end(),
                                             [](const auto& ref) { return IsUsable(ref.Get()); }));
}

size_t Pool::ActiveCount() const {
    // Asks only whether the reference still resolves, not IsPendingDestroy as ReadyCount does, so
    // a copy marked for destruction can still be counted.
    return static_cast<size_t>(std::count_if(_activeObjects.begin(), _activeObjects.end(),
                                             [](const auto& ref) { return ref.Get(); }));
}

std::vector<PooledObject*> Pool::ActiveObjects() const {
    std::vector<PooledObject*> out;
    for (const auto& ref : _activeObjects)
        if (PooledObject* copy = ref.Get()) out.push_back(copy);
    return out;
}

}  // namespace Oxbrace
