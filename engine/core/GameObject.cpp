/*
 * Builds and tears down scene nodes, handing creation, activation, destruction and survival across
 * loads to the world. Attach ties a component to its object before the world hears of it. Path and
 * the parent and child queries read the transform, so they need one in place.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(ConstructionKey, World& world, Scene& scene, std::string name)
    : _world(&world), _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Cleared before the components go, so a Ref to this object is already null inside their
    // destructors.
    _life->alive = false;
    // Components go first, the transform last, so no component outlives its object's transform.
    while (_components.size() > 1) _components.pop_back();
    _components.clear();
}

GameObject& GameObject::CreateWith(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    return World::Current().NewObject(std::move(name), parent, std::move(transform));
}

std::string GameObject::Path() const {
    std::string path = _name;
    // Walks up and prepends each name: C under B under A grows from "C" to "B/C" to "A/B/C".
    for (const Transform* t = _transform->Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

size_t GameObject::ChildObjectCount() const {
    return _transform->Children().size();
}

GameObject& GameObject::ChildObject(size_t index) const {
    return _transform->Children().at(index)->gameObject();
}

GameObject* GameObject::ParentObject() const {
    return _transform->Parent() ? &_transform->Parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    _world->SetActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Stays valid after the move below, which hands over the pointer and leaves the component
    // where it is.
    Component& c = *component;
    c._gameObject = this;
    c._transform = _transform;
    _components.push_back(std::move(component));
    _world->OnComponentAdded(c);
}

void GameObject::Destroy(GameObject& object) {
    object._world->Destroy(object);
}

void GameObject::Destroy(Component& component) {
    component.gameObject()._world->Destroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
    object._world->MoveToSurvivors(object);
}

}  // namespace engine
