#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Base of everything attached to a GameObject. The engine calls the hooks in this order: Awake once,
// when the object is first active in the hierarchy; OnEnable each time it becomes active and enabled;
// Start once before the first Update; Update and LateUpdate every frame; OnDisable; OnDestroy once at
// the end of the frame in which it was destroyed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return *_transform; }
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return !_life->alive; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine now up to its first wait; it stops when this object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    const std::shared_ptr<LifeToken>& Life() const { return _life; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Engine-internal components (the transform) take no part in the frame's messages.
    bool _receivesMessages = true;

    // Whether T keeps Component's own (empty) Update or LateUpdate: true only when no class from
    // Component down to T declares one, so a false answer is never wrong, merely cautious.
    template <class T, class = void>
    struct KeepsBaseUpdate : std::false_type {};
    template <class T>
    struct KeepsBaseUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
        : std::true_type {};
    template <class T, class = void>
    struct KeepsBaseLateUpdate : std::false_type {};
    template <class T>
    struct KeepsBaseLateUpdate<
        T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
        : std::true_type {};

private:
    friend class World;
    friend class GameObject;

    GameObject* _gameObject = nullptr;
    Transform* _transform = nullptr;  // its object's, kept here as drawing asks for it all the time
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _pendingDestroy = false;
    bool _queuedForAwake = false;
    // Whether its class has an Update / a LateUpdate of its own to call (set by AddComponent).
    bool _updates = true;
    bool _lateUpdates = true;
    int _behaviourIndex = -1;  // slot in the world's message list
};

}  // namespace engine

#include "engine/core/GameObject.h"
