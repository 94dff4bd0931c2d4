/*
 * Forwards a component's switching and coroutine calls to the world that owns its object, so they
 * work only once GameObject::Attach has set _gameObject, never in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    // Every Ref shares this token and reads as null from here on.
    _life->alive = false;
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled) {
    _gameObject->GetWorld().SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return _gameObject->GetWorld().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    _gameObject->GetWorld().StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    _gameObject->GetWorld().StopRoutinesOf(*this);
}

}  // namespace engine
