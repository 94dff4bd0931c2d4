#include "engine/physics/Collider2D.h"

#include <bit>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

namespace {

// Bit for bit, so that a zero that changes its sign or a NaN still makes the shape be worked out again.
bool Same(Vec2 a, Vec2 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
}

}  // namespace

const Shape2D* Collider2D::KeptShape(Vec2 extent) const {
    const bool holds = _kept.known && _kept.version == transform().WorldVersion() &&
                       Same(_kept.offset, offset) && Same(_kept.extent, extent);
    return holds ? &_kept.shape : nullptr;
}

const Shape2D& Collider2D::KeepShape(const Shape2D& shape, Vec2 extent) const {
    _kept = {shape, offset, extent, transform().WorldVersion(), true};
    return _kept.shape;
}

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
