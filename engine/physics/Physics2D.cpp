/*
 * Answers ray and overlap queries by testing the registered colliders one after another, so the
 * cost of a query grows with their number. Each public method checks its arguments first, then
 * passes a ray or a query shape to one of the helpers above it. The helpers all walk the colliders
 * through ForEachCandidate, and their callbacks decide whether the walk goes on. Nothing is
 * remembered between calls.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Shape2D.h"

namespace engine {

namespace {

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Throws, so the checks need no return value. A distance of -1 to Raycast reads
// "Physics2D::Raycast: distance -1.000000 is not >= 0".
[[noreturn]] void Reject(const char* query, const std::string& what) {
    throw std::invalid_argument(std::string("Physics2D::") + query + ": " + what);
}

void CheckPoint(const char* query, const char* name, Vec2 p) {
    if (!Finite(p))
        Reject(query, std::string(name) + " (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                          ") is not finite");
}

void CheckRay(const char* query, Vec2 origin, Vec2 direction, float distance) {
    CheckPoint(query, "origin", origin);
    CheckPoint(query, "direction", direction);
    // Infinity passes, as it is the default distance. NaN needs its own test because NaN < 0 is
    // false.
    if (std::isnan(distance) || distance < 0)
        Reject(query, "distance " + std::to_string(distance) + " is not >= 0");
}

void CheckBox(const char* query, Vec2 center, Vec2 size, float angle) {
    CheckPoint(query, "center", center);
    // Zero is allowed on either axis, which leaves a segment or a point as the query.
    if (!Finite(size) || size.x < 0 || size.y < 0)
        Reject(query, "size (" + std::to_string(size.x) + ", " + std::to_string(size.y) +
                          ") must be finite and >= 0");
    if (!std::isfinite(angle)) Reject(query, "angle is not finite");
}

void CheckCircle(const char* query, Vec2 center, float radius) {
    CheckPoint(query, "center", center);
    if (!std::isfinite(radius) || radius < 0)
        Reject(query, "radius " + std::to_string(radius) + " must be finite and >= 0");
}

// Calls fn(collider, shape) for each collider the mask lets through, until fn returns false.
template <class Fn>
void ForEachCandidate(LayerMask layerMask, Fn&& fn) {
    for (Collider2D* c : PhysicsSystem::Colliders()) {
        // The table can hold null entries, which must be skipped before the object is read.
        if (!c) continue;
        const GameObject& go = c->gameObject();
        // An object waiting to be destroyed can still have its collider in the table, so it is
        // filtered out here.
        if (!(layerMask & PhysicsLayers::MaskOf(go.Layer())) || go.IsPendingDestroy()) continue;
        // WorldShape returns a copy that lives just for this call, so fn must not keep a reference
        // to it.
        if (!fn(*c, c->WorldShape())) return;
    }
}

// Calls fn(hit) for each collider met by the ray, in the physics system's order.
template <class Fn>
void CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask, Fn&& fn) {
    // With a unit direction, distances come out in world units whatever length the caller passed:
    // (3, 4) and (0.6, 0.8) cast the same ray.
    Vec2 dir = direction.Normalized();
    // The exact comparison works because Normalized returns exactly zero for a direction too short
    // to use.
    const bool pointOnly = dir == Vec2{};
    ForEachCandidate(layerMask, [&](Collider2D& c, const Shape2D& shape) {
        RaycastHit2D hit;
        hit.collider = &c;
        if (pointOnly) {
            // Just the collider and the point are filled in for such a hit; the other fields keep
            // their initial values.
            if (!shape.Contains(origin)) return true;
            hit.point = origin;
        } else {
            auto contact = shape.Raycast(origin, dir, distance);
            if (!contact) return true;
            hit.distance = contact->distance;
            hit.normal = contact->normal;
            hit.point = origin + dir * contact->distance;
            // The share of the ray travelled: a hit at 2.5 on a ray of 10 gives 0.25. An unlimited
            // ray has no such share, and a zero length would divide by zero, so both report 0.
            hit.fraction = std::isinf(distance) || distance == 0 ? 0 : contact->distance / distance;
        }
        fn(hit);
        // The walk goes on after a hit because the table's order says nothing about which collider
        // is nearer.
        return true;
    });
}

// The nearest hits, in distance order, as many as fit.
int NearestHits(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                std::span<RaycastHit2D> results) {
    size_t count = 0;
    if (results.empty()) return 0;
    CastRay(origin, direction, distance, layerMask, [&](const RaycastHit2D& hit) {
        // Ties keep the earlier hit; when full, a hit no nearer than the last kept one is dropped.
        size_t at = count;
        while (at > 0 && hit.distance < results[at - 1].distance) --at;
        if (at >= results.size()) return;
        // Moves later hits back one place to open the slot; when full, the last one falls off.
        // With three places holding 1, 4 and 6, a hit at 3 goes in at index 1 and leaves 1, 3 and
        // 4.
        for (size_t k = std::min(count, results.size() - 1); k > at; --k) results[k] = results[k - 1];
        results[at] = hit;
        count = std::min(count + 1, results.size());
    });
    return static_cast<int>(count);
}

int FillOverlaps(const Shape2D& query, LayerMask layerMask, std::span<Collider2D*> results) {
    size_t count = 0;
    // The callback writes before it checks for room, so an empty span has to leave here.
    if (results.empty()) return 0;
    ForEachCandidate(layerMask, [&](Collider2D& c, const Shape2D& shape) {
        if (!shape.Overlaps(query)) return true;
        results[count++] = &c;
        // Stops the walk once the span is full. What is kept then depends on the table's order,
        // not on how near the colliders are.
        return count < results.size();
    });
    return static_cast<int>(count);
}

std::vector<Collider2D*> AllOverlaps(const Shape2D& query, LayerMask layerMask) {
    std::vector<Collider2D*> found;
    ForEachCandidate(layerMask, [&](Collider2D& c, const Shape2D& shape) {
        if (shape.Overlaps(query)) found.push_back(&c);
        return true;
    });
    return found;
}

Collider2D* FirstOverlap(const Shape2D& query, LayerMask layerMask) {
    Collider2D* found = nullptr;
    ForEachCandidate(layerMask, [&](Collider2D& c, const Shape2D& shape) {
        if (shape.Overlaps(query)) found = &c;
        // Ends the walk at the first match, so later colliders are not tested.
        return found == nullptr;
    });
    return found;
}

}  // namespace

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance,
                                               LayerMask layerMask) {
    CheckRay("Raycast", origin, direction, distance);
    RaycastHit2D nearest;
    // A span of one over the local makes NearestHits keep the closest hit alone. If nothing is
    // met, the local stays as it was initialised and the test below turns it into nullopt.
    NearestHits(origin, direction, distance, layerMask, {&nearest, 1});
    if (!nearest) return std::nullopt;
    return nearest;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask layerMask) {
    CheckRay("RaycastAll", origin, direction, distance);
    std::vector<RaycastHit2D> hits;
    CastRay(origin, direction, distance, layerMask, [&](const RaycastHit2D& hit) { hits.push_back(hit); });
    // A stable sort leaves equal distances in table order, the same tie rule as NearestHits, so
    // the first entry here agrees with Raycast.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

int Physics2D::RaycastNonAlloc(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results, float distance,
                               LayerMask layerMask) {
    CheckRay("RaycastNonAlloc", origin, direction, distance);
    // Entries past the returned count are left untouched, so the caller must not read them as
    // hits.
    return NearestHits(origin, direction, distance, layerMask, results);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask layerMask) {
    CheckPoint("OverlapPoint", "point", point);
    // A point is asked for as a circle of radius 0, which lets it share the overlap path of the
    // other shapes.
    return FirstOverlap(Shape2D::Circle(point, 0), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask layerMask) {
    CheckPoint("OverlapPointAll", "point", point);
    return AllOverlaps(Shape2D::Circle(point, 0), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask layerMask) {
    CheckBox("OverlapBox", center, size, angle);
    return FirstOverlap(Shape2D::Box(center, size, angle), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask layerMask) {
    CheckBox("OverlapBoxAll", center, size, angle);
    return AllOverlaps(Shape2D::Box(center, size, angle), layerMask);
}

int Physics2D::OverlapBoxNonAlloc(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> results,
                                  LayerMask layerMask) {
    CheckBox("OverlapBoxNonAlloc", center, size, angle);
    return FillOverlaps(Shape2D::Box(center, size, angle), layerMask, results);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask layerMask) {
    CheckCircle("OverlapCircle", center, radius);
    return FirstOverlap(Shape2D::Circle(center, radius), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask layerMask) {
    CheckCircle("OverlapCircleAll", center, radius);
    return AllOverlaps(Shape2D::Circle(center, radius), layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, std::span<Collider2D*> results,
                                     LayerMask layerMask) {
    CheckCircle("OverlapCircleNonAlloc", center, radius);
    return FillOverlaps(Shape2D::Circle(center, radius), layerMask, results);
}

}  // namespace engine
