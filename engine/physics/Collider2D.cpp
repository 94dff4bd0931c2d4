#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Collider2D::MarkTeleported() {
    PhysicsSystem::MarkTeleported(*this);
}

void Collider2D::OnEnable() {
    PhysicsSystem::Register(*this);
}

void Collider2D::OnDisable() {
    PhysicsSystem::Unregister(*this);
}

}  // namespace engine
