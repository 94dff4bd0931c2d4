#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Questions about the colliders where they stand now, filtered by a layer mask. Triggers are found
// like any other collider; disabled colliders, inactive objects and objects waiting to be destroyed
// never are. The collision matrix plays no part here. Colliders come back in the physics system's
// stable order, rays nearest first. Non-finite arguments, a negative length, size or radius throw
// std::invalid_argument naming the query.
class Physics2D {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // A zero direction asks what contains the origin: such hits have distance 0 and no normal. A ray
    // that starts inside a collider hits it at distance 0 with the normal against the ray.
    static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction,
                                               float distance = INFINITE_DISTANCE,
                                               LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = INFINITE_DISTANCE,
                                                LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
    // The nearest hits that fit in results; returns how many were written.
    static int RaycastNonAlloc(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results,
                               float distance = INFINITE_DISTANCE,
                               LayerMask layerMask = PhysicsLayers::ALL_LAYERS);

    static Collider2D* OverlapPoint(Vec2 point, LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    LayerMask layerMask = PhysicsLayers::ALL_LAYERS);

    // A box of size centred at center, turned by angle degrees.
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle,
                                  LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
    // Fills results up to its size and returns how many were written; the rest are not looked for.
    static int OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> results,
                                  LayerMask layerMask = PhysicsLayers::ALL_LAYERS);

    static Collider2D* OverlapCircle(Vec2 center, float radius,
                                     LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
    static int OverlapCircleNonAlloc(Vec2 center, float radius, std::span<Collider2D*> results,
                                     LayerMask layerMask = PhysicsLayers::ALL_LAYERS);
};

}  // namespace engine
