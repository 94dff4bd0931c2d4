#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Transform;
class World;

// A named node of a scene: one transform, owned components, an active flag and a physics layer.
// Objects are owned by the world and made only through Create or a template.
class GameObject {
public:
    // Made in the scene being built, else the active scene, at its root or under parent.
    template <class TransformT = Transform>
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TransformT>);
        return CreateWith(std::move(name), parent, std::make_unique<TransformT>());
    }

    // Only the world can make the key, so only the world makes objects.
    class ConstructionKey {
        friend class World;
        ConstructionKey() = default;
    };
    GameObject(ConstructionKey, World& world, Scene& scene, std::string name);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Names from the root down, joined by '/'.
    std::string Path() const;

    Transform& transform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const { return *_world; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsDestroyed() const { return !_life->alive; }
    bool IsPendingDestroy() const { return _pendingDestroy; }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        // Most components (images, labels, buttons) have nothing to do every frame.
        ref._updates = !Component::KeepsBaseUpdate<T>::value;
        ref._lateUpdates = !Component::KeepsBaseLateUpdate<T>::value;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (!c->_pendingDestroy)
                if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (!c->_pendingDestroy)
                if (auto* t = As<T>(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    size_t ChildObjectCount() const;
    GameObject& ChildObject(size_t index) const;
    GameObject* ParentObject() const;

    // Deferred to the end of the frame; the object and its children then compare equal to null.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);
    // Keeps a root object (and its children) alive across single scene loads.
    static void DontDestroyOnLoad(GameObject& object);

private:
    // The component as a T, or null. A final component type has no subclasses, so comparing the dynamic
    // type answers at once where a dynamic_cast would search the class tree (the UI asks every frame).
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }

    friend class World;
    friend class Transform;

    static GameObject& CreateWith(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);

    World* _world;
    Scene* _scene;
    std::string _name;
    Transform* _transform = nullptr;  // always _components[0]
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<LifeToken> _life = std::make_shared<LifeToken>();
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _pendingDestroy = false;
    int _layer = 0;
    size_t _storageIndex = 0;
};

}  // namespace engine

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (size_t i = 0, n = ChildObjectCount(); i < n; ++i)
        if (auto* t = ChildObject(i).GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (size_t i = 0, n = ChildObjectCount(); i < n; ++i)
        ChildObject(i).GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
        if (auto* found = go->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine

#include "engine/core/Transform.h"
